// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#pragma once

#include "app/ui.h"
#include "gapfill/r08d3.h"
#include "gapfill/r08d4.h"
#include "gapfill/story3.h"
#include "gapfill/story4.h"
#include "shared/globals.h"
#include "shared/keymap.h"
#include "shared/placement.h"

#include <QApplication>
#include <QTest>
#include <vector>

namespace gapwindowtest {

using namespace rivek;

struct Shown
{
    MessageIcon icon;
    QString title;
    QString text;
};

// Takes the windows' message boxes and beeps instead of showing them.
struct Recorder
{
    void install()
    {
        ui::setMessageHandler(
            [this](QWidget *, MessageIcon icon, const QString &title, const QString &text) {
                shown.push_back({icon, title, text});
            });
        ui::setBeepHandler([this] { ++beeps; });
    }
    void clear()
    {
        shown.clear();
        beeps = 0;
    }
    std::vector<Shown> shown;
    int beeps = 0;
};

// Deletes every window a test left open.
inline void closeAll()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        w->deleteLater();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

template <typename T> T *child(QWidget *window, const QString &name)
{
    return window->findChild<T *>(name);
}

inline QRect pixels(int left, int top, int width, int height)
{
    return QRect(px(left), px(top), px(width), px(height));
}

inline BgrColour bgrOf(const QColor &c)
{
    return BgrColour(c.red()) | BgrColour(c.green()) << 8 | BgrColour(c.blue()) << 16;
}

// The open colour of a kind as the colour table gives it.
inline BgrColour openColourOf(QStringView kind)
{
    const int at = kind == u"h" ? 0 : kind == u"al" ? 4 : 6;
    return colourFromText(gapcolours[std::size_t(at)]).value_or(0xFFFFFFFF);
}

// The keys a US keyboard needs for a text: the accented letters through the key map.
inline QString keysFor(const QString &text)
{
    QString keys;
    for (const QChar c : text) {
        QChar key = c;
        for (const KeyPair &pair : keymap) {
            if (pair.letter == c.unicode())
                key = QChar(pair.typed);
        }
        keys.append(key);
    }
    return keys;
}

// Tab until the widget has the focus.
inline bool tabTo(QWidget *target)
{
    for (int n = 0; n < 60 && QApplication::focusWidget() != target; ++n)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    return QApplication::focusWidget() == target;
}

inline GapWindow *open(int exercise)
{
    return exercise == 3 ? static_cast<GapWindow *>(new r08d3) : new r08d4;
}

inline const StoryData &dataOf(int exercise)
{
    return exercise == 3 ? story3::data : story4::data;
}

} // namespace gapwindowtest
