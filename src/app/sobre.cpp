// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#include "app/sobre.h"

#include "app/ontop.h"
#include "app/panel3d.h"
#include "app/picturebox.h"
#include "app/ui.h"
#include "app/windows.h"
#include "shared/globals.h"
#include "shared/placement.h"

#include <QCloseEvent>
#include <QIcon>
#include <QLabel>
#include <QPushButton>

namespace rivek {

namespace {

using ui::designFont;
using ui::place;

const QString times = QStringLiteral("Times New Roman");
constexpr BgrColour grey = 0xC0C0C0;
constexpr BgrColour blackText = 0x000000;

const QString emblemFrames[] = {QStringLiteral(":/about/emblem1.svg"),
                                QStringLiteral(":/about/emblem2.svg"),
                                QStringLiteral(":/about/emblem3.svg")};

QLabel *label(QWidget *parent, const char *name, const QString &text, const QFont &font,
              int left, int top, int width, int height)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setFont(font);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    ui::setForeground(l, blackText);
    place(l, left, top, width, height);
    return l;
}

ui::PictureBox *picture(QWidget *parent, const char *name, const QString &path, int left, int top,
                        int width, int height)
{
    auto *image = new ui::PictureBox(parent);
    image->setObjectName(QString::fromLatin1(name));
    image->setStretch(true);
    image->setPicture(path);
    place(image, left, top, width, height);
    return image;
}

QString paragraph(const QString &text) { return QString(5, u' ') + text; }

} // namespace

sobre::sobre(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("sobre"));
    // A title bar without a control box: no system menu, no buttons.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::CustomizeWindowHint);
    setWindowTitle(QStringLiteral("  About Rivek!"));
    setWindowIcon(QIcon(QStringLiteral(":/icons/rivek.svg")));
    setFont(designFont(QStringLiteral("MS Sans Serif"), 12, true));
    ui::setBackground(this, grey);
    setCursor(Qt::WaitCursor);
    build();

    m_timer1.setObjectName(QStringLiteral("Timer1"));
    m_timer1.setInterval(800);
    m_timer1.setSingleShot(true);
    connect(&m_timer1, &QTimer::timeout, this, &sobre::replaceByMenu);
    m_timer2.setObjectName(QStringLiteral("Timer2"));
    m_timer2.setInterval(700);
    connect(&m_timer2, &QTimer::timeout, this, &sobre::advanceEmblem);
    m_timer1.start();
    m_timer2.start();

    // Load.
    ui::centreform(this);
    ui::setTopmost(this, true);
    m_image1->setPicture(m_frames[0]->picture());
    show();
    if (splashdone == 0) {
        setCursor(Qt::WaitCursor);
        m_command1->hide();
    } else {
        unsetCursor();
        m_command1->show();
        m_timer1.stop();
    }
}

sobre::~sobre() { splashdone = 1; }

void sobre::build()
{
    // The design's outer size holds the panel with an even margin; the title
    // bar comes on top of it rather than cutting off the panel's foot.
    setFixedSize(px(5445 - 30), px(3405 - 30));

    auto *panel1 = new ui::Panel3D(this);
    panel1->setObjectName(QStringLiteral("SSPanel1"));
    ui::setBackground(panel1, grey);
    place(panel1, 120, 120, 5175, 3135);

    auto *panel2 = new ui::Panel3D(panel1);
    panel2->setObjectName(QStringLiteral("SSPanel2"));
    panel2->setCaption(QStringLiteral("R I V E K !"));
    panel2->setFont(designFont(times, 18, true));
    ui::setForeground(panel2, blackText);
    ui::setBackground(panel2, grey);
    place(panel2, 1200, 480, 2655, 495);

    // Widened about its centre by a few pixels: the substitute serif sets
    // "Hungarian as a foreign language)" just wider than the design's 3135.
    QLabel *label5 =
        label(panel1, "Label5",
              QStringLiteral("(Magyar mint idegen nyelv     Hungarian as a foreign language)"),
              designFont(times, 12), 1020, 960, 3255, 615);
    label5->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label5->setWordWrap(true);
    label(panel1, "Label1", QStringLiteral("Based on a course book of Hungarian for foreigners"),
          designFont(times, 9, false, true), 360, 1680, 3975, 255);
    label(panel1, "Label4", QStringLiteral("The Rivek! authors\nExample City, 2026"),
          designFont(times, 9), 360, 2040, 1455, 615);

    m_image1 = picture(panel1, "Image1", QString(), 4560, 120, 495, 495);
    label(panel1, "Label6", QStringLiteral("For more information click here:"),
          designFont(times, 9.75, false, true), 1920, 2760, 2775, 255);
    ui::PictureBox *image2 =
        picture(panel1, "Image2", QStringLiteral(":/about/notebook.svg"), 4680, 2640, 360, 360);
    image2->setAccessibleName(QStringLiteral("More information"));
    connect(image2, &ui::PictureBox::clicked, this, &sobre::showInformation);

    // OK lies over the panel, not in it.
    m_command1 = new QPushButton(QStringLiteral("&OK"), this);
    m_command1->setObjectName(QStringLiteral("Command1"));
    m_command1->setFont(designFont(QStringLiteral("MS Sans Serif"), 9.75, true));
    ui::setBackground(m_command1, grey);
    place(m_command1, 360, 2760, 855, 375);
    m_command1->hide();
    m_command1->raise();
    connect(m_command1, &QPushButton::clicked, this, &QWidget::close);

    const char *names[] = {"Image3", "Image4", "Image5"};
    for (std::size_t i = 0; i < m_frames.size(); ++i) {
        m_frames[i] = picture(this, names[i], emblemFrames[i], 240 + 720 * static_cast<int>(i),
                              3000, 615, 495);
        m_frames[i]->hide();
    }
}

void sobre::advanceEmblem()
{
    // By which frame's picture it shows, not by what it looks like.
    const QString shown = m_image1->picture();
    for (std::size_t i = 0; i < m_frames.size(); ++i) {
        if (shown == m_frames[i]->picture()) {
            m_image1->setPicture(m_frames[(i + 1) % m_frames.size()]->picture());
            return;
        }
    }
}

void sobre::replaceByMenu()
{
    // Closing the box under its own message box would pull the message's
    // parent away; the menu comes as soon as the message is closed.
    if (m_informing) {
        m_menuDue = true;
        return;
    }
    windows::showAlap();
    close();
}

void sobre::showInformation()
{
    // The box may be clicked before the main menu has built crlf.
    const QString lineBreak = QStringLiteral("\r\n");
    const QString text =
        paragraph(QStringLiteral(
            "Rivek! is the first (trial) version of one part of a larger multimedia package for "
            "learners of Hungarian. The package is being developed on the basis of a course book "
            "of Hungarian for foreigners, written by two teachers of the language and published by "
            "Example Press (2024-2026)."))
        + lineBreak + lineBreak
        + paragraph(QStringLiteral(
            "Rivek! is freeware: you can download it from https://rivek.example.org, and you may "
            "copy it and pass it on freely, provided that you do not change it and charge nothing "
            "for it. It is an ordinary desktop application and needs nothing else to run."))
        + lineBreak + lineBreak
        + paragraph(QStringLiteral("If you have remarks or suggestions, or simply want to let us "
                                   "know that you use Rivek!, please write to us:"))
        + lineBreak + QString(49, u' ') + QStringLiteral("rivek@example.org");
    m_informing = true;
    ui::message(this, MessageIcon::Information, QStringLiteral("About Rivek!"), text);
    m_informing = false;
    if (m_menuDue)
        replaceByMenu();
}

void sobre::closeEvent(QCloseEvent *event)
{
    // There is no close button: the window manager's close (Alt+F4) is not
    // one of the ways out. OK and the start-up timer close it.
    if (event->spontaneous()) {
        event->ignore();
        return;
    }
    splashdone = 1;
    QWidget::closeEvent(event);
}

} // namespace rivek
