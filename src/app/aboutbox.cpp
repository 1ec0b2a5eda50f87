// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#include "app/aboutbox.h"

#include "app/program.h"
#include "controls/accessibility.h"
#include "controls/panel3d.h"
#include "controls/picturebox.h"
#include "controls/picturebutton.h"
#include "frame/feedback.h"
#include "frame/programwindow.h"
#include "frame/services.h"
#include "frame/windowplace.h"
#include "look/designcolours.h"
#include "look/designfont.h"
#include "look/designplace.h"
#include "platform/fixedsize.h"
#include "platform/framemargins.h"
#include "platform/keepontop.h"
#include "shared/placement.h"
#include "shared/texts.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

namespace rivek {

namespace {

using ui::designFont;
namespace designFamily = ui::designFamily;
using ui::place;

constexpr BgrColour grey = 0xC0C0C0;
constexpr BgrColour blackText = 0x000000;

const QString emblemFrames[] = {QStringLiteral(":/about/emblem1.png"),
                                QStringLiteral(":/about/emblem2.png"),
                                QStringLiteral(":/about/emblem3.png")};

QLabel *label(QWidget *parent, const char *name, const QString &text, const QFont &font, int left,
              int top, int width, int height)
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

QString paragraph(const QString &text)
{
    return QString(5, u' ') + text;
}

// A web address as one word: lines may break after a slash, and a word
// joiner after each one keeps the address whole.
QString unbroken(QString address)
{
    return address.replace(u'/', QStringLiteral("/\u2060"));
}

} // namespace

AboutBox::AboutBox(Program &program, QWidget *parent) : QWidget(parent), m_program(program)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("AboutBox"));
    // A title bar without a control box: no system menu, no buttons.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::CustomizeWindowHint);
    setWindowTitle(tr("  About Rivek!"));
    // The design's outer size holds the panel with an even margin; the title
    // bar comes on top of it rather than cutting off the panel's foot.
    ui::keepFixedSize(this, QSize(px(5445 - 30), px(3405 - 30)));
    // The frame a fixed-size box gets is asked for now and is answered while
    // the box is built, not waited for when it is centred.
    m_program.services().frames.askAhead(this);
    ui::setAccessibleRole(this, QAccessible::Dialog);
    setFont(designFont(designFamily::msSansSerif, 12, true));
    ui::setBackground(this, grey);
    setCursor(Qt::WaitCursor);
    build();

    m_handOverTimer.setObjectName(QStringLiteral("HandOverTimer"));
    m_handOverTimer.setInterval(800);
    m_handOverTimer.setSingleShot(true);
    connect(&m_handOverTimer, &QTimer::timeout, this, &AboutBox::replaceByMenu);
    m_emblemTimer.setObjectName(QStringLiteral("EmblemTimer"));
    m_emblemTimer.setInterval(700);
    connect(&m_emblemTimer, &QTimer::timeout, this, &AboutBox::advanceEmblem);
    m_handOverTimer.start();
    m_emblemTimer.start();

    // Load.
    ui::centreOnScreen(this, m_program.services().frames);
    ui::setTopmost(this, true);
    m_emblem->setPicture(m_emblemFrames[0]->picture());
    show();
    if (!m_program.aboutBoxClosedOnce()) {
        setCursor(Qt::WaitCursor);
        m_ok->hide();
        // Shown, the box would hand the focus to the notebook, its one tab
        // stop, and the focus ring would cover the picture: the box keeps
        // the focus itself, and Tab still reaches the notebook.
        setFocusPolicy(Qt::ClickFocus);
        setFocus(Qt::OtherFocusReason);
    } else {
        unsetCursor();
        m_ok->show();
        m_handOverTimer.stop();
    }
}

void AboutBox::build()
{
    auto *outerPanel = new ui::Panel3D(this);
    outerPanel->setObjectName(QStringLiteral("OuterPanel"));
    ui::setBackground(outerPanel, grey);
    place(outerPanel, 120, 120, 5175, 3135);

    auto *titlePanel = new ui::Panel3D(outerPanel);
    titlePanel->setObjectName(QStringLiteral("TitlePanel"));
    titlePanel->setCaption(QStringLiteral("R I V E K !"));
    titlePanel->setFont(designFont(designFamily::timesNewRoman, 18, true));
    ui::setForeground(titlePanel, blackText);
    ui::setBackground(titlePanel, grey);
    place(titlePanel, 1200, 480, 2655, 495);

    // Widened about its centre by a few pixels: the substitute serif sets
    // "Hungarian as a foreign language)" just wider than the design's 3135.
    QLabel *subtitle = label(outerPanel, "Subtitle",
                             tr("(Magyar mint idegen nyelv     Hungarian as a foreign language)"),
                             designFont(designFamily::timesNewRoman, 12), 1020, 960, 3255, 615);
    subtitle->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    subtitle->setWordWrap(true);
    label(outerPanel, "CourseBook", tr("Based on a course book of Hungarian for foreigners"),
          designFont(designFamily::timesNewRoman, 9, false, true), 360, 1680, 3975, 255);
    label(outerPanel, "Authors", tr("The Rivek! authors\nExample City, 2026"),
          designFont(designFamily::timesNewRoman, 9), 360, 2040, 1455, 615);

    m_emblem = picture(outerPanel, "Emblem", QString(), 4560, 120, 495, 495);
    m_emblem->setAccessibleName(tr("Rivek! emblem"));
    label(outerPanel, "MoreInformation", tr("For more information click here:"),
          designFont(designFamily::timesNewRoman, 9.75, false, true), 1920, 2760, 2775, 255);
    m_notebook = new ui::PictureButton(outerPanel);
    m_notebook->setObjectName(QStringLiteral("Notebook"));
    m_notebook->setPicture(QStringLiteral(":/about/notebook.png"));
    m_notebook->setAccessibleName(tr("More information"));
    place(m_notebook, 4680, 2640, 360, 360);
    connect(m_notebook, &QAbstractButton::clicked, this, [this] {
        if (acceptsInput())
            showInformation();
    });

    // OK lies over the panel, not in it.
    m_ok = new QPushButton(tr("&OK"), this);
    m_ok->setObjectName(QStringLiteral("Ok"));
    m_ok->setFont(designFont(designFamily::msSansSerif, 9.75, true));
    ui::setBackground(m_ok, grey);
    place(m_ok, 360, 2760, 855, 375);
    m_ok->hide();
    m_ok->raise();
    connect(m_ok, &QPushButton::clicked, this, [this] {
        if (acceptsInput())
            close();
    });

    const char *names[] = {"EmblemFrame1", "EmblemFrame2", "EmblemFrame3"};
    for (std::size_t i = 0; i < m_emblemFrames.size(); ++i) {
        m_emblemFrames[i] = picture(this, names[i], emblemFrames[i],
                                    240 + 720 * static_cast<int>(i), 3000, 615, 495);
        m_emblemFrames[i]->hide();
    }
}

void AboutBox::advanceEmblem()
{
    // By which frame's picture it shows, not by what it looks like.
    const QString shown = m_emblem->picture();
    for (std::size_t i = 0; i < m_emblemFrames.size(); ++i) {
        if (shown == m_emblemFrames[i]->picture()) {
            m_emblem->setPicture(m_emblemFrames[(i + 1) % m_emblemFrames.size()]->picture());
            return;
        }
    }
}

void AboutBox::replaceByMenu()
{
    // Closing the box under its own message box would pull the message's
    // parent away; the menu comes as soon as the message is closed.
    if (m_informing) {
        m_menuDue = true;
        return;
    }
    m_program.showMainMenu();
    close();
}

void AboutBox::showInformation()
{
    // One message at a time: a screen reader can press the notebook again
    // under it, where a click cannot.
    if (m_informing)
        return;
    const QString text =
        paragraph(tr(
            "Rivek! is the first (trial) version of one part of a larger multimedia package for "
            "learners of Hungarian. The package is being developed on the basis of a course book "
            "of Hungarian for foreigners, written by two teachers of the language and published by "
            "Example Press (2024-2026).")) +
        lineBreak + lineBreak +
        paragraph(tr("Rivek! is freeware: you can download it from %1, and you may "
                     "copy it and pass it on freely, provided that you do not change "
                     "it and charge nothing for it. It is an ordinary desktop "
                     "application and needs nothing else to run.")
                      .arg(unbroken(QStringLiteral("https://rivek.example.org")))) +
        lineBreak + lineBreak +
        paragraph(tr("If you have remarks or suggestions, or simply want to let us "
                     "know that you use Rivek!, please write to us:")) +
        lineBreak + QString(49, u' ') + QStringLiteral("rivek@example.org");
    m_informing = true;
    const QPointer<AboutBox> self(this);
    m_program.services().feedback.message(this, MessageIcon::Information, tr("About Rivek!"), text);
    if (!self)
        return; // deleted under its own message after all
    m_informing = false;
    if (m_menuDue)
        replaceByMenu();
}

bool AboutBox::acceptsInput() const
{
    return !m_informing && !ui::isBlockedByModal(this);
}

void AboutBox::waitForOk()
{
    m_handOverTimer.stop();
    unsetCursor();
    m_ok->setEnabled(true);
    m_ok->setVisible(true);
    // Enter closes the box, as OK is the one way out.
    m_ok->setFocus();
}

void AboutBox::keyPressEvent(QKeyEvent *event)
{
    if (!ui::pressFocusedButton(this, event))
        QWidget::keyPressEvent(event);
}

void AboutBox::closeEvent(QCloseEvent *event)
{
    // There is no close button: the window manager's close (Alt+F4) is not
    // one of the ways out. OK and the start-up timer close it.
    if (event->spontaneous()) {
        event->ignore();
        return;
    }
    m_program.aboutBoxClosed();
    QWidget::closeEvent(event);
}

} // namespace rivek
