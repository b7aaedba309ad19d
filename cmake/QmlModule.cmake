# orbisk_qml_module(<target> [EXCLUDE <regex>])
#
# Adds what lies below the current folder to the QML module `Orbisk`, in every executable that links the target:
#   *.h           classes with Q_OBJECT are run through moc; those with QML_ELEMENT become QML types
#   Name.qml      becomes the type Name; `pragma Singleton` is honoured
#   *.vert *.frag are compiled by qsb
# A file src/hub/shop/Card.qml is the resource :/hub/shop/Card.qml, and a shader gets ".qsb" appended.
#
# `qml_lint` checks every file of the module against the types of all of them (qml_lint.py).
#
# Qt's own qt_add_qml_module compiles the meta-objects and the registrations of a whole library as two huge sources,
# so that touching one screen's header costs as much as touching all. Here each folder has a source of its own.

include_guard()
find_package(Python3 REQUIRED COMPONENTS Interpreter)

function(_orbisk_resource_path file result)
    file(RELATIVE_PATH path "${PROJECT_SOURCE_DIR}" "${file}")
    string(REGEX REPLACE "^(src|tests)/" "" path "${path}")
    set(${result} "${path}" PARENT_SCOPE)
endfunction()

function(_orbisk_generate_folder_types target folder function files)
    set(generator "${PROJECT_SOURCE_DIR}/cmake/qml_types.py")
    set(output "${CMAKE_CURRENT_BINARY_DIR}/qml/${function}.cpp")
    set(metatypes "${CMAKE_CURRENT_BINARY_DIR}/qml/${function}.json")
    set_property(GLOBAL APPEND PROPERTY ORBISK_QML_METATYPES "${metatypes}")
    add_custom_command(
        OUTPUT "${output}" "${metatypes}"
        COMMAND Python3::Interpreter "${generator}" --moc $<TARGET_FILE:Qt6::moc> --root "${PROJECT_SOURCE_DIR}"
                --output "${output}" --metatypes "${metatypes}" --function ${function}
                --qt-includes $<TARGET_PROPERTY:Qt6::Quick,INTERFACE_INCLUDE_DIRECTORIES> --files ${files}
        DEPENDS "${generator}" "${PROJECT_SOURCE_DIR}/src/scene/objects/authored.h" ${files}
        COMMENT "Collecting the QML types of ${folder}"
        COMMAND_EXPAND_LISTS VERBATIM)
    target_sources(${target} PRIVATE "${output}")
endfunction()

# Optimised builds carry the QML as bytecode, which shortens the start; the others parse it at run time.
function(_orbisk_compile_qml target qrc files)
    foreach(file IN LISTS files)
        _orbisk_resource_path("${file}" path)
        set(output "${CMAKE_CURRENT_BINARY_DIR}/qml/${path}.cpp")
        get_filename_component(output_folder "${output}" DIRECTORY)
        file(MAKE_DIRECTORY "${output_folder}")
        add_custom_command(
            OUTPUT "${output}" DEPENDS "${file}" VERBATIM
            COMMAND Qt6::qmlcachegen --only-bytecode --resource-path "/${path}" -o "${output}" "${file}")
        target_sources(${target} PRIVATE "${output}")
        list(APPEND paths "/${path}")
    endforeach()

    set(loader "${CMAKE_CURRENT_BINARY_DIR}/qml/${target}_qmlcache_loader.cpp")
    add_custom_command(
        OUTPUT "${loader}" DEPENDS "${qrc}" VERBATIM
        COMMAND Qt6::qmlcachegen --resource-name ${target}_bytecode --resource "${qrc}" -o "${loader}" ${paths})
    target_sources(${target} PRIVATE "${loader}")
endfunction()

# Sets `resources` in the caller to the names that Q_INIT_RESOURCE needs.
function(_orbisk_embed target qml_files shaders)
    foreach(file IN LISTS qml_files shaders)
        _orbisk_resource_path("${file}" path)
        if(file IN_LIST shaders)
            string(APPEND path ".qsb")
            set(source "${file}")
            set(file "${CMAKE_CURRENT_BINARY_DIR}/qml/${path}")
            get_filename_component(output_folder "${file}" DIRECTORY)
            file(MAKE_DIRECTORY "${output_folder}")
            add_custom_command(
                OUTPUT "${file}" DEPENDS "${source}" VERBATIM
                COMMAND Qt6::qsb --batchable --glsl "100es,120,150" -o "${file}" "${source}")
        endif()
        string(APPEND entries "<file alias=\"${path}\">${file}</file>\n")
        list(APPEND inputs "${file}")
    endforeach()

    set(qrc "${CMAKE_CURRENT_BINARY_DIR}/qml/${target}.qrc")
    file(CONFIGURE OUTPUT "${qrc}" CONTENT "<RCC><qresource prefix=\"/\">\n${entries}</qresource></RCC>\n")
    # Format 1 has no time stamps, so equal sources give equal objects.
    add_custom_command(
        OUTPUT "${qrc}.cpp" DEPENDS "${qrc}" ${inputs} VERBATIM
        COMMAND Qt6::rcc --format-version 1 --no-zstd --name ${target}_qml -o "${qrc}.cpp" "${qrc}")
    target_sources(${target} PRIVATE "${qrc}.cpp")

    set(names ${target}_qml)
    if(qml_files AND CMAKE_BUILD_TYPE STREQUAL "Release")
        _orbisk_compile_qml(${target} "${qrc}" "${qml_files}")
        list(APPEND names ${target}_bytecode)
    endif()
    set(resources ${names} PARENT_SCOPE)
endfunction()

function(orbisk_qml_module target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "EXCLUDE" "")
    set_target_properties(${target} PROPERTIES AUTOMOC OFF)

    file(GLOB_RECURSE files CONFIGURE_DEPENDS *.h *.qml *.vert *.frag)
    if(arg_EXCLUDE)
        list(FILTER files EXCLUDE REGEX "${arg_EXCLUDE}")
    endif()
    foreach(file IN LISTS files)
        if(file MATCHES "\\.(vert|frag)$")
            list(APPEND shaders "${file}")
            continue()
        elseif(file MATCHES "\\.qml$")
            list(APPEND qml_files "${file}")
        endif()
        _orbisk_resource_path("${file}" path)
        get_filename_component(folder "${path}" DIRECTORY)
        list(APPEND folders "${folder}")
        list(APPEND files_in_${folder} "${file}")
    endforeach()

    set_property(GLOBAL APPEND PROPERTY ORBISK_QML_FILES ${qml_files})
    if(qml_files OR shaders)
        _orbisk_embed(${target} "${qml_files}" "${shaders}")
    endif()
    foreach(resource IN LISTS resources)
        string(APPEND calls "    Q_INIT_RESOURCE(${resource});\n")
    endforeach()

    list(REMOVE_DUPLICATES folders)
    foreach(folder IN LISTS folders)
        string(MAKE_C_IDENTIFIER "register_${target}_${folder}" function)
        _orbisk_generate_folder_types(${target} "${folder}" ${function} "${files_in_${folder}}")
        string(APPEND calls "    void ${function}();\n    ${function}();\n")
    endforeach()

    # Nothing refers to this source, so the linker is told to keep it.
    set(entry "${CMAKE_CURRENT_BINARY_DIR}/qml/${target}_module.cpp")
    file(CONFIGURE OUTPUT "${entry}" CONTENT "#include <QCoreApplication>
void register_module_${target}() asm(\"register_module_${target}\");
void register_module_${target}()\n{\n${calls}}
Q_COREAPP_STARTUP_FUNCTION(register_module_${target})\n")
    target_sources(${target} PRIVATE "${entry}")
    target_link_options(${target} INTERFACE "LINKER:--undefined=register_module_${target}")
endfunction()

# The type information of the whole module, a qmldir beside it, and qmllint over every file of it.
function(_orbisk_qml_lint_target)
    get_property(metatypes GLOBAL PROPERTY ORBISK_QML_METATYPES)
    get_property(qml_files GLOBAL PROPERTY ORBISK_QML_FILES)
    # Qt's own descriptions of the types that ours derive from.
    cmake_path(GET Qt6_DIR PARENT_PATH cmake_folder)
    cmake_path(GET cmake_folder PARENT_PATH library_folder)
    foreach(module IN ITEMS core gui qml qmlmodels quick quicklayouts)
        file(GLOB found "${library_folder}/metatypes/qt6${module}_*_metatypes.json")
        list(APPEND foreign ${found})
    endforeach()
    set(folder "${CMAKE_BINARY_DIR}/qml_lint")
    set(stamp "${folder}/passed")
    add_custom_command(
        OUTPUT "${stamp}"
        COMMAND Python3::Interpreter "${PROJECT_SOURCE_DIR}/cmake/qml_lint.py" --root "${PROJECT_SOURCE_DIR}"
                --folder "${folder}" --registrar $<TARGET_FILE:Qt6::qmltyperegistrar>
                --qmllint $<TARGET_FILE:Qt6::qmllint> --foreign ${foreign}
                --metatypes ${metatypes} --files ${qml_files}
        COMMAND "${CMAKE_COMMAND}" -E touch "${stamp}"
        DEPENDS "${PROJECT_SOURCE_DIR}/cmake/qml_lint.py" "${PROJECT_SOURCE_DIR}/.qmllint.ini" ${metatypes} ${qml_files}
        COMMENT "Checking the QML files against the types of the module"
        COMMAND_EXPAND_LISTS VERBATIM)
    add_custom_target(qml_lint DEPENDS "${stamp}")
endfunction()

if(ORBISK_WITH_QT)
    cmake_language(DEFER DIRECTORY "${PROJECT_SOURCE_DIR}" CALL _orbisk_qml_lint_target)
endif()
