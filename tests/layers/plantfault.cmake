# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: Rivek! developers
# Runs the layer check on a copy of src/ with one fault planted, and fails
# unless the check fails naming the folder. Without PLANT_FILE, the copy is
# left as it is and the check must pass.
# Run with -DSOURCE_DIR, -DQT_CORE_INCLUDE_DIR, -DCHECK (the check's script),
# -DCOPY (a folder of this test's own), and optionally -DPLANT_FILE (a path
# under src/), -DPLANT_LINE and -DEXPECT (a regular expression).
file(REMOVE_RECURSE "${COPY}")
file(COPY "${SOURCE_DIR}/" DESTINATION "${COPY}")
if(DEFINED PLANT_FILE)
    get_filename_component(dir "${COPY}/${PLANT_FILE}" DIRECTORY)
    file(MAKE_DIRECTORY "${dir}")
    file(APPEND "${COPY}/${PLANT_FILE}" "${PLANT_LINE}\n")
endif()
execute_process(
    COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${COPY} -DQT_CORE_INCLUDE_DIR=${QT_CORE_INCLUDE_DIR}
            -P ${CHECK}
    RESULT_VARIABLE result
    OUTPUT_VARIABLE output
    ERROR_VARIABLE output)
file(REMOVE_RECURSE "${COPY}")
if(NOT DEFINED PLANT_FILE)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "The check fails on the tree as it is:\n${output}")
    endif()
elseif(result EQUAL 0)
    message(FATAL_ERROR "The check passes with ${PLANT_LINE} in ${PLANT_FILE}")
elseif(NOT output MATCHES "${EXPECT}")
    message(FATAL_ERROR "The check fails, but not naming /${EXPECT}/:\n${output}")
endif()
