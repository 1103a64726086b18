# One folder is one target; these functions say what kind.

function(velmar_glob out)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${ARGN})
    list(FILTER files EXCLUDE REGEX "(^|/)main\\.cpp$")
    set(${out} ${files} PARENT_SCOPE)
endfunction()

# velmar_library(<target> USES <targets>...): every source below this folder except main.cpp.
# Its headers are included by their path from the parent folder ("core/Money.h").
function(velmar_library target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" USES)
    velmar_glob(sources *.cpp *.h)
    add_library(${target} STATIC ${sources})
    # Without this, moc overlooks a header that the glob has only just found.
    list(TRANSFORM sources PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/ OUTPUT_VARIABLE watched)
    list(FILTER watched INCLUDE REGEX "\\.h$")
    set_target_properties(${target} PROPERTIES AUTOGEN_TARGET_DEPENDS "${watched}")
    cmake_path(GET CMAKE_CURRENT_SOURCE_DIR PARENT_PATH parent)
    target_include_directories(${target} PUBLIC ${parent})
    target_link_libraries(${target} PUBLIC ${arg_USES})
    target_precompile_headers(${target} PRIVATE <QtCore/QtCore> <functional> <memory> <optional> <vector>)
endfunction()

# velmar_tests(<name> USES <targets>...): a GoogleTest program from every source below tests/<name>.
function(velmar_tests name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" USES)
    velmar_glob(sources ${name}/*.cpp ${name}/*.h)
    add_executable(${name}-tests ${sources})
    set_target_properties(${name}-tests PROPERTIES AUTOMOC OFF)
    target_link_libraries(${name}-tests PRIVATE GTest::gmock ${arg_USES})
    target_precompile_headers(${name}-tests PRIVATE <QtCore/QtCore> <gmock/gmock.h>)
    gtest_discover_tests(${name}-tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 600)
endfunction()

# velmar_module(<target> URI <uri> USES <targets>...): a library whose classes and QML files form a QML module.
function(velmar_module target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" URI USES)
    velmar_library(${target} USES Qt6::Quick ${arg_USES})
    target_precompile_headers(${target} PRIVATE <QtQml/QtQml> <QtQuick/QQuickItem>)

    # The generated type registration includes each header by its bare name.
    velmar_glob(headers *.h)
    foreach(header IN LISTS headers)
        cmake_path(GET header PARENT_PATH folder)
        target_include_directories(${target} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/${folder})
    endforeach()

    set(imports QtQuick)
    foreach(used IN LISTS arg_USES)
        get_target_property(uri ${used} QT_QML_MODULE_URI)
        if(uri)
            list(APPEND imports ${uri})
        endif()
    endforeach()

    # Sub-folders only sort the sources: inside the module all QML files stand side by side.
    velmar_glob(looks *.qml)
    foreach(look IN LISTS looks)
        cmake_path(GET look FILENAME name)
        set_source_files_properties(${look} PROPERTIES QT_RESOURCE_ALIAS ${name})
    endforeach()

    if(NOT VELMAR_COMPILE_QML)
        set(interpreted NO_CACHEGEN)
    endif()
    string(REPLACE . / folder ${arg_URI})
    qt_add_qml_module(${target} URI ${arg_URI} VERSION 1.0 RESOURCE_PREFIX /qml
        OUTPUT_DIRECTORY ${QT_QML_OUTPUT_DIRECTORY}/${folder} QML_FILES ${looks} DEPENDENCIES ${imports}
        NO_LINT ${interpreted})
    set_property(GLOBAL APPEND PROPERTY VELMAR_QML_PLUGINS ${target}plugin)
endfunction()
