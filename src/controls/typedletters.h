// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#pragma once

#include <QApplication>

class QEvent;
class QObject;

namespace rivek::ui {

// Makes a key typed into a key-mapped answer box carry the letter the key
// map gives it: its text, key code and key symbol. What looks at the key
// before the box does then sees the letter that goes in; a screen reader's
// key echo, which Qt's accessibility bridge feeds from the application's
// key events, says "á" for the apostrophe key. True when the key was changed.
bool giveKeyItsLetter(QObject *receiver, QEvent *event);

// The program's application object: every event passes giveKeyItsLetter
// before anything else sees it. An event filter on the application would
// not do: the accessibility bridge puts its own filter in front again
// whenever a screen reader's listeners change.
class Application : public QApplication
{
    Q_OBJECT

public:
    Application(int &argc, char **argv);

    bool notify(QObject *receiver, QEvent *event) override;
};

} // namespace rivek::ui
