# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: Rivek! developers
# The toolchain of the windows preset: a Qt for MinGW-w64, in the folder
# RIVEK_WINDOWS_QT names, brings its own (lib/cmake/Qt6/qt.toolchain.cmake,
# which, in a tree cross-built on Linux, loads the compiler's in turn).
# scripts/windows-qt.sh puts such a tree into the preset's default place.
set(RIVEK_WINDOWS_QT "$ENV{RIVEK_WINDOWS_QT}" CACHE PATH
    "A Qt for MinGW-w64: the folder that holds lib/cmake/Qt6")
# Seen by the compiler checks too, which load this file again.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES RIVEK_WINDOWS_QT)
set(qt_toolchain "${RIVEK_WINDOWS_QT}/lib/cmake/Qt6/qt.toolchain.cmake")
if(NOT EXISTS "${qt_toolchain}")
    message(FATAL_ERROR "No Qt for MinGW-w64 in \"${RIVEK_WINDOWS_QT}\": scripts/windows-qt.sh "
        "puts one there, or name the folder of yours with -DRIVEK_WINDOWS_QT=<folder>.")
endif()
include("${qt_toolchain}")
