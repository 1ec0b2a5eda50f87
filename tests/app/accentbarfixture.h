// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#pragma once

#include "controls/accentbar.h"
#include "controls/answerbox.h"
#include "exercises/dayoutwindow.h"
#include "exercises/drillwindow.h"
#include "widgettest.h"

#include <QApplication>
#include <QImage>
#include <QPointer>
#include <QPushButton>
#include <QTest>

// What the key hint's tests share: its letters, a click on one and a key to
// whatever has the focus, and exercise 1's window with its answer box and bar.
namespace accentbartest {

// The spots of the hint in their order, their letters and capitals.
inline const QString smallLetters = QStringLiteral("áéíóöőúü-ű");
inline const QString capitals = QStringLiteral("ÁÉÍÓÖŐÚÜ-Ű");

inline void clickSpot(rivek::ui::AccentBar *bar, int spot, bool shift = false)
{
    QTest::mouseClick(bar, Qt::LeftButton, shift ? Qt::ShiftModifier : Qt::NoModifier,
                      bar->spotRect(spot).center());
}

// Keys as the learner presses them: to whatever has the focus.
inline void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
}

// The bar's pixels, drawn as on screen.
inline QImage picture(QWidget *widget)
{
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The backdrop before each test, the windows closed and the record cleared
// after it; the message boxes and beeps recorded.
class AccentBarFixture
{
protected:
    void setUpTestCase()
    {
        widgettest::desktop();
        m_record.install();
    }
    void setUp()
    {
        m_answer = nullptr;
        m_bar = nullptr;
        widgettest::program().aboutBoxClosed();
        widgettest::program().showBackdrop();
    }
    void tearDown()
    {
        widgettest::closeAll();
        m_record.clear();
    }

    // Exercise 1's window, active, with its answer box and bar found. False
    // (so the test stops at the call) if it did not come up.
    bool openDrill()
    {
        m_drill = widgettest::program().showDrill(rivek::DrillExercise::VerbForms);
        m_drill->activateWindow();
        if (!QTest::qWaitForWindowActive(m_drill))
            return false;
        m_answer = widgettest::child<rivek::ui::AnswerBox>(m_drill, "Answer");
        m_bar = m_drill->keyHint();
        return m_answer && m_bar;
    }

    // The same, started, with the bar shown and the answer box focused.
    bool startDrill()
    {
        if (!openDrill())
            return false;
        widgettest::child<QPushButton>(m_drill, "Start")->click();
        m_drill->toggleChar();
        return m_bar->isVisible() && m_answer->hasFocus();
    }

    widgettest::Recorder m_record;
    QPointer<rivek::DrillWindow> m_drill;
    QPointer<rivek::DayOutWindow> m_story;
    rivek::ui::AnswerBox *m_answer = nullptr;
    rivek::ui::AccentBar *m_bar = nullptr;
};

} // namespace accentbartest
