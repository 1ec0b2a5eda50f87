// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#include "frame/desktopfeedback.h"

#include "look/drawings.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QIcon>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

namespace rivek::ui {

namespace {

// The runs of a text with CR LF as they stand once each is one line feed.
HungarianRuns runsInShownText(const QString &text, const HungarianRuns &hungarian)
{
    const auto shown = [&text](int offset) {
        return offset - int(QStringView(text).left(offset).count(QStringLiteral("\r\n")));
    };
    HungarianRuns runs;
    for (const auto &[start, end] : hungarian)
        runs.emplace_back(shown(start), shown(end));
    return runs;
}

} // namespace

int titleBarWidth(const QString &title, const QFont &font)
{
    // Window managers draw the title in bold, often a size larger than the
    // text, beside an icon and up to three buttons.
    QFont bold = font;
    bold.setBold(true);
    bold.setPointSizeF(font.pointSizeF() * 1.25);
    const QFontMetrics metrics(bold);
    return metrics.horizontalAdvance(title) + 6 * metrics.height();
}

QMessageBox *makeMessageBox(QWidget *parent, MessageIcon icon, const QString &title,
                            const QString &text, const HungarianRuns &hungarian)
{
    QMessageBox::Icon boxIcon = QMessageBox::NoIcon;
    if (icon == MessageIcon::Information)
        boxIcon = QMessageBox::Information;
    else if (icon == MessageIcon::Exclamation)
        boxIcon = QMessageBox::Warning;
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    auto *box = new QMessageBox(boxIcon, title, shown, QMessageBox::Ok, parent);
    box->setTextFormat(Qt::PlainText);
    // Its Hungarian words are read as Hungarian by a screen reader that
    // honours the language; the label's name stays its text.
    if (auto *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
        label && !hungarian.empty()) {
        setHungarianRuns(label, runsInShownText(text, hungarian));
        // The label may have been read as plain text already, as its text
        // was set: read it afresh, before the box is shown.
        if (QAccessibleInterface *read = QAccessible::queryAccessibleInterface(label))
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(read));
    }
    // Named as a screen reader names its window, where that is shorter
    // than the caption: said before the box's text, every time.
    if (const QWidget *window = parent ? parent->window() : nullptr;
        window && window->windowTitle() == title && !window->accessibleName().isEmpty())
        box->setAccessibleName(window->accessibleName());
    // Pictures rendered for the screen's scale stay sharp, where the style's
    // bitmaps blur.
    const QString drawn =
        icon == MessageIcon::Information   ? QStringLiteral(":/icons/information.png")
        : icon == MessageIcon::Exclamation ? QStringLiteral(":/icons/exclamation.png")
                                           : QString();
    if (!drawn.isEmpty())
        box->setIconPixmap(picturePixmap(drawn, QSize(32, 32), box->devicePixelRatio()));
    if (auto *iconLabel = box->findChild<QLabel *>(QStringLiteral("qt_msgboxex_icon_label")))
        iconLabel->setAccessibleName(
            icon == MessageIcon::Exclamation
                ? QCoreApplication::translate("rivek::Texts", "Warning")
                : QCoreApplication::translate("rivek::Texts", "Information"));
    box->button(QMessageBox::Ok)->setIcon(QIcon());
    // A box narrower than its title has the title cut by the window manager;
    // a short text under a long caption widens the box.
    if (auto *grid = qobject_cast<QGridLayout *>(box->layout()))
        grid->addItem(new QSpacerItem(titleBarWidth(title, box->font()), 0, QSizePolicy::Fixed,
                                      QSizePolicy::Fixed),
                      grid->rowCount(), 0, 1, grid->columnCount());
    return box;
}

void DesktopFeedback::message(QWidget *parent, MessageIcon icon, const QString &title,
                              const QString &text, const HungarianRuns &hungarian)
{
    // On the heap: should the box go with its parent after all, exec()
    // returns and nothing is freed twice.
    QPointer<QMessageBox> box = makeMessageBox(parent, icon, title, text, hungarian);
    box->exec();
    delete box.data();
}

void DesktopFeedback::beep()
{
    m_sound.ring();
}

} // namespace rivek::ui
