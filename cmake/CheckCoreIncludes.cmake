# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: Rivek! developers
# Fails when a source of the core library includes a header of Qt Gui or Widgets.
string(REPLACE " " ";" files "${FILES}")
foreach(f IN LISTS files)
    get_filename_component(dir "${f}" DIRECTORY)
    string(REGEX REPLACE "\\.cpp$" ".h" header "${f}")
    foreach(candidate IN ITEMS "${f}" "${header}")
        if(EXISTS "${candidate}")
            file(STRINGS "${candidate}" bad REGEX "#[ \t]*include[ \t]*[<\"](QtWidgets|QtGui|QtSvg|QWidget|QColor|QLineEdit|QLabel|QPushButton|QApplication|QGuiApplication|QPixmap|QIcon|QFont)")
            if(bad)
                message(FATAL_ERROR "${candidate} is in the core but includes a GUI header: ${bad}")
            endif()
        endif()
    endforeach()
endforeach()
