// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#include "widgets/panelcache.h"

#include <QCoreApplication>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QPixmap>
#include <QRegion>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QThread>
#include <algorithm>
#include <cmath>
#include <cstring>

namespace rivek::ui {

namespace {

// 256 KiB a pixmap at most: a box of one line of text at three times the
// pixels still fits, and Qt's cache of 10 MiB holds forty of the largest.
constexpr qint64 maxPixels = 64 * 1024;
constexpr qsizetype maxSlots = 512;

// Only Fusion is shown to draw these panels from the option and the painter
// alone; another style may animate them from its widget.
bool drawsFromOptionAlone(const QStyle *style)
{
    return style && std::strcmp(style->metaObject()->className(), "QFusionStyle") == 0;
}

// Brushes that draw the same wherever the panel lies (NoRole has none).
bool solid(const QPalette &palette)
{
    for (int group = 0; group < QPalette::NColorGroups; ++group) {
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            const Qt::BrushStyle style =
                palette.brush(QPalette::ColorGroup(group), QPalette::ColorRole(role)).style();
            if (style != Qt::SolidPattern && style != Qt::NoBrush)
                return false;
        }
    }
    return true;
}

// The pixels of the image under the rectangle, as one hash.
size_t hashOf(const QImage &image, const QRect &rect)
{
    size_t seed = 0;
    const size_t bytes = size_t(rect.width()) * sizeof(QRgb);
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        seed = qHashBits(image.constScanLine(y) + rect.left() * sizeof(QRgb), bytes, seed);
    return seed;
}

// Whether the lower half of a pixmap's pixels holds those of the image under
// the rectangle.
bool sameUnder(const QImage &kept, const QImage &image, const QRect &rect)
{
    if (kept.format() != image.format() || kept.size() != QSize(rect.width(), rect.height() * 2))
        return false;
    const size_t bytes = size_t(rect.width()) * sizeof(QRgb);
    for (int y = 0; y < rect.height(); ++y) {
        if (std::memcmp(kept.constScanLine(rect.height() + y),
                        image.constScanLine(rect.top() + y) + rect.left() * sizeof(QRgb),
                        bytes) != 0)
            return false;
    }
    return true;
}

} // namespace

PanelCache::~PanelCache()
{
    clear();
}

void PanelCache::clear()
{
    // Qt's cache may already be gone when the style goes with the application.
    if (QCoreApplication::instance()) {
        for (const Slot &slot : std::as_const(m_slots))
            QPixmapCache::remove(slot.pixmap);
    }
    m_slots.clear();
}

bool PanelCache::draw(const QStyle *base, const QStyleOption *option, QPainter *painter,
                      const QWidget *widget)
{
    const auto *frame = qstyleoption_cast<const QStyleOptionFrame *>(option);
    if (!frame || !painter || !painter->isActive())
        return false;
    if (base != m_base) {
        clear();
        m_base = base;
        m_fromOption = drawsFromOptionAlone(base);
    }
    if (!m_fromOption)
        return false;
    // Qt's pixmap cache is the GUI thread's.
    if (!QCoreApplication::instance() ||
        QThread::currentThread() != QCoreApplication::instance()->thread())
        return false;

    // Pixels of a raster image, whose background can be read.
    QPaintEngine *engine = painter->paintEngine();
    if (!engine || engine->type() != QPaintEngine::Raster || !engine->paintDevice() ||
        engine->paintDevice()->devType() != QInternal::Image)
        return false;
    const auto &image = *static_cast<const QImage *>(engine->paintDevice());
    if (image.format() != QImage::Format_RGB32 &&
        image.format() != QImage::Format_ARGB32_Premultiplied)
        return false;
    // The pixmap is drawn the usual way, each shape laid over what is there
    // at full strength; a painter that lays them otherwise gets other pixels.
    if (painter->compositionMode() != QPainter::CompositionMode_SourceOver ||
        painter->opacity() != 1.0 || painter->backgroundMode() != Qt::TransparentMode)
        return false;
    const QPen &pen = painter->pen();
    const QBrush &brush = painter->brush();
    if (pen.brush().style() != Qt::SolidPattern || pen.style() == Qt::CustomDashLine ||
        (brush.style() != Qt::NoBrush && brush.style() != Qt::SolidPattern))
        return false;

    // Whole device pixels only: the pixmap is laid at a whole pixel, unscaled,
    // and the style must see the same pixel ratio as when it drew it.
    const qreal ratio = painter->device()->devicePixelRatio();
    const int scale = qRound(ratio);
    const QTransform t = painter->deviceTransform();
    if (scale < 1 || ratio != scale || t.type() > QTransform::TxScale || t.m11() != scale ||
        t.m22() != scale || t.dx() != std::floor(t.dx()) || t.dy() != std::floor(t.dy()) ||
        std::abs(t.dx()) > 1e6 || std::abs(t.dy()) > 1e6)
        return false;
    const QSize size = frame->rect.size();
    if (size.isEmpty() || qint64(size.width()) * size.height() * scale * scale > maxPixels)
        return false;
    const QRect onImage(QPoint(int(t.dx()), int(t.dy())) + frame->rect.topLeft() * scale,
                        size * scale);
    if (!image.rect().contains(onImage))
        return false;
    // A repaint of part of the box has its old pixels under the rest: a
    // pixmap of that would never be seen again.
    const QRegion systemClip = engine->systemClip();
    if ((!systemClip.isEmpty() && !systemClip.contains(onImage)) ||
        (painter->hasClipping() && !painter->clipBoundingRect().contains(frame->rect)))
        return false;

    Key key;
    key.size = size;
    key.scale = scale;
    key.background = hashOf(image, onImage);
    key.format = image.format();
    key.palette = frame->palette.cacheKey();
    key.group = frame->palette.currentColorGroup();
    key.state = int(frame->state);
    key.lineWidth = frame->lineWidth;
    key.midLineWidth = frame->midLineWidth;
    key.features = int(frame->features);
    key.direction = frame->direction;
    key.hints = int(painter->renderHints());
    key.pen = pen.color().rgba64();
    key.penWidth = pen.widthF();
    key.penStyle = int(pen.style()) | int(pen.capStyle()) | int(pen.joinStyle()) |
                   (pen.isCosmetic() ? 0x10000 : 0);
    key.brush = brush.style() == Qt::NoBrush ? 0 : quint64(brush.color().rgba64());
    key.brushStyle = brush.style();

    QPixmap pixmap;
    auto slot = m_slots.find(key);
    if (slot != m_slots.end()) {
        if (slot->direct)
            return false;
        if (QPixmapCache::find(slot->pixmap, &pixmap) &&
            !sameUnder(pixmap.toImage(), image, onImage))
            return false; // another background with the same hash
    }
    if (pixmap.isNull()) {
        if (slot == m_slots.end()) {
            if (m_slots.size() >= maxSlots)
                clear();
            slot = m_slots.insert(key, Slot{});
            if (!solid(frame->palette)) {
                slot->direct = true;
                return false;
            }
        }
        // The panel as the style draws it there, with the painter as it found
        // it, above the pixels it was drawn over.
        QImage drawn(onImage.width(), onImage.height() * 2, image.format());
        for (int y = 0; y < onImage.height(); ++y) {
            const uchar *from =
                image.constScanLine(onImage.top() + y) + onImage.left() * sizeof(QRgb);
            std::memcpy(drawn.scanLine(y), from, size_t(onImage.width()) * sizeof(QRgb));
            std::memcpy(drawn.scanLine(onImage.height() + y), from,
                        size_t(onImage.width()) * sizeof(QRgb));
        }
        drawn.setDevicePixelRatio(scale);
        {
            QPainter p(&drawn);
            p.setRenderHints(p.renderHints(), false);
            p.setRenderHints(painter->renderHints());
            p.setPen(pen);
            p.setBrush(brush);
            p.setFont(painter->font());
            // Fusion draws nothing outside the rectangle; the kept pixels stay so.
            p.setClipRect(QRect(QPoint(0, 0), size));
            QStyleOptionFrame at = *frame;
            at.rect.moveTopLeft(QPoint(0, 0));
            base->drawPrimitive(QStyle::PE_PanelLineEdit, &at, &p, widget);
        }
        // In the image's own format: unasked, Qt makes an opaque one RGB32.
        pixmap = QPixmap::fromImage(std::move(drawn), Qt::NoOpaqueDetection);
        // A pixmap kept in another format (a screen of fewer colours) would
        // not give these pixels back.
        if (pixmap.toImage().format() != image.format()) {
            slot->direct = true;
            return false;
        }
        slot->pixmap = QPixmapCache::insert(pixmap);
    }
    // Copied, not laid over: these are the pixels the style leaves there.
    const QPainter::CompositionMode mode = painter->compositionMode();
    painter->setCompositionMode(QPainter::CompositionMode_Source);
    painter->drawPixmap(QPointF(frame->rect.topLeft()), pixmap,
                        QRectF(QPointF(0, 0), QSizeF(onImage.size())));
    painter->setCompositionMode(mode);
    return true;
}

} // namespace rivek::ui
