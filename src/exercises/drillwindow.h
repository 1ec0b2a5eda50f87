// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#pragma once

#include "frame/exerciseframe.h"
#include "shared/messageicon.h"
#include "verbdrill/drill.h"

class QLabel;
class QPushButton;

namespace rivek {

namespace ui {
class AnswerBox;
class PictureBox;
class TextBox;
} // namespace ui

class RandomSource;

// The verb drill window: exercises 1 (basic and Plus) and 2a. It draws its
// flow's state, passes clicks, keys and what the learner writes on, and
// gives the flow's events their beeps and messages; the rules are the flow's.
class DrillWindow : public ui::ExerciseFrame
{
    Q_OBJECT

public:
    DrillWindow(ui::ExerciseNavigator &navigator, RandomSource &random, DrillExercise exercise,
                DrillEntry entry, QWidget *parent = nullptr);

    VerbDrill &flow() { return m_flow; }

protected:
    void navigate(ui::GoTo exercise) override;
    void afterHowTo() override;

private:
    void build();
    void bindToFlow();
    // Every control as the flow's state has it.
    void draw();
    void drawTranscript(const QString &transcript);
    void drawPicture(const DrillState &state);
    void moveFocus();
    // Every message box of the window: the state it tells of is drawn first.
    void showMessage(MessageIcon icon, const QString &title, const QString &text);

    QPushButton *m_start = nullptr;
    QPushButton *m_next = nullptr;
    QPushButton *m_solution = nullptr;
    QPushButton *m_plus = nullptr;
    QLabel *m_plusHint = nullptr;
    QLabel *m_instruction = nullptr;
    QLabel *m_verbHint = nullptr;
    QLabel *m_drawCount = nullptr;
    ui::AnswerBox *m_answer = nullptr;
    ui::AnswerBox *m_beforeGap = nullptr;
    ui::AnswerBox *m_afterGap = nullptr;
    ui::TextBox *m_transcript = nullptr;
    ui::PictureBox *m_picture = nullptr;
    // The sentence of the last right answer, until the next item is said.
    QString m_acceptedLine;
    VerbDrill m_flow;
};

} // namespace rivek
