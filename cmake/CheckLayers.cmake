# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: Rivek! developers
# Fails when a source includes a header of a folder above its own or beside
# it, when a core file includes a Qt header that is not Qt Core's, or when
# src/ has a folder of no layer. Qt Core's include path reaches the other
# modules' headers too, and a target list can be wrong, so the core's Qt
# headers are looked up in Qt Core's own include folder.
# Run with -DSOURCE_DIR=<src> -DQT_CORE_INCLUDE_DIR=<the folder of QString>.
cmake_policy(SET CMP0057 NEW)
include(${CMAKE_CURRENT_LIST_DIR}/Layers.cmake)
if(NOT IS_DIRECTORY "${SOURCE_DIR}" OR NOT EXISTS "${QT_CORE_INCLUDE_DIR}/QString")
    message(FATAL_ERROR "Give -DSOURCE_DIR=<src> and -DQT_CORE_INCLUDE_DIR=<Qt Core's headers>")
endif()

foreach(folder IN LISTS layers)
    set(allowed ${folder} ${may_include_${folder}})
    file(GLOB_RECURSE sources "${SOURCE_DIR}/${folder}/*.h" "${SOURCE_DIR}/${folder}/*.cpp")
    foreach(f IN LISTS sources)
        file(RELATIVE_PATH name "${SOURCE_DIR}" "${f}")
        file(STRINGS "${f}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"[a-z]+/")
        foreach(line IN LISTS includes)
            string(REGEX REPLACE ".*include[ \t]*\"([a-z]+)/.*" "\\1" target "${line}")
            if(NOT target IN_LIST allowed)
                message(FATAL_ERROR "src/${folder}/ may not include from ${target}/ "
                    "(only from ${may_include_${folder}}): ${name}: ${line}")
            endif()
        endforeach()
        if(NOT folder IN_LIST core_layers)
            continue()
        endif()
        # <QString>, <QtCore/QString>, <qstring.h>; not <queue>.
        file(STRINGS "${f}" qt_includes REGEX "^[ \t]*#[ \t]*include[ \t]*<(Q|q[^>]*\\.h>)")
        foreach(line IN LISTS qt_includes)
            string(REGEX REPLACE ".*include[ \t]*<([^>]*)>.*" "\\1" header "${line}")
            string(REGEX REPLACE "^QtCore/" "" header "${header}")
            if(NOT EXISTS "${QT_CORE_INCLUDE_DIR}/${header}" OR header MATCHES "/")
                message(FATAL_ERROR "src/${folder}/ is core and includes of Qt only Qt Core's "
                    "headers: ${name}: ${line}")
            endif()
        endforeach()
    endforeach()
endforeach()

file(GLOB folders LIST_DIRECTORIES true RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/*")
foreach(folder IN LISTS folders)
    if(IS_DIRECTORY "${SOURCE_DIR}/${folder}" AND NOT folder IN_LIST layers)
        message(FATAL_ERROR "src/${folder}/ has no place in the layers of cmake/Layers.cmake")
    endif()
endforeach()
