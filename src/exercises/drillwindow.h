// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#pragma once

#include "frame/exerciseframe.h"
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

// The verb drill window: exercises 1 (basic and Plus) and 2a. It passes
// clicks and keys on to its flow and applies each event of the flow to what
// it shows, with its beeps and messages; the rules are the flow's, what the
// learner types is the boxes'.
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
    QString aloudNow() const override;

private:
    void build();
    void followFlow();
    // The window as it opens, before any event.
    void drawOpening();
    void drawRun();
    // The instruction, the go-to buttons and the picture of the exercise on show.
    void drawExercise();
    void drawPlusOffer();
    void drawItem(const DrillItem &item, const QString &acceptedLine);
    void drawPicture(DrillPicture picture);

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
    VerbDrill m_flow;
};

} // namespace rivek
