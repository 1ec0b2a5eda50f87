// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#pragma once

#include "verbdrill/verbdrill.h"

class QWidget;

namespace rivek {

class alap;
class hatter;
class r08d1;
class sobre;

namespace ui {
class ExerciseFrame;
}

// Showing a window loads it afresh when it is not open; showing an open one
// only brings it to the front. Windows that are left are deleted, not hidden.
// There is one exercise window at most: opening another closes it.
namespace windows {

hatter *showHatter();
alap *showAlap();
r08d1 *showR08d1(DrillExercise exercise);
QWidget *showR08d3();
QWidget *showR08d4();
// The program's first window: the About box in its start-up state.
void startUp();
// The About item of every Help menu.
void showAboutFromMenu();
// Closes the background window and ends the program at once.
void endProgram();

// The open windows, or null. A window that is being left is no longer open.
alap *openAlap();
hatter *openHatter();
sobre *openSobre();
ui::ExerciseFrame *openExercise();
r08d1 *openR08d1();
QWidget *openR08d3();
QWidget *openR08d4();

} // namespace windows
} // namespace rivek
