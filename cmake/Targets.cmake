# The few kinds of target that the project has. A target compiles every source below its folder.
#
#   orbisk_library(<name> [QT] [LINK <public>...] [PRIVATE_LINK <private>...] [EXCLUDE <regex>])
#   orbisk_executable(<name> ...)     the same arguments
#   orbisk_test_library(<name> ...)   helpers that several test executables share
#   orbisk_tests(<name> ...)          one GoogleTest executable; each case is a CTest test
#   orbisk_benchmark(<name> ...)      one executable that scripts/bench runs; not part of the default build
#
# SOURCES <file>... names the sources in place of the search.

include(GoogleTest)
include(PrecompiledHeaders)

function(orbisk_add_folders)
    foreach(folder IN LISTS ARGN)
        if(EXISTS "${CMAKE_CURRENT_SOURCE_DIR}/${folder}/CMakeLists.txt")
            add_subdirectory(${folder})
        endif()
    endforeach()
endfunction()

# A flavour is a set of usage requirements with the precompiled header that was made under them.
function(_orbisk_flavour name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "HEADERS;LINK")
    add_library(orbisk_${name}_usage INTERFACE)
    target_link_libraries(orbisk_${name}_usage INTERFACE ${arg_LINK})

    orbisk_precompile(orbisk_${name}_pch orbisk_${name}_usage ${arg_HEADERS})
endfunction()

set(plain_headers
    <algorithm> <array> <atomic> <chrono> <cmath> <condition_variable> <coroutine> <cstdint> <deque> <filesystem>
    <functional> <map> <memory> <mutex> <optional> <ranges> <set> <span> <stdexcept> <stop_token> <string>
    <string_view> <thread> <unordered_map> <unordered_set> <utility> <variant> <vector>
    <boost/json/value.hpp> <fmt/format.h>)
set(test_headers <gmock/gmock.h> <gtest/gtest.h>)
set(qt_headers
    <QColor> <QFont> <QImage> <QObject> <QPointer> <QQmlComponent> <QQmlEngine> <QQuickItem> <QQuickWindow> <QString>
    <QVariant>)

_orbisk_flavour(plain HEADERS ${plain_headers} LINK Boost::json fmt::fmt)
target_include_directories(orbisk_plain_usage INTERFACE "${PROJECT_SOURCE_DIR}/src")
_orbisk_flavour(plain_test HEADERS ${plain_headers} ${test_headers} LINK orbisk_plain_usage GTest::gmock GTest::gtest)
target_include_directories(orbisk_plain_test_usage INTERFACE "${PROJECT_SOURCE_DIR}/tests")

if(ORBISK_WITH_QT)
    _orbisk_flavour(qt HEADERS ${plain_headers} ${qt_headers} LINK orbisk_plain_usage Qt6::Quick)
    target_compile_definitions(orbisk_qt_usage INTERFACE QT_NO_KEYWORDS)
    if(ORBISK_SANITIZE)
        add_library(orbisk_keep_libraries OBJECT "${CMAKE_CURRENT_LIST_DIR}/keep_libraries_loaded.cpp")
        target_link_libraries(orbisk_qt_usage INTERFACE $<TARGET_OBJECTS:orbisk_keep_libraries>)
    endif()
    _orbisk_flavour(qt_test HEADERS ${plain_headers} ${test_headers} ${qt_headers}
                    LINK orbisk_plain_test_usage orbisk_qt_usage Qt6::Test)
endif()

function(_orbisk_set_up name flavour_suffix)
    cmake_parse_arguments(PARSE_ARGV 2 arg "QT" "EXCLUDE" "LINK;PRIVATE_LINK;SOURCES")
    if(NOT arg_SOURCES)
        file(GLOB_RECURSE arg_SOURCES CONFIGURE_DEPENDS RELATIVE "${CMAKE_CURRENT_SOURCE_DIR}" *.cpp *.h)
    endif()
    if(arg_EXCLUDE)
        list(FILTER arg_SOURCES EXCLUDE REGEX "${arg_EXCLUDE}")
    endif()

    set(flavour plain${flavour_suffix})
    if(arg_QT)
        set(flavour qt${flavour_suffix})
        set_target_properties(${name} PROPERTIES AUTOMOC ON)
    endif()

    target_sources(${name} PRIVATE ${arg_SOURCES})
    target_link_libraries(${name} PUBLIC orbisk_${flavour}_usage ${arg_LINK} PRIVATE ${arg_PRIVATE_LINK})
    orbisk_use_precompiled(${name} orbisk_${flavour}_pch)
endfunction()

function(orbisk_library name)
    add_library(${name} STATIC)
    _orbisk_set_up(${name} "" ${ARGN})
endfunction()

function(orbisk_executable name)
    add_executable(${name})
    _orbisk_set_up(${name} "" ${ARGN})
endfunction()

function(orbisk_test_library name)
    add_library(${name} STATIC)
    _orbisk_set_up(${name} _test ${ARGN})
endfunction()

function(orbisk_tests name)
    add_executable(${name})
    _orbisk_set_up(${name} _test ${ARGN})
    target_link_libraries(${name} PRIVATE orbisk_test_support GTest::gmock_main)
    # A folder whose tests take minutes sets ORBISK_TEST_TIMEOUT, in seconds, before this.
    if(NOT DEFINED ORBISK_TEST_TIMEOUT)
        set(ORBISK_TEST_TIMEOUT 300)
    endif()
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
                         PROPERTIES TIMEOUT ${ORBISK_TEST_TIMEOUT} LABELS ${name})
endfunction()

add_custom_target(benchmarks)

function(orbisk_benchmark name)
    add_executable(${name} EXCLUDE_FROM_ALL)
    _orbisk_set_up(${name} _test ${ARGN})
    target_link_libraries(${name} PRIVATE orbisk_bench_support)
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/bench/bin")
    add_dependencies(benchmarks ${name})
endfunction()
