// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#include "exercises/dayoutwindow.h"

#include "controls/accessibility.h"
#include "controls/picturebox.h"
#include "controls/picturebutton.h"
#include "gapfill/dayoutstory.h"
#include "look/designcolours.h"
#include "look/designplace.h"
#include "shared/texts.h"

#include <utility>

namespace rivek {

namespace {

// The frame as in exercise 4 but for the heading and the buttons.
const ui::FrameLayout frameLayout = storyFrame(
    4440, {{{.name = "GoTo1", .caption = "&1", .left = 6240, .top = 0, .enabled = true},
            {.name = "GoTo2a", .caption = "2&a", .left = 6840, .top = 0, .enabled = true},
            {.name = "GoTo2b", .caption = "2&b", .left = 7440, .top = 0, .enabled = false},
            {.name = "GoTo3", .caption = "&3", .left = 8040, .top = 0, .enabled = false},
            {.name = "GoTo4", .caption = "&4", .left = 8640, .top = 0, .enabled = true}}});

// Corners in order round the outline, with two notches: the top left, down to 1800 and across to
// 3000, stays clear for the heading and the subjects, and the bottom right, from 7680 and below
// 4800, for Next.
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

// These places must fit the notches in the outline above: the subjects end at 720 + 2175 = 2895,
// short of the edge at 3000, and Next starts at 7800, past the edge at 7680.
const StoryWindowLayout storyLayout{
    .nextLeft = 7800,
    .headingWidth = 2775,
    .headingHeight = 615,
    .subjectLabelLeft = 120,
    .subjectLabelTop = 1320,
    .subjectsLeft = 720,
    .subjectsTop = 1320,
    .subjectsWidth = 2175,
    .lines = lines,
};

// What a frame is called before what it shows, and when it shows nothing.
constexpr std::array<std::pair<const char *, const char *>, 3> frameNames{{
    {QT_TRANSLATE_NOOP("rivek::DayOutWindow", "Previous picture: %1"),
     QT_TRANSLATE_NOOP("rivek::DayOutWindow", "No previous picture")},
    {"%1", QT_TRANSLATE_NOOP("rivek::DayOutWindow", "No picture")},
    {QT_TRANSLATE_NOOP("rivek::DayOutWindow", "Next picture: %1"),
     QT_TRANSLATE_NOOP("rivek::DayOutWindow", "No next picture")},
}};

// A frame of the strip, owned by its parent. The accessible name given here lasts only until
// drawStrip writes one that tells what the frame shows.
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

DayOutWindow::DayOutWindow(ui::ExerciseNavigator &navigator, QWidget *parent)
    : StoryWindow(frameLayout, storyLayout, std::make_unique<DayOutStory>(), navigator, parent)
{
    // The strip comes first: m_frames holds null pointers until buildStrip fills it, and drawStrip
    // uses each of them without a check.
    buildStrip();
    finishStoryLoad();
}

void DayOutWindow::buildStrip()
{
    QWidget *c = client();
    auto *previous = picture(c, "PreviousPicture", tr("Previous picture"));
    previous->setBorder(true);
    ui::place(previous, 3720, 600, 1455, 1305);

    auto *currentFrame = new QFrame(c);
    currentFrame->setObjectName(QStringLiteral("CurrentFrame"));
    currentFrame->setFrameShape(QFrame::Box);
    ui::setBackground(currentFrame, 0xFFFFFF);
    // Only a border round the picture it holds: nothing of its own to announce.
    ui::setAccessibleRole(currentFrame, QAccessible::Client);
    ui::place(currentFrame, 5280, 600, 1470, 1335);
    // A child of the frame, not of the client area, so its place counts from the frame's own
    // corner. It gets no border of its own, unlike its two neighbours, as the frame round it draws
    // one.
    auto *current = picture(currentFrame, "CurrentPicture", tr("Picture"));
    ui::place(current, 0, 0, 1455, 1335);

    auto *following = picture(c, "NextPicture", tr("Next picture"));
    following->setBorder(true);
    ui::place(following, 6840, 600, 1455, 1305);

    m_backArrow =
        arrow(c, "Back", QStringLiteral(":/story/arrowleft.png"), tr("Show the previous picture"));
    ui::place(m_backArrow, 3120, 960, 480, 480);
    m_onArrow =
        arrow(c, "On", QStringLiteral(":/story/arrowright.png"), tr("Show the next picture"));
    ui::place(m_onArrow, 8400, 840, 480, 480);

    // The step comes before the announcement, which reads the name drawStrip last wrote.
    // stripMoved is connected directly, within one thread, so a redraw is finished by the time its
    // emit returns; a queued connection would have the old picture announced.
    connect(m_backArrow, &QAbstractButton::clicked, this, guarded([this] {
                flow().stepStripBack();
                sayCurrentPicture();
            }));
    connect(m_onArrow, &QAbstractButton::clicked, this, guarded([this] {
                flow().stepStripOn();
                sayCurrentPicture();
            }));
    connect(&flow(), &GapFill::stripMoved, this, &DayOutWindow::drawStrip);

    // The order is a contract: drawStrip pairs these by index with the flow's frames() and with
    // frameNames, and StripFrame values index them too.
    m_frames = {previous, current, following};
}

// An arrow moves no focus: what the strip stepped to is said, as a sighted
// learner sees it.
void DayOutWindow::sayCurrentPicture()
{
    announce(m_frames[std::size_t(StripFrame::Current)]->accessibleName());
}

void DayOutWindow::drawStrip()
{
    const std::array<int, 3> pictures = flow().strip().frames();
    for (std::size_t frame = 0; frame < m_frames.size(); ++frame) {
        ui::PictureBox *box = m_frames[frame];
        const int shown = pictures[frame];
        // The number is padded to two digits, so picture 7 loads strip07.png and picture 12
        // strip12.png. An empty path stands for no picture.
        box->setPicture(
            shown == noPicture
                ? QString()
                : QStringLiteral(":/story/strip%1.png").arg(shown, 2, 10, QLatin1Char('0')));
        const QString tells = translated(dayout::pictureText(shown));
        const auto &[named, none] = frameNames[frame];
        // An empty description picks the frame's "no picture" wording. Otherwise it replaces %1:
        // the outer frames put "Previous picture: " or "Next picture: " before it, while the
        // middle one, whose pattern is %1 alone, gives just the description.
        box->setAccessibleName(tells.isEmpty() ? tr(none) : tr(named).arg(tells));
    }
}

} // namespace rivek
