// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#pragma once

#include "app/aboutbox.h"
#include "app/backdrop.h"
#include "app/mainmenu.h"
#include "exercises/commutewindow.h"
#include "exercises/dayoutwindow.h"
#include "exercises/drillwindow.h"
#include "widgettest.h"

#include <QWidget>

namespace widgettest {

// The program's windows as a test opens them, exercise 1's Plus set and
// exercise 2a after a switch from 1 among them.
enum class Window
{
    MainMenu,
    AboutStartUp,
    AboutFromMenu,
    Backdrop,
    Exercise1,
    Plus,
    Exercise2a,
    Exercise2aSwitched,
    Exercise3,
    Exercise4
};

// Opens the window as the program does, in its design state.
inline QWidget *open(Window window)
{
    switch (window) {
    case Window::MainMenu:
        return program().showMainMenu();
    case Window::AboutStartUp:
        program().startUp();
        return program().openAboutBox();
    case Window::AboutFromMenu:
        program().aboutBoxClosed();
        program().showMainMenu();
        program().showAboutFromMenu();
        return program().openAboutBox();
    case Window::Backdrop:
        return program().showBackdrop();
    case Window::Exercise1:
        return program().showDrill(rivek::DrillExercise::VerbForms);
    case Window::Plus: {
        rivek::DrillWindow *drill = program().showDrill(rivek::DrillExercise::VerbForms);
        drill->flow().switchToPlus();
        return drill;
    }
    case Window::Exercise2a:
        return program().showDrill(rivek::DrillExercise::Questions);
    case Window::Exercise2aSwitched:
        return program().showDrill(rivek::DrillExercise::Questions, rivek::DrillEntry::Switched);
    case Window::Exercise3:
        return program().showDayOut();
    case Window::Exercise4:
        return program().showCommute();
    }
    return nullptr;
}

} // namespace widgettest
