# The table's sound effects, synthesised by sox: 16-bit mono at 22050 Hz, the same bytes on every build.

find_program(VELMAR_SOX sox REQUIRED)

# sound(<name> <peak in dB> <voice>...): mixes the voices, each a chain of sox effects that starts from silence.
function(sound name peak)
    set(folder ${CMAKE_CURRENT_BINARY_DIR}/voices)
    file(MAKE_DIRECTORY ${folder})
    set(commands)
    set(files)
    foreach(voice IN LISTS ARGN)
        list(LENGTH files index)
        list(APPEND files ${folder}/${name}${index}.wav)
        separate_arguments(effects UNIX_COMMAND "${voice}")
        list(APPEND commands COMMAND ${VELMAR_SOX} -R -r 22050 -c 1 -n ${folder}/${name}${index}.wav ${effects})
    endforeach()
    set(wav ${VELMAR_ASSET_DIR}/sounds/${name}.wav)
    add_custom_command(OUTPUT ${wav} ${commands}
        COMMAND ${VELMAR_SOX} -R --combine mix ${files} -b 16 ${wav} gain -n ${peak} pad 0 0.02
        COMMENT "Synthesising ${name}" VERBATIM)
    velmar_add_assets(${wav})
endfunction()

# Each instrument appends its voices to the list named first, one stroke for each of the remaining arguments.

# Clay chips meeting, at the given seconds: a click and a short ring whose pitch differs from chip to chip.
function(chips voices)
    foreach(at IN LISTS ARGN)
        list(LENGTH ${voices} count)
        math(EXPR pitch "2500 + ${count} * 370 % 900")
        math(EXPR overtone "${pitch} * 17 / 10")
        list(APPEND ${voices}
            "synth 0.03 whitenoise vol 0.5 highpass 1800 fade l 0 0.03 0.03 pad ${at}"
            "synth 0.09 sine ${pitch} synth 0.09 sine mix ${overtone} vol 0.45 fade l 0 0.09 0.09 pad ${at}")
    endforeach()
    return(PROPAGATE ${voices})
endfunction()

# Knuckles on the table, at the given seconds. The upper band carries the knock on a phone's small speaker.
function(knocks voices)
    foreach(at IN LISTS ARGN)
        list(APPEND ${voices}
            "synth 0.2 sine 230/150 vol 0.6 fade l 0 0.2 0.2 pad ${at}"
            "synth 0.1 whitenoise vol 0.5 bandpass 620 2q vol 4 fade l 0 0.1 0.1 pad ${at}")
    endforeach()
    return(PROPAGATE ${voices})
endfunction()

# Soft bell notes, each given as second:hertz, that ring for the given time.
function(bells voices ring)
    foreach(note IN LISTS ARGN)
        string(REPLACE ":" ";" note ${note})
        list(POP_FRONT note at pitch)
        math(EXPR octave "${pitch} * 2")
        list(APPEND ${voices}
            "synth ${ring} sine ${pitch} vol 0.5 fade t 0.004 fade l 0 ${ring} ${ring} pad ${at}"
            "synth 0.4 sine ${octave} vol 0.14 fade t 0.004 fade l 0 0.4 0.4 pad ${at}")
    endforeach()
    return(PROPAGATE ${voices})
endfunction()

# A riffle, the cards falling back together, and the pack squared on the felt.
set(shuffle
    "synth 0.42 whitenoise synth 0.42 sawtooth amod 26:44 vol 0.5 bandpass 2600 0.7q fade q 0.08 0.42 0.06"
    "synth 0.26 whitenoise synth 0.26 sawtooth amod 70:48 vol 0.35 bandpass 1800 0.7q fade q 0.03 0.26 0.16 pad 0.46"
    "synth 0.1 whitenoise vol 0.7 lowpass 1100 fade l 0 0.1 0.1 pad 0.74")
sound(shuffle -11 ${shuffle})

# One card slides off the pack and snaps down.
sound(deal -10
    "synth 0.09 whitenoise vol 0.2 bandpass 3400 0.8q fade q 0.06 0.09 0.03"
    "synth 0.07 whitenoise vol 0.8 bandpass 1500 0.6q fade l 0 0.07 0.07 pad 0.075")

# Two cards skim away over the felt.
sound(fold -14
    "synth 0.2 whitenoise vol 0.5 bandpass 1900 1q fade h 0.04 0.2 0.16"
    "synth 0.24 whitenoise vol 0.5 bandpass 1100 1q fade h 0.05 0.24 0.19 pad 0.07")

knocks(check 0 0.14)
sound(check -7 ${check})

chips(call 0 0.07 0.11)
sound(call -10 ${call})

chips(raise 0 0.06 0.1 0.21 0.26 0.3 0.33)
sound(raise -9 ${raise})

knocks(allin 0)
chips(allin 0.03 0.09 0.13 0.18 0.21 0.26 0.29 0.33 0.38 0.41 0.47 0.54 0.63)
bells(allin 1.1 0:392 0:587)
sound(allin -7 ${allin})

chips(buyin 0 0.05)
bells(buyin 0.7 0.08:523 0.17:659)
sound(buyin -12 ${buyin})

bells(beep 0.8 0:880 0.12:1319)
sound(beep -9 ${beep})

bells(winner 1.4 0:523 0.1:659 0.2:784 0.32:1047 0.32:1319)
chips(winner 0.42 0.48 0.52 0.58 0.66)
sound(winner -8 ${winner})
