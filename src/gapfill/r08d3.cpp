// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#include "gapfill/r08d3.h"

#include "app/picturebox.h"
#include "app/ui.h"
#include "gapfill/story3.h"

namespace rivek {

namespace {

// The frame as in exercise 4 but for the heading and the buttons.
const ui::FrameLayout frameLayout = storyFrame(4440, {{{"Command5", "&1", 6240, 0, true},
                                                       {"Command6", "2&a", 6840, 0, true},
                                                       {"Command7", "2&b", 7440, 0, false},
                                                       {"Command11", "&3", 8040, 0, false},
                                                       {"Command12", "&4", 8640, 0, true}}});

// Listed in drawing order. The outline steps in at the top left, leaving room for the heading and
// the subject list, and at the bottom right, where the Next button sits at 7800,4920.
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

const GapWindowLayout storyLayout{7800, 2775, 615, 120, 1320, 720, 1320, 2175, lines};

// The new box belongs to its parent widget, which deletes it.
ui::PictureBox *picture(QWidget *parent, const char *name, const QString &accessible)
{
    auto *box = new ui::PictureBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setAccessibleName(accessible);
    box->setStretch(true);
    return box;
}

} // namespace

// GapWindow's constructor loads the story but gives no gap the focus. That happens in
// finishStoryLoad(), so buildStrip() must run first, or the first gap's pictures would find no
// frames and be dropped.
r08d3::r08d3(QWidget *parent)
    : GapWindow(frameLayout, storyLayout, std::make_unique<Story3>(), parent)
{
    buildStrip();
    finishStoryLoad();
}

// Valid because the constructor always passes a Story3 to the base; the cast itself checks
// nothing.
Story3 &r08d3::story3()
{
    return static_cast<Story3 &>(story());
}

void r08d3::buildStrip()
{
    QWidget *c = client();
    auto *image1 = picture(c, "Image1", QStringLiteral("Previous picture"));
    image1->setBorder(true);
    ui::place(image1, 3720, 600, 1455, 1305);

    auto *picture2 = new QFrame(c);
    picture2->setObjectName(QStringLiteral("Picture2"));
    picture2->setFrameShape(QFrame::Box);
    ui::setBackground(picture2, 0xFFFFFF);
    ui::place(picture2, 5280, 600, 1470, 1335);
    auto *image2 = picture(picture2, "Image2", QStringLiteral("Picture"));
    // Placed within picture2, whose own position already supplies the offset from the client.
    ui::place(image2, 0, 0, 1455, 1335);

    auto *image3 = picture(c, "Image3", QStringLiteral("Next picture"));
    image3->setBorder(true);
    ui::place(image3, 6840, 600, 1455, 1305);

    // The arrows are picture boxes too, but they are left out of setStripFrames(), so the strip
    // never replaces their drawings.
    m_image4 = picture(c, "Image4", QStringLiteral("Back"));
    m_image4->setPicture(QStringLiteral(":/story/arrowleft.svg"));
    ui::place(m_image4, 3120, 960, 480, 480);
    m_image5 = picture(c, "Image5", QStringLiteral("On"));
    m_image5->setPicture(QStringLiteral(":/story/arrowright.svg"));
    ui::place(m_image5, 8400, 840, 480, 480);

    // A click goes to the story's strip, with this window as the view it draws on.
    connect(m_image4, &ui::PictureBox::clicked, this,
            guarded([this] { story3().strip().image4Click(*this); }));
    connect(m_image5, &ui::PictureBox::clicked, this,
            guarded([this] { story3().strip().image5Click(*this); }));

    // From here on setStripFrame() can reach the boxes; earlier calls would have no effect. Left,
    // middle and right match Previous, Current and Following.
    setStripFrames(image1, image2, image3);
}

} // namespace rivek
