// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#include "look/sharedpalettes.h"

#include "look/designcolours.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

namespace rivek::ui {

namespace {

// Hashes only each brush's colour and style, so palettes that differ in, say, a texture can share
// a hash; shared() tells them apart with ==.
size_t contentHash(const QPalette &p)
{
    size_t seed = 0;
    for (int group = 0; group < QPalette::NColorGroups; ++group) {
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            const QBrush &b = p.brush(QPalette::ColorGroup(group), QPalette::ColorRole(role));
            seed = qHashMulti(seed, b.color().rgba(), int(b.style()));
        }
    }
    return seed;
}

} // namespace

QPalette PaletteStore::shared(const QPalette &colours)
{
    QList<QPalette> &alike = m_palettes[contentHash(colours)];
    for (const QPalette &p : alike) {
        // Returning the stored object keeps its cache key; returning colours, though equal, would
        // bring in another key.
        if (p == colours)
            return p;
    }
    // Setting each brush to the value it already has changes no colour, but marks it as explicitly
    // set, so nothing is left to inherit from a parent.
    QPalette complete = colours;
    for (int group = 0; group < QPalette::NColorGroups; ++group) {
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            const auto g = QPalette::ColorGroup(group);
            const auto r = QPalette::ColorRole(role);
            complete.setBrush(g, r, colours.brush(g, r));
        }
    }
    alike.append(complete);
    return complete;
}

void sharePalettes(PaletteStore &palettes, QWidget *root)
{
    // Innermost first: a widget that keeps its palette whole passes no change on.
    const QList<QWidget *> inner = root->findChildren<QWidget *>();
    // findChildren lists a parent ahead of its own children, so walking the list backwards reaches
    // the children first.
    for (auto it = inner.crbegin(); it != inner.crend(); ++it)
        (*it)->setPalette(palettes.shared((*it)->palette()));
    root->setPalette(palettes.shared(root->palette()));
}

void shareWindowPalettes(PaletteStore &palettes, QWidget *window)
{
    sharePalettes(palettes, window);
    setSharedPalettes(window, &palettes);
}

bool palettesShared(const QWidget *window)
{
    return sharedPalettesOf(window) != nullptr;
}

// The store is held by reference and must outlive this object.
WindowPaletteSharing::WindowPaletteSharing(PaletteStore &palettes, QObject *parent)
    : QObject(parent), m_palettes(palettes)
{
    QCoreApplication::instance()->installEventFilter(this);
}

WindowPaletteSharing::~WindowPaletteSharing()
{
    // The application may already be gone, in which case instance() is null.
    if (QCoreApplication *app = QCoreApplication::instance())
        app->removeEventFilter(this);
}

bool WindowPaletteSharing::eventFilter(QObject *watched, QEvent *event)
{
    // The filter sees events for non-widgets too; isWidgetType() is what makes the cast valid.
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
        auto *window = static_cast<QWidget *>(watched);
        if (window->isWindow() && !palettesShared(window))
            shareWindowPalettes(m_palettes, window);
    }
    // False lets the event go on to its receiver.
    return false;
}

} // namespace rivek::ui
