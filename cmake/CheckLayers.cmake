# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: Rivek! developers
# Fails when a source includes a header of a folder above its own or beside
# it. From the bottom: the shared core; the platform and the look side by
# side; the controls; the frame every window shares; the two exercises side
# by side; the application. The probe stands apart: only the application
# includes it. Run with -DSOURCE_DIR=<src>.
cmake_policy(SET CMP0057 NEW)
set(layers shared platform look controls frame verbdrill gapfill exercises app probe)
set(may_include_shared "")
set(may_include_platform "shared")
set(may_include_look "shared")
set(may_include_controls "shared;platform;look")
set(may_include_frame "shared;platform;look;controls")
set(may_include_verbdrill "shared;platform;look;controls;frame")
set(may_include_gapfill "shared;platform;look;controls;frame")
set(may_include_exercises "shared;platform;look;controls;frame;verbdrill;gapfill")
set(may_include_app "shared;platform;look;controls;frame;verbdrill;gapfill;exercises;probe")
set(may_include_probe "")
foreach(folder IN LISTS layers)
    set(allowed ${folder} ${may_include_${folder}})
    file(GLOB sources "${SOURCE_DIR}/${folder}/*.h" "${SOURCE_DIR}/${folder}/*.cpp")
    foreach(f IN LISTS sources)
        file(STRINGS "${f}" includes REGEX "#[ \t]*include[ \t]*\"[a-z]+/")
        foreach(line IN LISTS includes)
            string(REGEX REPLACE ".*include[ \t]*\"([a-z]+)/.*" "\\1" target "${line}")
            if(NOT target IN_LIST allowed)
                message(FATAL_ERROR "${f} includes from ${target}/, which is above or beside ${folder}/: ${line}")
            endif()
        endforeach()
    endforeach()
endforeach()
file(GLOB folders LIST_DIRECTORIES true RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/*")
foreach(folder IN LISTS folders)
    if(IS_DIRECTORY "${SOURCE_DIR}/${folder}" AND NOT folder IN_LIST layers)
        message(FATAL_ERROR "src/${folder}/ has no place in the layers of cmake/CheckLayers.cmake")
    endif()
endforeach()
