// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#include "look/programstyle.h"

#include <QApplication>
#include <QIconEngine>
#include <QMessageBox>
#include <QPainter>
#include <QPointer>
#include <QStyleFactory>
#include <QStyleOptionComboBox>

namespace rivek::ui {

namespace {

// Stands for a standard icon of a style and asks the style for it only
// when it is first drawn or measured.
class StandardIconOnDemand : public QIconEngine
{
public:
    StandardIconOnDemand(const QStyle *style, QStyle::StandardPixmap which)
        : m_style(style), m_which(which)
    {
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override
    {
        return icon().pixmap(size, scale, mode, state);
    }
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return icon().availableSizes(mode, state);
    }
    QIconEngine *clone() const override { return new StandardIconOnDemand(*this); }
    QString key() const override { return QStringLiteral("RivekStandardIconOnDemand"); }

private:
    const QIcon &icon()
    {
        if (!m_read) {
            m_read = true;
            const QStyle *style = m_style ? m_style.data() : QApplication::style();
            if (auto *program = qobject_cast<const ProgramStyle *>(style))
                style = program->baseStyle();
            m_icon = style->standardIcon(m_which);
        }
        return m_icon;
    }

    QPointer<const QStyle> m_style;
    QStyle::StandardPixmap m_which;
    QIcon m_icon;
    bool m_read = false;
};

// The icons a message box asks for as it is made: its sign and its OK
// button's.
bool isMessageBoxIcon(QStyle::StandardPixmap which)
{
    switch (which) {
    case QStyle::SP_MessageBoxInformation:
    case QStyle::SP_MessageBoxWarning:
    case QStyle::SP_MessageBoxCritical:
    case QStyle::SP_MessageBoxQuestion:
    case QStyle::SP_DialogOkButton:
        return true;
    default:
        return false;
    }
}

bool insideMessageBox(const QWidget *widget)
{
    for (; widget; widget = widget->parentWidget()) {
        if (qobject_cast<const QMessageBox *>(widget))
            return true;
    }
    return false;
}

} // namespace

ProgramStyle::ProgramStyle(QStyle *style) : QProxyStyle(style) {}

QIcon ProgramStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption *option,
                                 const QWidget *widget) const
{
    if (standardIcon == SP_ToolBarHorizontalExtensionButton && !option)
        return QIcon(new StandardIconOnDemand(baseStyle(), standardIcon));
    // The program's message boxes show pictures of their own in place of
    // these, and looking them up in the desktop's icon theme was most of
    // what a box cost.
    if (isMessageBoxIcon(standardIcon) && insideMessageBox(widget))
        return {};
    return QProxyStyle::standardIcon(standardIcon, option, widget);
}

void ProgramStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex *option,
                                      QPainter *painter, const QWidget *widget) const
{
    QProxyStyle::drawComplexControl(control, option, painter, widget);
    // The face beside the arrow, over the style's gradient; the label is
    // drawn on it afterwards.
    const auto *list = qstyleoption_cast<const QStyleOptionComboBox *>(option);
    if (control == CC_ComboBox && list && !list->editable) {
        const QRect face = subControlRect(CC_ComboBox, list, SC_ComboBoxEditField, widget);
        painter->fillRect(face, list->palette.button());
    }
}

int ProgramStyle::styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                            QStyleHintReturn *returnData) const
{
#ifdef Q_OS_WIN
    // A Linux desktop has icons on a message box's buttons, and a button
    // keeps the icon's height even where the box takes the icon away (as
    // ours do): without it, a box is 2 px lower than there.
    if (hint == SH_DialogButtonBox_ButtonsHaveIcons)
        return 1;
#endif
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

void useProgramStyle()
{
    if (qobject_cast<ProgramStyle *>(QApplication::style()))
        return;
#ifdef Q_OS_WIN
    // Windows' own styles draw buttons and list boxes from the system's
    // theme, over the design's colours (the subject box's green): Fusion,
    // as on Linux, draws them from the palette.
    // Its colours too, which a Linux desktop without a theme of its own
    // gives: Windows' (Wine's greyed text, window face and highlight) would
    // make the same window look otherwise than there.
    if (QStyle *fusion = QStyleFactory::create(QStringLiteral("Fusion"))) {
        QApplication::setStyle(new ProgramStyle(fusion));
        QApplication::setPalette(fusion->standardPalette());
        return;
    }
#endif
    QApplication::setStyle(new ProgramStyle(QApplication::style()));
}

} // namespace rivek::ui
