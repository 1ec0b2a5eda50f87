# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: Rivek! developers
# The Windows build under Wine as a learner meets it, then its installer and
# uninstaller: ctest --preset windows-e2e.
find_program(RIVEK_SYSTEM_PYTHON3 python3 PATHS /usr/bin NO_DEFAULT_PATH)
if(NOT RIVEK_SYSTEM_PYTHON3)
    find_program(RIVEK_SYSTEM_PYTHON3 python3 REQUIRED)
endif()

# The zip and the installer, made afresh for the run.
add_test(NAME windows_package
    COMMAND ${CMAKE_CPACK_COMMAND} --config ${CMAKE_BINARY_DIR}/CPackConfig.cmake
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR})
set_tests_properties(windows_package PROPERTIES LABELS package FIXTURES_SETUP windows_package)

list(JOIN RIVEK_WINDOWS_DLL_DIRS "|" dll_dirs)
add_test(NAME e2e_wine
    COMMAND ${RIVEK_SYSTEM_PYTHON3} ${CMAKE_CURRENT_LIST_DIR}/wine.py
            --workdir ${CMAKE_BINARY_DIR}/tests/e2e/wine --wine ${RIVEK_WINE}
            --objdump ${CMAKE_OBJDUMP} --dll-dirs ${dll_dirs}
            --installer ${CMAKE_BINARY_DIR}/rivek-${PROJECT_VERSION}-win64.exe
            $<TARGET_FILE:rivek>)
# 77: the machine lacks Xvfb, openbox or xclip (a failure on CI).
set_tests_properties(e2e_wine PROPERTIES LABELS e2e TIMEOUT 420 SKIP_RETURN_CODE 77
    RUN_SERIAL TRUE FIXTURES_REQUIRED windows_package)

# The look: every window the run can reach by keys, taken under Wine and held
# against the Linux picture of it in docs/screenshots (scripts/screenshots.sh
# takes them with the same seed).
list(JOIN RIVEK_WINDOWS_DLL_DIRS ":" dll_path)
add_test(NAME e2e_wine_look
    COMMAND ${RIVEK_SYSTEM_PYTHON3} ${CMAKE_CURRENT_LIST_DIR}/wine_screenshots.py
            --compare ${PROJECT_SOURCE_DIR}/docs/screenshots
            ${RIVEK_WINE} $<TARGET_FILE:rivek> ${dll_path}
            ${CMAKE_BINARY_DIR}/tests/e2e/wine-look wine)
set_tests_properties(e2e_wine_look PROPERTIES LABELS e2e TIMEOUT 300 RUN_SERIAL TRUE)
