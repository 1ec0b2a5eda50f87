// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#include "app/program.h"
#include "widgets/ui.h"

#include <QApplication>
#include <QIcon>

#include <cstdio>
#include <cstdlib>

namespace {

bool isSet(const char *name)
{
    const char *value = std::getenv(name);
    return value && *value;
}

} // namespace

int main(int argc, char *argv[])
{
    // Without a display Qt would abort with advice that does not apply.
    if (!isSet("DISPLAY") && !isSet("WAYLAND_DISPLAY") && !isSet("QT_QPA_PLATFORM")) {
        std::fputs("Rivek! needs a graphical desktop (X11 or Wayland), and none was found: "
                   "neither DISPLAY nor WAYLAND_DISPLAY is set.\n",
                   stderr);
        return 1;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Rivek"));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.rivek"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/rivek.svg")));
    rivek::ui::initialise();
    rivek::Program program;
    program.startUp();
    return QApplication::exec();
}
