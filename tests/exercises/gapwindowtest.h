// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#pragma once

#include "exercises/commutewindow.h"
#include "exercises/dayoutwindow.h"
#include "gapfill/commutestory.h"
#include "gapfill/dayoutstory.h"
#include "look/designcolours.h"
#include "shared/placement.h"
#include "shared/texts.h"
#include "widgettest.h"

#include <QApplication>
#include <QTest>
#include <vector>

namespace gapwindowtest {

using namespace rivek;
using namespace widgettest;
using ui::bgr;

inline QRect pixels(int left, int top, int width, int height)
{
    return QRect(px(left), px(top), px(width), px(height));
}

// The open colour of a kind as the colour table gives it ("h", "a", "al", "t").
inline BgrColour openColourOf(GapKind kind)
{
    const int at = kind == GapKind::Place ? 0 : kind == GapKind::Verb ? 4 : 6;
    return colourFromText(gapColours[std::size_t(at)]).value_or(0xFFFFFFFF);
}

// Tab until the widget has the focus.
inline bool tabTo(QWidget *target)
{
    for (int n = 0; n < 60 && QApplication::focusWidget() != target; ++n)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    return QApplication::focusWidget() == target;
}

inline StoryWindow *open(int exercise)
{
    if (exercise == 3)
        return new DayOutWindow(program());
    return new CommuteWindow(program());
}

inline const StoryData &dataOf(int exercise)
{
    return exercise == 3 ? dayout::data : commute::data;
}

} // namespace gapwindowtest
