// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#include "widgets/sharedpalettes.h"

#include <QCoreApplication>
#include <QHash>
#include <QPalette>
#include <QPointer>
#include <QSet>
#include <QWidget>

namespace rivek::ui {

namespace {

const char *const storeName = "sharedPalettes";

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

// Owned by the application: the palettes live as long as the windows may.
class PaletteStore : public QObject
{
public:
    explicit PaletteStore(QObject *parent) : QObject(parent)
    {
        setObjectName(QLatin1String(storeName));
    }

    // A palette with every colour set, so a widget keeps it as it is (one it
    // resolved against its parent's would be a copy with a key of its own).
    QPalette shared(const QPalette &colours)
    {
        QList<QPalette> &alike = m_palettes[contentHash(colours)];
        for (const QPalette &p : alike) {
            if (p == colours)
                return p;
        }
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

    void markShared(QWidget *window)
    {
        if (m_sharedWindows.contains(window))
            return;
        m_sharedWindows.insert(window);
        connect(window, &QObject::destroyed, this,
                [this](QObject *gone) { m_sharedWindows.remove(gone); });
    }

    bool isShared(const QWidget *window) const { return m_sharedWindows.contains(window); }

private:
    QHash<size_t, QList<QPalette>> m_palettes;
    // Not a property of the window: it is asked for at every colour change.
    QSet<const QObject *> m_sharedWindows;
};

PaletteStore *store()
{
    static QPointer<PaletteStore> found;
    if (!found && qApp) {
        found = static_cast<PaletteStore *>(
            qApp->findChild<QObject *>(QLatin1String(storeName), Qt::FindDirectChildrenOnly));
        if (!found)
            found = new PaletteStore(qApp);
    }
    return found;
}

} // namespace

void sharePalettes(QWidget *root)
{
    PaletteStore *palettes = store();
    if (!palettes)
        return;
    // Innermost first: a widget that keeps its palette whole passes no change on.
    const QList<QWidget *> inner = root->findChildren<QWidget *>();
    for (auto it = inner.crbegin(); it != inner.crend(); ++it)
        (*it)->setPalette(palettes->shared((*it)->palette()));
    root->setPalette(palettes->shared(root->palette()));
}

void shareWindowPalettes(QWidget *window)
{
    sharePalettes(window);
    if (PaletteStore *palettes = store())
        palettes->markShared(window);
}

bool palettesShared(const QWidget *window)
{
    const PaletteStore *palettes = store();
    return palettes && palettes->isShared(window);
}

} // namespace rivek::ui
