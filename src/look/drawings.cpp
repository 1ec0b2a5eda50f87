// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#include "look/drawings.h"

#include <QHash>
#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

namespace rivek::ui {

namespace {

const QString programIconPath = QStringLiteral(":/icons/rivek.svg");

// The sizes X11 window managers are handed for a scalable icon, with every
// window: a 128 px one would make it 87 KB instead of 33 KB, which the
// window manager reads and scales before it shows the window. Desktops that
// show larger icons take them from the icon theme.
const QList<QSize> iconSizes{{16, 16}, {24, 24}, {32, 32}, {48, 48}, {64, 64}};

class DrawnIconEngine : public QIconEngine
{
public:
    void paint(QPainter *painter, const QRect &rect, QIcon::Mode, QIcon::State) override
    {
        QSvgRenderer(programIconPath).render(painter, rect);
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode, QIcon::State) override
    {
        QPixmap &drawn = m_pixmaps[quint64(size.width()) << 32 | quint32(size.height())];
        if (drawn.isNull())
            drawn = drawnPixmap(programIconPath, size);
        return drawn;
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override { return iconSizes; }
    QIconEngine *clone() const override { return new DrawnIconEngine(*this); }
    QString key() const override { return QStringLiteral("RivekDrawnIcon"); }

private:
    QHash<quint64, QPixmap> m_pixmaps;
};

} // namespace

QPixmap drawnPixmap(const QString &path, const QSize &size, qreal devicePixelRatio)
{
    if (path.isEmpty() || size.isEmpty())
        return QPixmap();
    QSvgRenderer renderer(path);
    QImage image(size * devicePixelRatio, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter, QRectF(QPointF(), QSizeF(image.size())));
    painter.end();
    image.setDevicePixelRatio(devicePixelRatio);
    return QPixmap::fromImage(std::move(image));
}

QIcon programIcon()
{
    return QIcon(new DrawnIconEngine);
}

} // namespace rivek::ui
