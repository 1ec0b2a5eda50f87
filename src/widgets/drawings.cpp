// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#include "widgets/drawings.h"

#include <QCoreApplication>
#include <QHash>
#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

namespace rivek::ui {

namespace {

// Owned by the application, so the renderers go with it.
class Drawings : public QObject
{
public:
    static constexpr const char *name = "drawings";
    explicit Drawings(QObject *parent) : QObject(parent) { setObjectName(QLatin1String(name)); }

    QSvgRenderer *renderer(const QString &path)
    {
        QSvgRenderer *&renderer = m_renderers[path];
        if (!renderer)
            renderer = new QSvgRenderer(path, this);
        return renderer;
    }

private:
    QHash<QString, QSvgRenderer *> m_renderers;
};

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
        drawing(programIconPath)->render(painter, rect);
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

QSvgRenderer *drawing(const QString &path)
{
    if (path.isEmpty() || !qApp)
        return nullptr;
    auto *drawings = static_cast<Drawings *>(
        qApp->findChild<QObject *>(QLatin1String(Drawings::name), Qt::FindDirectChildrenOnly));
    if (!drawings)
        drawings = new Drawings(qApp);
    return drawings->renderer(path);
}

QPixmap drawnPixmap(const QString &path, const QSize &size, qreal devicePixelRatio)
{
    QSvgRenderer *renderer = drawing(path);
    if (!renderer || size.isEmpty())
        return QPixmap();
    QImage image(size * devicePixelRatio, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer->render(&painter, QRectF(QPointF(), QSizeF(image.size())));
    painter.end();
    image.setDevicePixelRatio(devicePixelRatio);
    return QPixmap::fromImage(std::move(image));
}

QIcon programIcon()
{
    return QIcon(new DrawnIconEngine);
}

} // namespace rivek::ui
