// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#pragma once

#include <QObject>

namespace rivek::ui {

// While it exists, an access key presses its button at once, as Space does,
// instead of after Qt's 100 ms animation: a key typed right after it (Enter,
// another access key) then reaches a window that already knows it is being
// left. Watches every window of the application.
class InstantAccessKeys : public QObject
{
public:
    InstantAccessKeys();
    ~InstantAccessKeys() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

} // namespace rivek::ui
