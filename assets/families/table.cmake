# Bet markers, action-bar skins and the round buttons of the table screen.

function(bet_marker name colour shade sign)
    velmar_art_from_template(main ${name} betMarker.svg.in "COLOUR=${colour}" "SHADE=${shade}" "SIGN=${sign}")
endfunction()

bet_marker(call     "#2F7BE0" "#123F85" "M-2.5 0.2L-0.7 2L2.6-1.8")
bet_marker(raise    "#E02A36" "#860C16" "M0 2.8V-2.6M-2.4-0.3L0-2.7L2.4-0.3")
bet_marker(fold     "#6B707A" "#2A2C32" "M-2-2L2 2M2-2L-2 2")
bet_marker(bigBlind "#9152D6" "#4A2080" "M-1.6-2.7H0.3A1.3 1.3 0 0 1 0.3-0.1H-1.6H0.6A1.4 1.4 0 0 1 0.6 2.7H-1.6Z")

function(action_button name width top bottom rim)
    math(EXPR outer "${width} - 1")
    math(EXPR inner "${width} - 3")
    velmar_art_from_template(main ${name} actionButton.svg.in
        WIDTH=${width} OUTER=${outer} INNER=${inner} "TOP=${top}" "BOTTOM=${bottom}" "RIM=${rim}")
endfunction()

action_button(normalActionButton    54 "#3A3D45" "#141518" "#D4D8DE")
action_button(selectedActionButton  54 "#CF2230" "#7C0A14" "#FFEDB0")
action_button(callButton           108 "#2C9844" "#115826" "#B5F0BE")

set(face_charcoal "TOP=#34373E" "BOTTOM=#0F1013")
set(face_red "TOP=#D3202D" "BOTTOM=#700912")
set(face_amber "TOP=#9A5A0C" "BOTTOM=#4A2703")

function(chrome_button name icon face rim)
    set(source ${CMAKE_CURRENT_SOURCE_DIR}/templates/icons/${icon}.svg)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${source})
    file(READ ${source} drawing)
    velmar_art_from_template(main ${name} chromeButton.svg.in ${face_${face}} RIM=${rim} "ICON=${drawing}")
endfunction()

chrome_button(leaveButton       door   charcoal silver)
chrome_button(leaveButtonSatOut pause  amber    gold)
chrome_button(leaveRedButton    close  red      silver)
chrome_button(leaderboardButton trophy charcoal silver)
chrome_button(chatButton        chat   charcoal silver)
chrome_button(featureClosed     gem    charcoal silver)
chrome_button(featureOpen       gem    red      gold)
chrome_button(settingsButton    gear   charcoal silver)
chrome_button(velmarButton      chips  red      gold)

velmar_art_from_template(main numberOfPlayersHeader termsHeader.svg.in "TITLE=NUMBER OF PLAYERS")
velmar_art_from_template(main tableNameHeader termsHeader.svg.in "TITLE=TABLE NAME")
velmar_art_from_template(main yourChipsHeader termsHeader.svg.in "TITLE=YOUR CHIPS")
