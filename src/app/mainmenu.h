// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#pragma once

#include "frame/programwindow.h"

namespace rivek {

namespace ui {
class AnimatedButton;
}

class Program;

// The main menu: the hub from which the learner opens an exercise window.
class MainMenu : public ui::ProgramWindow
{
    Q_OBJECT

public:
    explicit MainMenu(Program &program, QWidget *parent = nullptr);

    void startExercise1();
    void startExercise2a();
    void startExercise3();
    void startExercise4();
    void end();
    void howTo();

private:
    ui::AnimatedButton *exerciseButton(const char *name, const QString &caption, int top);

    Program &m_program;
};

} // namespace rivek
