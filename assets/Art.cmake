# Turns SVG sources into the PNG files that the client loads. An SVG's width and height are its size in points.

find_program(VELMAR_RSVG_CONVERT rsvg-convert REQUIRED)

set(VELMAR_ASSET_DIR ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/assets)
set(VELMAR_ART_ZOOMS 1 2 4)

# Makes the given files part of the velmar-assets target.
function(velmar_add_assets)
    set_property(GLOBAL APPEND PROPERTY VELMAR_ASSET_FILES ${ARGN})
endfunction()

# velmar_art(<preloader|main> [LEFT_HALF] <svg>...): one texture for each file, named after it, at every zoom.
# LEFT_HALF keeps only the left half of a picture that is the same mirrored, for an item that draws the right half
# as its mirror image. The whole picture is rendered and then cut, so that blurs near the middle stay as they are.
function(velmar_art group)
    cmake_parse_arguments(PARSE_ARGV 1 art LEFT_HALF "" "")
    foreach(svg IN LISTS art_UNPARSED_ARGUMENTS)
        cmake_path(ABSOLUTE_PATH svg)
        cmake_path(GET svg STEM LAST_ONLY name)
        set(page)
        if(art_LEFT_HALF)
            file(READ ${svg} drawing)
            if(NOT drawing MATCHES "<svg[^>]* width=\"([0-9]+)\" height=\"([0-9]+)\"")
                message(FATAL_ERROR "${svg} needs a width and height in whole points to be cut in half")
            endif()
            set(width ${CMAKE_MATCH_1})
            set(height ${CMAKE_MATCH_2})
        endif()

        get_property(earlier GLOBAL PROPERTY VELMAR_TEXTURE_${name})
        if(earlier)
            message(FATAL_ERROR "The texture ${name} has two sources: ${earlier} and ${svg}")
        endif()
        set_property(GLOBAL PROPERTY VELMAR_TEXTURE_${name} ${svg})

        set(pngs)
        set(commands)
        foreach(zoom IN LISTS VELMAR_ART_ZOOMS)
            set(png ${VELMAR_ASSET_DIR}/gfx/${zoom}x/${group}/${name}.png)
            list(APPEND pngs ${png})
            if(art_LEFT_HALF)
                math(EXPR half "${width} * ${zoom} / 2")
                math(EXPR tall "${height} * ${zoom}")
                set(page --page-width ${half} --page-height ${tall})
            endif()
            list(APPEND commands COMMAND ${VELMAR_RSVG_CONVERT} --zoom ${zoom} ${page} --output ${png} ${svg})
        endforeach()
        add_custom_command(OUTPUT ${pngs} ${commands} DEPENDS ${svg} COMMENT "Rendering ${name}" VERBATIM)
        velmar_add_assets(${pngs})
    endforeach()
endfunction()

# velmar_expand_template(<template> <output svg> VAR=value...): fills in the template's @VAR@ placeholders.
function(velmar_expand_template _template _svg)
    foreach(_setting IN LISTS ARGN)
        if(NOT _setting MATCHES "^([A-Za-z0-9_]+)=(.*)$")
            message(FATAL_ERROR "Expected VAR=value for ${_template}, got: ${_setting}")
        endif()
        set(${CMAKE_MATCH_1} "${CMAKE_MATCH_2}")
    endforeach()
    configure_file(${_template} ${_svg} @ONLY)
endfunction()

# velmar_art_from_template(<preloader|main> <name> <template> VAR=value...): one texture of a family.
# The template is a file name in assets/templates, or a path (absolute, or relative to assets/).
function(velmar_art_from_template group name template)
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/templates/${template})
        set(template ${CMAKE_CURRENT_SOURCE_DIR}/templates/${template})
    endif()
    set(svg ${CMAKE_CURRENT_BINARY_DIR}/svg/${name}.svg)
    velmar_expand_template(${template} ${svg} ${ARGN})
    velmar_art(${group} ${svg})
endfunction()

# velmar_picture(<svg> <output png> <width in pixels>): a single rendering, outside the texture folders.
function(velmar_picture svg png width)
    cmake_path(ABSOLUTE_PATH svg)
    cmake_path(GET png FILENAME name)
    add_custom_command(OUTPUT ${png}
        COMMAND ${VELMAR_RSVG_CONVERT} --width ${width} --keep-aspect-ratio --output ${png} ${svg}
        DEPENDS ${svg} COMMENT "Rendering ${name}" VERBATIM)
    velmar_add_assets(${png})
endfunction()

# velmar_copy_asset(<file> <folder>): ships a file as it is, in that folder of the application's assets.
function(velmar_copy_asset source folder)
    cmake_path(GET source FILENAME name)
    set(copy ${VELMAR_ASSET_DIR}/${folder}/${name})
    add_custom_command(OUTPUT ${copy}
        COMMAND ${CMAKE_COMMAND} -E copy ${source} ${copy}
        DEPENDS ${source} COMMENT "Copying ${name}" VERBATIM)
    velmar_add_assets(${copy})
endfunction()
