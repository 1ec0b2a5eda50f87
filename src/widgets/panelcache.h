// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#pragma once

#include <QHash>
#include <QPixmapCache>
#include <QSize>

class QPainter;
class QStyle;
class QStyleOption;
class QWidget;

namespace rivek::ui {

// Draws a style's line-edit panels from pixmaps: a window's boxes mostly share
// a size and colours, and the same boxes come back each time it opens, while
// Fusion strokes an antialiased outline for every one of them.
//
// Laid over what is there, a pixmap of the panel drawn on transparency is not
// exact: its antialiased corners round once when drawn and again when laid, a
// unit off over most colours. So a pixmap holds the panel as the style drew it
// over the very pixels the painter's image held under it, keeps those pixels
// beside it, and is only used, copied over the panel's rectangle, where the
// image holds the same ones again.
class PanelCache
{
public:
    PanelCache() = default;
    ~PanelCache();
    PanelCache(const PanelCache &) = delete;
    PanelCache &operator=(const PanelCache &) = delete;

    // Draws the base style's PE_PanelLineEdit from a pixmap. False, having
    // drawn nothing, where that could differ from drawing it directly.
    bool draw(const QStyle *base, const QStyleOption *option, QPainter *painter,
              const QWidget *widget);

private:
    struct Key
    {
        QSize size;
        int scale = 1;
        size_t background = 0; // hash of the pixels under the panel
        int format = 0;
        qint64 palette = 0;
        int group = 0;
        int state = 0;
        int lineWidth = 0;
        int midLineWidth = 0;
        int features = 0;
        int direction = 0;
        int hints = 0;
        quint64 pen = 0;
        qreal penWidth = 0;
        int penStyle = 0;
        quint64 brush = 0;
        int brushStyle = 0;

        friend bool operator==(const Key &, const Key &) = default;
        friend size_t qHash(const Key &k, size_t seed = 0)
        {
            seed = qHashMulti(seed, k.size.width(), k.size.height(), k.scale, k.background,
                              k.format, k.palette, k.group, k.state, k.lineWidth);
            return qHashMulti(seed, k.midLineWidth, k.features, k.direction, k.hints, k.pen,
                              k.penWidth, k.penStyle, k.brush, k.brushStyle);
        }
    };

    struct Slot
    {
        QPixmapCache::Key pixmap;
        bool direct = false; // a pixmap would not give the style's pixels
    };

    void clear();

    QHash<Key, Slot> m_slots;
    const QStyle *m_base = nullptr;
    bool m_fromOption = false; // m_base draws the panels from what the key holds
};

} // namespace rivek::ui
