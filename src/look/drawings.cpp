// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#include "look/drawings.h"

#include <QFile>
#include <QHash>
#include <QIconEngine>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QPixmapCache>

#include <array>

namespace rivek::ui {

namespace {

// How the renderings at 1x, 1.5x, 2x and 3x are marked in their file names.
constexpr std::array<QLatin1StringView, 4> renderingMarks{
    QLatin1StringView(""), QLatin1StringView("@1.5x"), QLatin1StringView("@2x"),
    QLatin1StringView("@3x")};

// Read as PNG by name: finding the format out would load every image-format
// plug-in to ask it.
struct PngReader : QImageReader
{
    explicit PngReader(const QString &path) : QImageReader(path, "png")
    {
        setAutoDetectImageFormat(false);
    }
};

QSize pngSize(const QString &path)
{
    return QFile::exists(path) ? PngReader(path).size() : QSize();
}

QString renderingPath(const QString &path, const QString &mark)
{
    const qsizetype dot = path.lastIndexOf(u'.');
    return QString(path).insert(dot < 0 ? path.size() : dot, mark);
}

// The rendering made for the pixels asked for; where none is, the largest,
// scaled down to them: scaling down averages its pixels, much as drawing the
// SVG at that size would, where a small step from a near size blurs lines.
QImage readPicture(const QString &path, const QSize &pixels)
{
    const QString made = renderingFor(path, pixels);
    if (!made.isEmpty())
        return PngReader(made).read();
    // The renderings grow with their scale: the largest is the last there,
    // found without reading any.
    QString largest;
    for (const QLatin1StringView mark : renderingMarks) {
        const QString candidate = renderingPath(path, mark);
        if (QFile::exists(candidate))
            largest = candidate;
    }
    if (largest.isEmpty())
        return {};
    QImage image = PngReader(largest).read();
    if (!image.isNull())
        image = image.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return image;
}

// The sizes of the icon theme's PNGs, :/icons/rivek-SIZE.png, smallest first.
constexpr std::array<int, 8> themeSizes{16, 22, 24, 32, 48, 64, 128, 256};

// The sizes X11 window managers are handed with every window: a 128 px one
// would make it 87 KB instead of 33 KB, which the window manager reads and
// scales before it shows the window. Desktops that show larger icons take
// them from the icon theme.
const QList<QSize> iconSizes{{16, 16}, {24, 24}, {32, 32}, {48, 48}, {64, 64}};

QPixmap themeIcon(const QSize &size)
{
    const int wanted = qMax(size.width(), size.height());
    int chosen = themeSizes.back();
    for (const int available : themeSizes) {
        if (available >= wanted) {
            chosen = available;
            break;
        }
    }
    QImage image = PngReader(QStringLiteral(":/icons/rivek-%1.png").arg(chosen)).read();
    if (!image.isNull() && image.size() != size)
        image = image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return QPixmap::fromImage(std::move(image));
}

class ProgramIconEngine : public QIconEngine
{
public:
    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal ratio = painter->device()->devicePixelRatio();
        QPixmap drawn = pixmap((QSizeF(rect.size()) * ratio).toSize(), mode, state);
        painter->drawPixmap(rect, drawn);
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode, QIcon::State) override
    {
        QPixmap &drawn = m_pixmaps[quint64(size.width()) << 32 | quint32(size.height())];
        if (drawn.isNull() && !size.isEmpty())
            drawn = themeIcon(size);
        return drawn;
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override { return iconSizes; }
    QIconEngine *clone() const override { return new ProgramIconEngine(*this); }
    QString key() const override { return QStringLiteral("RivekProgramIcon"); }

private:
    QHash<quint64, QPixmap> m_pixmaps;
};

} // namespace

QSize pictureSize(const QString &path)
{
    if (path.isEmpty())
        return {};
    const QSize own = pngSize(path);
    return own.isValid() ? own : QSize();
}

QString renderingFor(const QString &path, const QSize &pixels)
{
    const QString shown =
        renderingPath(path, QStringLiteral("-%1x%2").arg(pixels.width()).arg(pixels.height()));
    if (QFile::exists(shown))
        return shown;
    for (const QLatin1StringView mark : renderingMarks) {
        const QString candidate = renderingPath(path, mark);
        if (pngSize(candidate) == pixels)
            return candidate;
    }
    return {};
}

QPixmap picturePixmap(const QString &path, const QSize &size, qreal devicePixelRatio)
{
    if (path.isEmpty() || size.isEmpty())
        return {};
    const QSize pixels = (QSizeF(size) * devicePixelRatio).toSize();
    const QString key = QStringLiteral("rivek:%1:%2x%3:%4")
                            .arg(path)
                            .arg(pixels.width())
                            .arg(pixels.height())
                            .arg(devicePixelRatio);
    QPixmap drawn;
    if (QPixmapCache::find(key, &drawn))
        return drawn;
    drawn = QPixmap::fromImage(readPicture(path, pixels));
    drawn.setDevicePixelRatio(devicePixelRatio);
    QPixmapCache::insert(key, drawn);
    return drawn;
}

QIcon programIcon()
{
    return QIcon(new ProgramIconEngine);
}

} // namespace rivek::ui
