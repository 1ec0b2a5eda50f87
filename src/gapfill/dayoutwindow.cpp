// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#include "gapfill/dayoutwindow.h"

#include "gapfill/dayoutstory.h"
#include "controls/accessibility.h"
#include "controls/picturebox.h"
#include "controls/picturebutton.h"
#include "look/designcolours.h"
#include "look/designplace.h"

namespace rivek {

namespace {

// The frame as in exercise 4 but for the heading and the buttons.
const ui::FrameLayout frameLayout = storyFrame(4440, {{{"GoTo1", "&1", 6240, 0, true},
                                                       {"GoTo2a", "2&a", 6840, 0, true},
                                                       {"GoTo2b", "2&b", 7440, 0, false},
                                                       {"GoTo3", "&3", 8040, 0, false},
                                                       {"GoTo4", "&4", 8640, 0, true}}});

// Corners in twips, in drawing order. Neighbours differ in one coordinate only, which keeps each
// line level or upright; moving a corner means moving a neighbour with it. The outline steps in at
// the top left (left of 3000, above 1800) and at the bottom right (right of 7680, below 4800).
constexpr std::array<Corner, 8> lines{{
    {3000, 600},
    {9120, 600},
    {9120, 4800},
    {7680, 4800},
    {7680, 5280},
    {0, 5280},
    {0, 1800},
    {3000, 1800},
}};

const StoryWindowLayout storyLayout{7800, 2775, 615, 120, 1320, 720, 1320, 2175, lines};

ui::PictureBox *picture(QWidget *parent, const char *name, const QString &accessible)
{
    auto *box = new ui::PictureBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setAccessibleName(accessible);
    box->setStretch(true);
    return box;
}

ui::PictureButton *arrow(QWidget *parent, const char *name, const QString &path,
                         const QString &accessible)
{
    auto *button = new ui::PictureButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setAccessibleName(accessible);
    button->setPicture(path);
    return button;
}

} // namespace

// The strip can only be built in this body: the arrow members get their nullptr after the base
// constructor has run, so anything stored in them earlier would be lost. It comes before
// finishStoryLoad, so that the load ends with the frames and arrows in place.
DayOutWindow::DayOutWindow(ui::ExerciseNavigator &navigator, QWidget *parent)
    : StoryWindow(frameLayout, storyLayout, std::make_unique<DayOutStory>(), navigator, parent)
{
    buildStrip();
    finishStoryLoad();
}

// The cast is not checked at run time. It holds because the constructor hands the base a
// DayOutStory and nothing else.
DayOutStory &DayOutWindow::dayout()
{
    return static_cast<DayOutStory &>(story());
}

// The three pictures stand side by side from 600 twips down: 3720 to 5175, 5280 to 6750 and 6840
// to 8295, with an arrow on either side. The widgets belong to their Qt parents, so the local
// pointers need no deleting.
void DayOutWindow::buildStrip()
{
    QWidget *c = client();
    auto *previous = picture(c, "PreviousPicture", QStringLiteral("Previous picture"));
    previous->setBorder(true);
    ui::place(previous, 3720, 600, 1455, 1305);

    auto *currentFrame = new QFrame(c);
    currentFrame->setObjectName(QStringLiteral("CurrentFrame"));
    currentFrame->setFrameShape(QFrame::Box);
    ui::setBackground(currentFrame, 0xFFFFFF);
    // Only a border round the picture it holds: nothing of its own to announce.
    ui::setAccessibleRole(currentFrame, QAccessible::Client);
    ui::place(currentFrame, 5280, 600, 1470, 1335);
    // A child of the frame, so its place counts from the frame's corner, not the client's.
    auto *current = picture(currentFrame, "CurrentPicture", QStringLiteral("Picture"));
    ui::place(current, 0, 0, 1455, 1335);

    auto *following = picture(c, "NextPicture", QStringLiteral("Next picture"));
    following->setBorder(true);
    ui::place(following, 6840, 600, 1455, 1305);

    m_backArrow = arrow(c, "Back", QStringLiteral(":/story/arrowleft.svg"),
                        QStringLiteral("Show the previous picture"));
    ui::place(m_backArrow, 3120, 960, 480, 480);
    m_onArrow = arrow(c, "On", QStringLiteral(":/story/arrowright.svg"),
                      QStringLiteral("Show the next picture"));
    ui::place(m_onArrow, 8400, 840, 480, 480);

    connect(m_backArrow, &QAbstractButton::clicked, this,
            guarded([this] { dayout().strip().stepBack(*this); }));
    connect(m_onArrow, &QAbstractButton::clicked, this,
            guarded([this] { dayout().strip().stepOn(*this); }));

    // All three are of one type, so a swapped pair would still compile: the order is previous,
    // current, next.
    setStripFrames(previous, current, following);
}

} // namespace rivek
