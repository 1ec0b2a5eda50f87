# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: Rivek! developers
# Fails when a source includes a header of a folder above its own: shared
# services, then the window pieces, then the exercises (side by side), then
# the application. Run with -DSOURCE_DIR=<src>.
set(above_shared "widgets|verbdrill|gapfill|app")
set(above_widgets "verbdrill|gapfill|app")
set(above_verbdrill "gapfill|app")
set(above_gapfill "verbdrill|app")
foreach(folder IN ITEMS shared widgets verbdrill gapfill)
    file(GLOB sources "${SOURCE_DIR}/${folder}/*.h" "${SOURCE_DIR}/${folder}/*.cpp")
    foreach(f IN LISTS sources)
        file(STRINGS "${f}" bad REGEX "#[ \t]*include[ \t]*\"(${above_${folder}})/")
        if(bad)
            message(FATAL_ERROR "${f} includes from a folder above its own: ${bad}")
        endif()
    endforeach()
endforeach()
