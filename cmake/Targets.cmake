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
