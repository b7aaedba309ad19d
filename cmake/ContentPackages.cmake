# Installs the pinned npm packages of content/package.json into the build folder, and runs generators over them.
# Needs no Qt, and may be included any number of times.
#
#   content_packages         the target that installs them
#   ORBISK_NODE_MODULES      the folder they are installed in
#
#   orbisk_generate(<target> SCRIPT <file.mjs> OUTPUT <file>... [ARGS <argument>...] [DEPENDS <file>...])
#       A target that runs a Node script whenever the script, its inputs or the packages change. The script finds
#       the packages through content/tools/packages.mjs.

set(ORBISK_NODE_MODULES "${PROJECT_BINARY_DIR}/npm/node_modules")

include_guard(GLOBAL)

find_program(NODE_PROGRAM node REQUIRED)
find_program(NPM_PROGRAM npm REQUIRED)
find_program(RSVG_CONVERT_PROGRAM rsvg-convert REQUIRED)

block()
    set(folder "${PROJECT_BINARY_DIR}/npm")
    set(manifests "${PROJECT_SOURCE_DIR}/content/package.json" "${PROJECT_SOURCE_DIR}/content/package-lock.json")
    file(MAKE_DIRECTORY "${folder}")
    add_custom_command(
        OUTPUT "${folder}/installed"
        COMMAND ${CMAKE_COMMAND} -E copy ${manifests} .
        COMMAND ${NPM_PROGRAM} ci --prefer-offline --ignore-scripts --no-audit --no-fund --loglevel=error
        COMMAND ${CMAKE_COMMAND} -E touch installed
        DEPENDS ${manifests}
        WORKING_DIRECTORY "${folder}"
        COMMENT "Installing the content packages"
        VERBATIM)
    add_custom_target(content_packages DEPENDS "${folder}/installed")
endblock()

function(orbisk_generate target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "SCRIPT" "OUTPUT;ARGS;DEPENDS")
    cmake_path(ABSOLUTE_PATH arg_SCRIPT)
    set(folder "${PROJECT_BINARY_DIR}/npm")
    add_custom_command(
        OUTPUT ${arg_OUTPUT}
        COMMAND ${CMAKE_COMMAND} -E env "ORBISK_NODE_MODULES=${folder}/node_modules"
                ${NODE_PROGRAM} "${arg_SCRIPT}" ${arg_ARGS}
        DEPENDS "${arg_SCRIPT}" "${PROJECT_SOURCE_DIR}/content/tools/packages.mjs" "${folder}/installed" ${arg_DEPENDS}
        COMMENT "Generating ${target}"
        VERBATIM)
    add_custom_target(${target} DEPENDS ${arg_OUTPUT})
    add_dependencies(${target} content_packages)
endfunction()
