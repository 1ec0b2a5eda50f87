// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#include "look/firstshow.h"

#include "look/sharedpalettes.h"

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

// Only what draws text: a container's font that nothing draws with would
// load for nothing. A control of our own that draws a caption says so
// through its "caption" property.
bool showsText(const QWidget *w)
{
    if (auto *label = qobject_cast<const QLabel *>(w))
        return !label->text().isEmpty();
    if (auto *button = qobject_cast<const QAbstractButton *>(w))
        return !button->text().isEmpty();
    if (qobject_cast<const QLineEdit *>(w) || qobject_cast<const QTextEdit *>(w) ||
        qobject_cast<const QComboBox *>(w) || qobject_cast<const QMenuBar *>(w))
        return true;
    const QVariant caption = w->property("caption");
    return caption.isValid() && !caption.toString().isEmpty();
}

void loadFonts(const QWidget *window)
{
    for (const QWidget *w : window->findChildren<QWidget *>()) {
        if (showsText(w) && w->isVisibleTo(window))
            QFontMetricsF(w->font()).ascent(); // loads the font's engine
    }
}

} // namespace

FirstShowPreparation::FirstShowPreparation(PaletteStore &palettes, QObject *parent)
    : QObject(parent), m_palettes(palettes)
{
    QCoreApplication::instance()->installEventFilter(this);
}

FirstShowPreparation::~FirstShowPreparation()
{
    if (QCoreApplication *app = QCoreApplication::instance())
        app->removeEventFilter(this);
}

bool FirstShowPreparation::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
        auto *window = static_cast<QWidget *>(watched);
        if (window->isWindow() && !palettesShared(window)) {
            shareWindowPalettes(m_palettes, window);
            loadFonts(window);
        }
    }
    return false;
}

} // namespace rivek::ui
