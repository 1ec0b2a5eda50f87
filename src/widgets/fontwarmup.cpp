// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#include "widgets/fontwarmup.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace rivek::ui {

const char *const warmUpName = "fontWarmUp";

namespace {

// The letters the lesson's texts and answers are written in.
const char16_t lessonLetters[] = u"aábcdeéfghiíjklmnoóöőpqrstuúüűvwxyz"
                                 u"AÁBCDEÉFGHIÍJKLMNOÓÖŐPQRSTUÚÜŰVWXYZ"
                                 u"0123456789 .,:;!?-()\"'+&/";

class FontWarmUp : public QObject
{
public:
    FontWarmUp(QWidget *window, const QList<QFont> &fonts)
        : QObject(QCoreApplication::instance()), m_window(window), m_fonts(fonts)
    {
        setObjectName(QLatin1String(warmUpName));
        window->installEventFilter(this);
        // A window closed before it was ever painted leaves nothing behind.
        connect(window, &QObject::destroyed, this, [this] {
            if (!m_started)
                deleteLater();
        });
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_window && event->type() == QEvent::Paint) {
            m_window->removeEventFilter(this);
            m_started = true;
            m_ratio = m_window->devicePixelRatioF();
            QTimer::singleShot(0, this, [this] { next(); });
        }
        return false;
    }

private:
    void next()
    {
        if (m_fonts.isEmpty()) {
            deleteLater();
            return;
        }
        warm(m_fonts.takeFirst());
        QTimer::singleShot(0, this, [this] { next(); });
    }

    // Laying the letters out loads the face and their advances; drawing them
    // on an opaque image, as a window's is, renders them into the glyph cache
    // that the windows' painting uses.
    void warm(const QFont &font) const
    {
        const QString letters = QString::fromUtf16(lessonLetters);
        const QFontMetricsF metrics(font);
        const QSizeF size(metrics.horizontalAdvance(letters) + 2, metrics.height() + 2);
        QImage image((size * m_ratio).toSize(), QImage::Format_RGB32);
        image.setDevicePixelRatio(m_ratio);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setFont(font);
        painter.drawText(QPointF(1, 1 + metrics.ascent()), letters);
    }

    QPointer<QWidget> m_window;
    QList<QFont> m_fonts;
    qreal m_ratio = 1.0;
    bool m_started = false;
};

} // namespace

void warmUpFontsAfterFirstPaint(QWidget *window, const QList<QFont> &fonts)
{
    if (window && !fonts.isEmpty())
        new FontWarmUp(window, fonts);
}

} // namespace rivek::ui
