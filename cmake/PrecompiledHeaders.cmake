# Precompiled third-party headers, shared by many targets.
#
#   orbisk_precompile(<name> <usage target> <header>...)
#   orbisk_use_precompiled(<target> <name>)
#
# Clang writes the paths of its inputs into the result, and CMake's own support feeds it a file from the build folder:
# no two checkouts could then share an object through ccache. So for Clang the command is spelt out here.

function(orbisk_precompile name usage)
    set(anchor "${PROJECT_BINARY_DIR}/pch_anchor.cpp")
    file(CONFIGURE OUTPUT "${anchor}" CONTENT "")
    add_library(${name} OBJECT EXCLUDE_FROM_ALL "${anchor}")
    target_link_libraries(${name} PRIVATE ${usage})

    if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        target_precompile_headers(${name} PRIVATE ${ARGN})
        return()
    endif()

    string(TOUPPER "${CMAKE_BUILD_TYPE}" config)
    separate_arguments(flags UNIX_COMMAND "${CMAKE_CXX_FLAGS} ${CMAKE_CXX_FLAGS_${config}}")
    list(TRANSFORM ARGN REPLACE "^<(.*)>$" "-include\\1" OUTPUT_VARIABLE includes)
    set(folders "$<FILTER:$<TARGET_PROPERTY:${name},INCLUDE_DIRECTORIES>,EXCLUDE,^(/usr/include$|${PROJECT_SOURCE_DIR})>")
    # The compiler wants a main file; any header that is the same for every checkout will do.
    find_file(ORBISK_PCH_MAIN_FILE stdc-predef.h REQUIRED)
    set(pch "${PROJECT_BINARY_DIR}/${name}.pch")

    add_custom_command(OUTPUT "${pch}" DEPFILE "${pch}.d" COMMAND_EXPAND_LISTS VERBATIM
        COMMAND ${CMAKE_CXX_COMPILER_LAUNCHER} ${CMAKE_CXX_COMPILER} -std=c++${CMAKE_CXX_STANDARD} ${flags}
                "$<TARGET_PROPERTY:${name},COMPILE_OPTIONS>"
                "-D$<JOIN:$<TARGET_PROPERTY:${name},COMPILE_DEFINITIONS>,;-D>"
                "$<$<BOOL:${folders}>:-isystem$<JOIN:${folders},;-isystem>>"
                -w -fpch-instantiate-templates -Xclang -fno-pch-timestamp ${includes}
                -MD -MF "${pch}.d" -x c++-header -c "${ORBISK_PCH_MAIN_FILE}" -o "${pch}")
    add_custom_target(${name}_file DEPENDS "${pch}")
endfunction()

function(orbisk_use_precompiled target name)
    if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        add_dependencies(${target} ${name}_file)
        target_compile_options(${target} PRIVATE "SHELL:-include-pch \"${PROJECT_BINARY_DIR}/${name}.pch\"")
    else()
        target_precompile_headers(${target} REUSE_FROM ${name})
    endif()
endfunction()
