// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#pragma once

#include "verbdrill/drill.h"
#include "verbdrill/drillview.h"
#include "frame/exerciseframe.h"

#include <array>

class QLabel;
class QPushButton;

namespace rivek {

namespace ui {
class AnswerBox;
class PictureBox;
class TextBox;
} // namespace ui

class RandomSource;

// The verb drill window: exercises 1 (basic and Plus) and 2a. It shows what
// its flow asks for and passes clicks and keys on; the rules are the flow's.
class DrillWindow : public ui::ExerciseFrame, public DrillView
{
    Q_OBJECT

public:
    DrillWindow(ui::ExerciseNavigator &navigator, RandomSource &random, DrillExercise exercise,
                QWidget *parent = nullptr);

    VerbDrill &flow() { return m_flow; }
    QWidget *control(DrillControl ctl) const { return m_controls[static_cast<std::size_t>(ctl)]; }

    // What the openers do right after the load.
    void setInstruction(const QString &text);
    void showVerbHint();
    void openedForExercise1();

    // DrillView
    void setText(DrillControl ctl, const QString &text) override;
    QString text(DrillControl ctl) const override;
    void appendText(DrillControl ctl, const QString &text) override;
    void setVisible(DrillControl ctl, bool visible) override;
    bool isVisible(DrillControl ctl) const override;
    void setEnabled(DrillControl ctl, bool enabled) override;
    void setDefault(DrillControl ctl, bool isDefault) override;
    void setPicture(int icon) override;
    void setPictureBorder(bool border) override;
    void focus(DrillControl ctl) override;
    void beep() override;
    void message(MessageIcon icon, const QString &title, const QString &text) override;

protected:
    void navigate(ui::GoTo exercise) override;
    void afterHowTo() override;

private:
    void build();

    std::array<QWidget *, static_cast<std::size_t>(DrillControl::Picture) + 1> m_controls{};
    ui::AnswerBox *m_answer = nullptr;
    ui::AnswerBox *m_beforeGap = nullptr;
    ui::AnswerBox *m_afterGap = nullptr;
    ui::TextBox *m_transcript = nullptr;
    ui::PictureBox *m_picture = nullptr;
    VerbDrill m_flow;
};

} // namespace rivek
