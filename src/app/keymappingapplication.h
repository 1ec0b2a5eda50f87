// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#pragma once

#include <QApplication>

class QEvent;
class QObject;

namespace rivek {

// The program's application object, which gives a key typed into a
// key-mapped answer box the letter the key map gives it (its text, key code
// and key symbol) before anything else sees the key. This is the one place a
// typed key is mapped: what looks at the key before the box does then sees
// the letter that goes in, and a screen reader's key echo, which Qt's
// accessibility bridge feeds from the application's key events, says "á"
// for the apostrophe key. An event filter on the application would not do:
// the bridge puts its own filter in front again whenever a screen reader's
// listeners change.
class KeyMappingApplication : public QApplication
{
    Q_OBJECT

public:
    KeyMappingApplication(int &argc, char **argv);

    bool notify(QObject *receiver, QEvent *event) override;
};

} // namespace rivek
