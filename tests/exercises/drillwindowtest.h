// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#pragma once

#include "controls/picturebox.h"
#include "exercises/drillwindow.h"
#include "shared/texts.h"
#include "verbdrill/drillrecorder.h"
#include "widgettest.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <memory>

// What the drill window tests share: a window drawing from numbers given,
// a check of every control against the flow's state, and the learner's
// steps.
namespace drillwindowtest {

using namespace rivek;
using widgettest::child;

// Opens drill windows of their own and records what their flow says; the
// numbers and the record outlive the window until forget(), after the test
// has closed it.
class ScriptedWindow
{
public:
    DrillWindow *open(DrillExercise exercise, std::vector<double> draws = {})
    {
        m_random = std::make_unique<ScriptedRandom>(std::move(draws));
        auto *window =
            new DrillWindow(widgettest::program(), *m_random, exercise, DrillEntry::FromMainMenu);
        m_record = std::make_unique<DrillRecorder>(window->flow());
        window->show();
        return window;
    }
    DrillRecorder &record() { return *m_record; }
    void forget()
    {
        m_record.reset();
        m_random.reset();
    }

private:
    std::unique_ptr<ScriptedRandom> m_random;
    std::unique_ptr<DrillRecorder> m_record;
};

// Every control of the window as the flow's state and its events have it
// (`shown` is what they left in the boxes; a window nobody recorded is as it
// opened).
inline void checkDrawn(rivek::DrillWindow *w, const DrillShown &shown = {})
{
    const DrillState &s = w->flow().state();
    QCOMPARE(w->windowTitle(), s.title);
    auto *start = child<QPushButton>(w, "Start");
    QCOMPARE(start->text(), s.startCaption());
    QCOMPARE(start->isEnabled(), s.startEnabled());
    auto *next = child<QPushButton>(w, "Next");
    QCOMPARE(next->isEnabled(), s.nextEnabled());
    QCOMPARE(next->isDefault(), s.enterAnswers);
    QCOMPARE(child<QPushButton>(w, "Solution")->isEnabled(), s.solutionEnabled());
    QCOMPARE(child<QPushButton>(w, "GoTo1")->isEnabled(), s.goToEnabled(DrillExercise::VerbForms));
    QCOMPARE(child<QPushButton>(w, "GoTo2a")->isEnabled(), s.goToEnabled(DrillExercise::Questions));
    auto *plus = child<QPushButton>(w, "Plus");
    QCOMPARE(!plus->isHidden(), s.plusShown());
    if (s.plusShown())
        QCOMPARE(plus->isEnabled(), s.plusEnabled());
    QCOMPARE(!child<QLabel>(w, "PlusHint")->isHidden(), s.plusShown());
    QCOMPARE(child<QLabel>(w, "Instruction")->text(), s.instruction());
    QCOMPARE(child<QLabel>(w, "VerbHint")->text(), shown.hint);
    auto *count = child<QLabel>(w, "DrawCount");
    QCOMPARE(!count->isHidden(), s.drawCountShown());
    QCOMPARE(count->text(), s.drawCountText());
    QCOMPARE(child<QLineEdit>(w, "BeforeGap")->text(), shown.beforeGap);
    QCOMPARE(child<QLineEdit>(w, "Answer")->text(), shown.answer);
    QCOMPARE(child<QLineEdit>(w, "AfterGap")->text(), shown.afterGap);
    QString transcript = shown.transcript;
    QCOMPARE(child<QTextEdit>(w, "Transcript")->toPlainText(),
             transcript.replace(lineBreak, QStringLiteral("\n")));
    auto *picture = child<ui::PictureBox>(w, "Picture");
    QCOMPARE(!picture->isHidden(), s.pictureShown);
    QCOMPARE(picture->hasBorder(), s.pictureFramed);
}

// Answers the item shown through the window: the right answer typed, then Next.
inline void answerRight(rivek::DrillWindow *w)
{
    child<QLineEdit>(w, "Answer")->setText(w->flow().state().item.expected);
    child<QPushButton>(w, "Next")->click();
}

// The learner's steps straight to the flow: "start", "right", "wrong",
// "finish" (right answers to the end of the run), "plus", "1" and "2a".
inline void step(rivek::VerbDrill &flow, const QString &what)
{
    if (what == QLatin1String("start"))
        flow.start();
    else if (what == QLatin1String("right"))
        flow.next(flow.state().item.expected);
    else if (what == QLatin1String("wrong"))
        flow.next(QStringLiteral("  x  y "));
    else if (what == QLatin1String("finish"))
        while (flow.state().phase == DrillPhase::Running)
            flow.next(flow.state().item.expected);
    else if (what == QLatin1String("plus"))
        flow.switchToPlus();
    else if (what == QLatin1String("1"))
        flow.switchToVerbForms();
    else if (what == QLatin1String("2a"))
        flow.switchToQuestions();
    else
        QFAIL(qPrintable(QStringLiteral("no step ") + what));
}

} // namespace drillwindowtest
