// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#pragma once

#include "app/exerciseframe.h"
#include "verbdrill/drillview.h"
#include "verbdrill/verbdrill.h"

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
class r08d1 : public ui::ExerciseFrame, public DrillView
{
    Q_OBJECT

public:
    r08d1(RandomSource &random, DrillExercise exercise, QWidget *parent = nullptr);

    VerbDrill &flow() { return m_flow; }
    QWidget *control(DrillCtl ctl) const { return m_controls[static_cast<std::size_t>(ctl)]; }

    // What the openers do right after the load.
    void setInstruction(const QString &text);
    void showHintLine();
    void openedForExercise1();

    // DrillView
    void setText(DrillCtl ctl, const QString &text) override;
    QString text(DrillCtl ctl) const override;
    void appendText(DrillCtl ctl, const QString &text) override;
    void setVisible(DrillCtl ctl, bool visible) override;
    bool isVisible(DrillCtl ctl) const override;
    void setEnabled(DrillCtl ctl, bool enabled) override;
    void setDefault(DrillCtl ctl, bool isDefault) override;
    void setPicture(int icon) override;
    void setPictureBorder(bool border) override;
    void focus(DrillCtl ctl) override;
    void beep() override;
    void message(MessageIcon icon, const QString &title, const QString &text) override;

protected:
    void navigate(ui::Nav nav) override;
    void afterHowTo() override;

private:
    void build();

    std::array<QWidget *, static_cast<std::size_t>(DrillCtl::Image7) + 1> m_controls{};
    ui::AnswerBox *m_text1 = nullptr;
    ui::AnswerBox *m_text2 = nullptr;
    ui::AnswerBox *m_text3 = nullptr;
    ui::TextBox *m_text4 = nullptr;
    ui::PictureBox *m_image7 = nullptr;
    VerbDrill m_flow;
};

} // namespace rivek
