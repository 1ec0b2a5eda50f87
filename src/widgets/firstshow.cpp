// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#include "widgets/firstshow.h"

#include "widgets/panel3d.h"
#include "widgets/sharedpalettes.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QTextEdit>

namespace rivek::ui {

namespace {

// An event filter on the application catches a window's Show event, shares the window's palettes,
// then loads the fonts its text-drawing children use. The filter keeps no list of windows:
// palettesShared() alone decides whether one still needs the work. The object name lets the
// installer find a filter already in place.
const char *const filterName = "prepareAtFirstShow";

// Only what draws text: a container's font that nothing draws with would
// load for nothing.
bool showsText(const QWidget *w)
{
    if (auto *label = qobject_cast<const QLabel *>(w))
        return !label->text().isEmpty();
    if (auto *button = qobject_cast<const QAbstractButton *>(w))
        return !button->text().isEmpty();
    if (auto *panel = qobject_cast<const Panel3D *>(w))
        return !panel->caption().isEmpty();
    // These count even while empty, unlike the captioned widgets above.
    return qobject_cast<const QLineEdit *>(w) || qobject_cast<const QTextEdit *>(w) ||
           qobject_cast<const QComboBox *>(w) || qobject_cast<const QMenuBar *>(w);
}

void loadFonts(const QWidget *window)
{
    for (const QWidget *w : window->findChildren<QWidget *>()) {
        // Asks whether the widget would show along with the window, so texts on hidden pages load
        // nothing here.
        if (showsText(w) && w->isVisibleTo(window))
            QFontMetricsF(w->font()).ascent(); // loads the font's engine
    }
}

class PrepareAtFirstShow : public QObject
{
public:
    explicit PrepareAtFirstShow(QObject *parent) : QObject(parent)
    {
        setObjectName(QLatin1String(filterName));
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The application's filter sees events for all kinds of objects, so the widget check must
        // come before the static_cast.
        if (event->type() == QEvent::Show && watched->isWidgetType()) {
            auto *window = static_cast<QWidget *>(watched);
            if (window->isWindow() && !palettesShared(window)) {
                shareWindowPalettes(window);
                loadFonts(window);
            }
        }
        // The Show event still has to reach the window.
        return false;
    }
};

} // namespace

void prepareWindowsAtFirstShow(QCoreApplication &app)
{
    // A repeated call must not add a second filter. The application owns the first as its child.
    if (app.findChild<QObject *>(QLatin1String(filterName), Qt::FindDirectChildrenOnly))
        return;
    app.installEventFilter(new PrepareAtFirstShow(&app));
}

} // namespace rivek::ui
