// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#include "app/program.h"
#include "widgets/ui.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Rivek"));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.rivek"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/rivek.svg")));
    rivek::ui::initialise();
    rivek::Program program;
    program.startUp();
    return QApplication::exec();
}
