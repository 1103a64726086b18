# The pictures that the sandbox's web server hands out, at the paths the client asks for.
function(sandbox_pictures source_folder served_folder width)
    file(GLOB sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tools/sandbox/pictures/${source_folder}/*.svg)
    set(folder ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/sandbox-pictures/images/${served_folder})
    foreach(svg IN LISTS sources)
        cmake_path(GET svg STEM name)
        velmar_picture(${svg} ${folder}/${name}.png ${width})
    endforeach()
endfunction()

if(VELMAR_TOOLS)
    sandbox_pictures(avatars guest_avatars/100 100)
    sandbox_pictures(avatars guest_avatars/200 200)
    sandbox_pictures(gifts gifts 128)
    sandbox_pictures(flags flags 192)
    # An award's file number is its achievement's id less 9.
    sandbox_pictures(awards awards/client 192)
endif()
