# One turn in twenty frames: loadingSprite_00 to loadingSprite_19.
foreach(frame RANGE 19)
    math(EXPR angle "${frame} * 360 / 20")
    if(frame LESS 10)
        set(frame 0${frame})
    endif()
    velmar_art_from_template(preloader loadingSprite_${frame} loadingSprite.svg.in ANGLE=${angle})
endforeach()
