// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#include "app/windows.h"

#include "app/alap.h"
#include "app/hatter.h"
#include "app/sobre.h"
#include "gapfill/r08d3.h"
#include "gapfill/r08d4.h"
#include "shared/random.h"
#include "verbdrill/r08d1.h"

#include <QCoreApplication>
#include <QPushButton>
#include <QPointer>
#include <memory>

namespace rivek::windows {

namespace {

QPointer<hatter> theHatter;
QPointer<alap> theAlap;
QPointer<r08d1> theR08d1;
QPointer<sobre> theSobre;
QPointer<r08d3> theR08d3;
QPointer<r08d4> theR08d4;

// One generator for the whole run, seeded once.
RandomSource &random()
{
    static SeededRandom generator(SeededRandom::freshSeed());
    return generator;
}

template <typename W, typename... Args>
W *show(QPointer<W> &slot, Args &&...args)
{
    const bool wasOpen = slot;
    if (!wasOpen)
        slot = new W(std::forward<Args>(args)...);
    slot->show();
    if (wasOpen)
        slot->raise(); // only brought to the front, not loaded again
    slot->activateWindow();
    return slot;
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

alap *showAlap() { return show(theAlap); }
r08d1 *showR08d1() { return show(theR08d1, random()); }
QWidget *showR08d3() { return show(theR08d3); }
QWidget *showR08d4() { return show(theR08d4); }

void startUp() { show(theSobre); }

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

alap *openAlap() { return theAlap; }
hatter *openHatter() { return theHatter; }
r08d1 *openR08d1() { return theR08d1; }
sobre *openSobre() { return theSobre; }
QWidget *openR08d3() { return theR08d3; }
QWidget *openR08d4() { return theR08d4; }

} // namespace rivek::windows
