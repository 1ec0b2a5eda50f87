// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#include "app/windows.h"

#include "app/alap.h"
#include "app/exerciseframe.h"
#include "app/hatter.h"
#include "app/sobre.h"
#include "gapfill/r08d3.h"
#include "gapfill/r08d4.h"
#include "shared/random.h"
#include "verbdrill/r08d1.h"

#include <QCoreApplication>
#include <QPointer>
#include <QPushButton>

namespace rivek::windows {

namespace {

QPointer<hatter> theHatter;
QPointer<alap> theAlap;
QPointer<sobre> theSobre;
// The one exercise window.
QPointer<ui::ExerciseFrame> theExercise;

// One generator for the whole run, seeded once.
RandomSource &random()
{
    static SeededRandom generator(SeededRandom::freshSeed());
    return generator;
}

// A window on its way out is as good as gone: showing it again makes a new one.
template <typename W> W *openOf(const QPointer<W> &slot)
{
    if constexpr (std::is_base_of_v<ui::ProgramWindow, W>) {
        if (slot && slot->isLeaving())
            return nullptr;
    }
    return slot.data();
}

template <typename W> void bringUp(W *window, bool wasOpen)
{
    window->show();
    if (wasOpen)
        window->raise(); // only brought to the front, not loaded again
    window->activateWindow();
}

template <typename W, typename... Args> W *show(QPointer<W> &slot, Args &&...args)
{
    const bool wasOpen = openOf(slot);
    if (!wasOpen)
        slot = new W(std::forward<Args>(args)...);
    bringUp(slot.data(), wasOpen);
    return slot;
}

// Brings the exercise window of type W up, made by `make` unless one is open;
// the exercise window it replaces is closed once the new one is shown.
template <typename W, typename Make> W *showExercise(Make make)
{
    ui::ExerciseFrame *current = openExercise();
    if (auto *same = qobject_cast<W *>(current)) {
        bringUp(same, true);
        return same;
    }
    W *window = make();
    theExercise = window;
    bringUp(window, false);
    if (current)
        current->close();
    return window;
}

} // namespace

hatter *showHatter()
{
    if (theHatter && theHatter->isVisible())
        return theHatter; // showing it again changes nothing
    if (!theHatter)
        theHatter = new hatter;
    theHatter->showMaximized();
    return theHatter;
}

alap *showAlap()
{
    return show(theAlap);
}

r08d1 *showR08d1(DrillExercise exercise)
{
    return showExercise<r08d1>([exercise] { return new r08d1(random(), exercise); });
}

QWidget *showR08d3()
{
    return showExercise<r08d3>([] { return new r08d3; });
}

QWidget *showR08d4()
{
    return showExercise<r08d4>([] { return new r08d4; });
}

void startUp()
{
    show(theSobre);
}

// The box is topmost itself, so it stays above the window it was opened from.
void showAboutFromMenu()
{
    sobre *box = show(theSobre);
    box->timer1().stop();
    box->unsetCursor();
    box->command1()->setEnabled(true);
    box->command1()->setVisible(true);
}

void endProgram()
{
    if (theHatter)
        theHatter->close();
    QCoreApplication::exit(0);
}

alap *openAlap()
{
    return openOf(theAlap);
}
hatter *openHatter()
{
    return theHatter;
}
sobre *openSobre()
{
    return theSobre;
}
ui::ExerciseFrame *openExercise()
{
    return openOf(theExercise);
}
r08d1 *openR08d1()
{
    return qobject_cast<r08d1 *>(openExercise());
}
QWidget *openR08d3()
{
    return qobject_cast<r08d3 *>(openExercise());
}
QWidget *openR08d4()
{
    return qobject_cast<r08d4 *>(openExercise());
}

} // namespace rivek::windows
