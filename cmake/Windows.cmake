# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: Rivek! developers
# Building for Windows. Cross-built on Linux, the tests run under Wine, one
# by one (ctest --preset windows), with Qt's and the compiler's DLLs found
# where they lie: RIVEK_WINDOWS_DLL_DIRS.

# The program's icon and file properties are a resource script.
enable_language(RC)

get_target_property(qt_core_dll Qt6::Core LOCATION)
cmake_path(GET qt_core_dll PARENT_PATH qt_bin)
set(dll_dirs ${qt_bin})
# The MinGW runtime: the C++ library, the unwinder and the threads the
# posix compiler links against. A Qt for MinGW installed on Windows keeps
# them beside its own DLLs, where the compiler may not name them.
set(runtime_dlls)
foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
        OUTPUT_VARIABLE found OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT (IS_ABSOLUTE "${found}" AND EXISTS "${found}"))
        set(found ${qt_bin}/${dll})
    endif()
    if(EXISTS "${found}")
        cmake_path(NORMAL_PATH found)
        cmake_path(GET found PARENT_PATH dir)
        list(APPEND dll_dirs ${dir})
        list(APPEND runtime_dlls ${found})
    else()
        message(WARNING "${dll} not found: the package will lack it")
    endif()
endforeach()

# espeak-ng for MinGW-w64, which scripts/windows-espeak.sh builds: the
# library the speech links, and the Hungarian voice's data, which the
# program reads from beside rivek.exe. Without it the program speaks no
# Hungarian and says so.
set(RIVEK_WINDOWS_ESPEAK "$ENV{RIVEK_WINDOWS_ESPEAK}" CACHE PATH
    "espeak-ng for MinGW-w64: the folder that holds lib/libespeak-ng.dll.a")
set(espeak_dll ${RIVEK_WINDOWS_ESPEAK}/bin/libespeak-ng-1.dll)
if(EXISTS ${RIVEK_WINDOWS_ESPEAK}/lib/libespeak-ng.dll.a AND EXISTS ${espeak_dll})
    add_library(rivek_espeak SHARED IMPORTED GLOBAL)
    set_target_properties(rivek_espeak PROPERTIES
        IMPORTED_LOCATION ${espeak_dll}
        IMPORTED_IMPLIB ${RIVEK_WINDOWS_ESPEAK}/lib/libespeak-ng.dll.a
        INTERFACE_INCLUDE_DIRECTORIES ${RIVEK_WINDOWS_ESPEAK}/include)
    set(RIVEK_WINDOWS_SPEECH_DATA ${RIVEK_WINDOWS_ESPEAK}/share/espeak-ng-data
        CACHE INTERNAL "The Hungarian voice's data")
    list(APPEND dll_dirs ${RIVEK_WINDOWS_ESPEAK}/bin)
else()
    message(STATUS "No espeak-ng for MinGW-w64 in \"${RIVEK_WINDOWS_ESPEAK}\": the program "
        "speaks no Hungarian; scripts/windows-espeak.sh builds one")
    unset(RIVEK_WINDOWS_SPEECH_DATA CACHE)
endif()
list(REMOVE_DUPLICATES dll_dirs)
set(RIVEK_WINDOWS_DLL_DIRS ${dll_dirs} CACHE INTERNAL "Where the Windows build's DLLs lie")
set(RIVEK_WINDOWS_RUNTIME_DLLS ${runtime_dlls} CACHE INTERNAL "The MinGW runtime's DLLs")

if(CMAKE_CROSSCOMPILING AND NOT CMAKE_CROSSCOMPILING_EMULATOR)
    # Debian keeps the 64-bit loader beside its wine wrapper, which asks for
    # a 32-bit Wine besides.
    find_program(RIVEK_WINE NAMES wine64 wine PATHS /usr/lib/wine)
    if(RIVEK_WINE)
        list(JOIN dll_dirs "|" joined)
        set(CMAKE_CROSSCOMPILING_EMULATOR
            ${PROJECT_SOURCE_DIR}/cmake/wine-qtest.sh ${RIVEK_WINE} ${CMAKE_BINARY_DIR}/wine
            ${joined})
    else()
        message(STATUS "wine not found: the tests build but do not run")
    endif()
endif()
