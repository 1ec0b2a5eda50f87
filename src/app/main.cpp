// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#include "app/program.h"
#include "frame/desktop.h"
#include "look/drawings.h"
#include "probe/windowprobe.h"

#include <QApplication>
#include <QByteArray>

#include <cstdio>
#include <cstdlib>

namespace {

bool isSet(const char *name)
{
    const char *value = std::getenv(name);
    return value && *value;
}

// Whether one of the platforms Qt would try can open a window here: X11 and
// Wayland need their display; a platform chosen by name for another reason
// (offscreen, vnc, eglfs…) is the chooser's business.
bool canShowWindows()
{
#if defined(Q_OS_WIN)
    // Every Windows session has its desktop.
    return true;
#endif
    const QByteArray chosen = qgetenv("QT_QPA_PLATFORM");
    if (chosen.isEmpty())
        return isSet("DISPLAY") || isSet("WAYLAND_DISPLAY");
    for (const QByteArray &entry : chosen.split(';')) {
        const QByteArray name = entry.split(':').first().trimmed();
        if (name == "xcb") {
            if (isSet("DISPLAY"))
                return true;
        } else if (name.startsWith("wayland")) {
            if (isSet("WAYLAND_DISPLAY"))
                return true;
        } else if (!name.isEmpty()) {
            return true;
        }
    }
    return false;
}

} // namespace

int main(int argc, char *argv[])
{
    // Without a display Qt would abort with advice that does not apply.
    if (!canShowWindows()) {
        std::fputs("Rivek! needs a graphical desktop (X11 or Wayland), and none was found.\n",
                   stderr);
        return 1;
    }
    QApplication app(argc, argv);
    rivek::ui::installWindowProbe(app);
    QApplication::setApplicationName(QStringLiteral("Rivek"));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.rivek"));
    // One icon for every window, so no window draws its own.
    QApplication::setWindowIcon(rivek::ui::programIcon());
    rivek::ui::Desktop desktop;
    rivek::Program program(desktop.services());
    program.startUp();
    return QApplication::exec();
}
