// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
// One focused line edit in a window: the fewest wake-ups a Qt window with a
// blinking caret can have.
#include <QApplication>
#include <QLineEdit>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QLineEdit edit;
    edit.setWindowTitle(QStringLiteral("bare window"));
    edit.show();
    edit.setFocus();
    return QApplication::exec();
}
