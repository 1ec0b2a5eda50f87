// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#include "gapfill/gapwindow.h"

#include "app/answerbox.h"
#include "app/picturebox.h"
#include "app/ui.h"
#include "gapfill/framelines.h"
#include "gapfill/story.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QPushButton>

namespace rivek {

namespace {

using ui::designFont;
using ui::place;

// Used for both the client and the fixed boxes, so that the story's fixed words blend into the
// window.
constexpr BgrColour windowBack = 0xF0F0F0;
constexpr int gapHeight = 405;
constexpr int fixedHeight = 375;
// The whole text of a fixed box, line break included.
constexpr const char *fullText = "fullText";

QFont storyFont(bool msSerif)
{
    return designFont(msSerif ? QStringLiteral("MS Serif") : QStringLiteral("Times New Roman"), 12,
                      true);
}

} // namespace

// Holds what the story windows have in common; a caller supplies only the heading's left edge and
// the five navigation buttons. The values are positional, so they must keep the order of
// FrameLayout's fields.
ui::FrameLayout storyFrame(int headingLeft, const std::array<ui::FrameLayout::Button, 5> &nav)
{
    return {2160, 1095, headingLeft, 1815, black, nav, "Command10", 735,
            "Label3", 840, 5400, 8415, true, 0xC0FFFF, 0x404040, 13.5,
            "Click the \"Start\" button and put your solution in any of the gaps. Then click the "
            "\"Next\" button or press the \"Enter\" key. Go on."};
}

// The flow keeps a reference to the story, so m_story has to be initialised before m_flow, which
// depends on their order in the class. The run's controls come before the story because
// buildStory() puts them in the tab order. The first focus is left to finishStoryLoad(), as a
// derived window may still have to add its picture frames.
GapWindow::GapWindow(const ui::FrameLayout &frame, const GapWindowLayout &layout,
                     std::unique_ptr<Story> story, QWidget *parent)
    : ui::ExerciseFrame(frame, parent), m_story(std::move(story)), m_flow(*this, *m_story)
{
    ui::setBackground(client(), windowBack);
    auto *lines = new FrameLines(layout.lines, client());
    lines->lower();
    buildRun(layout);
    buildStory();
    m_flow.load();
}

// Defined here, where Story is a complete type, as unique_ptr needs in order to delete it.
GapWindow::~GapWindow() = default;

// Builds the buttons, the heading and the list of subjects. Next and Solution start out disabled;
// the flow enables them when a run starts and disables them once all gaps are solved.
void GapWindow::buildRun(const GapWindowLayout &layout)
{
    QWidget *c = client();
    const StoryData &data = m_story->data();

    m_command1 = ui::designButton(c, "Command1", QStringLiteral("&Start"));
    place(m_command1, 0, 0, 1095, 495);
    m_command4 = ui::designButton(c, "Command4", QStringLiteral("Sol&ution"));
    place(m_command4, 1080, 0, 1095, 495);
    m_command4->setEnabled(false);
    m_command2 = ui::designButton(c, "Command2", QStringLiteral("&Next"));
    place(m_command2, layout.command2Left, 4920, 1095, 375);
    m_command2->setEnabled(false);
    m_command2->setDefault(true);

    auto *label2 = new QLabel(data.heading.toString(), c);
    label2->setObjectName(QStringLiteral("Label2_0"));
    label2->setFont(designFont(QStringLiteral("Arial"), 12, true));
    label2->setWordWrap(true);
    label2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    place(label2, 120, 600, layout.label2Width, layout.label2Height);

    auto *label1 = new QLabel(QStringLiteral("Ki?"), c);
    label1->setObjectName(QStringLiteral("Label1"));
    label1->setFont(designFont(QStringLiteral("Arial"), 12, true));
    place(label1, layout.label1Left, layout.label1Top, 495, 375);

    m_combo1 = new QComboBox(c);
    m_combo1->setObjectName(QStringLiteral("Combo1"));
    m_combo1->setAccessibleName(QStringLiteral("Ki?"));
    m_combo1->setFont(designFont(QStringLiteral("Times New Roman"), 12, true));
    // An entry's index goes to the flow as the subject number, so the data must list the third
    // person first, then the first and the second.
    for (const QStringView subject : data.subjects)
        m_combo1->addItem(subject.toString());
    m_combo1->setCurrentIndex(0);
    ui::setBackground(m_combo1, 0x00C000);
    place(m_combo1, layout.combo1Left, layout.combo1Top, layout.combo1Width, 420);
    label1->setBuddy(m_combo1);

    // activated is emitted only for the user's own choice, even of the entry already shown, and
    // not for setCurrentIndex() in code.
    connect(m_combo1, &QComboBox::activated, this,
            guarded([this](int entry) { m_flow.combo1Click(entry); }));
    connect(m_command1, &QPushButton::clicked, this, guarded([this] { m_flow.command1Click(); }));
    connect(m_command2, &QPushButton::clicked, this, guarded([this] { m_flow.command2Click(); }));
    connect(m_command4, &QPushButton::clicked, this, guarded([this] { m_flow.command4Click(); }));
}

// Creates the fixed boxes and the gaps from the story's data, then chains the keyboard order. A
// gap's number is its position in the data, whereas a fixed box carries its number in its entry.
void GapWindow::buildStory()
{
    QWidget *c = client();
    const StoryData &data = m_story->data();

    for (const FixedEntry &entry : data.fixed) {
        auto *box = new QLineEdit(c);
        box->setObjectName(QStringLiteral("Text2_%1").arg(entry.box));
        box->setReadOnly(true);
        box->setFrame(false);
        // Neither Tab nor a click can take the focus to a fixed box, so the current gap keeps it.
        box->setFocusPolicy(Qt::NoFocus);
        box->setFont(storyFont(entry.msSerif));
        box->setAlignment((entry.alignLeft ? Qt::AlignLeft : Qt::AlignHCenter) | Qt::AlignVCenter);
        ui::setBackground(box, windowBack);
        place(box, entry.left, entry.top, entry.width, fixedHeight);
        // Numbers may come in any order or leave holes. A first entry numbered 5 grows the list to
        // six, with 0 to 4 null until their own entries arrive.
        if (std::size_t(entry.box) >= m_fixed.size())
            m_fixed.resize(std::size_t(entry.box) + 1, nullptr);
        // Must come before setFixedText(), which finds the box by its number in this list.
        m_fixed[std::size_t(entry.box)] = box;
        setFixedText(entry.box, entry.text.toString());
    }

    for (const GapEntry &entry : data.gaps) {
        const int i = int(m_gaps.size());
        auto *box = new ui::AnswerBox(c);
        box->setObjectName(QStringLiteral("Text1_%1").arg(i));
        box->setAccessibleName(QStringLiteral("Gap %1").arg(i));
        // eventFilter() reads this property to tell which gap took the focus.
        box->setProperty("gap", i);
        box->setFont(storyFont(entry.msSerif));
        box->setAlignment(Qt::AlignCenter);
        // The text at load is separate from the entry's base, which a restart writes into the gap.
        box->setText(entry.atLoad.toString());
        ui::setForeground(box, black);
        ui::setBackground(box, entry.colour);
        place(box, entry.left, entry.top, entry.width, gapHeight);
        box->installEventFilter(this);
        m_gaps.push_back(box);
    }

    // Keyboard order: the story from its first gap on, then the run's controls.
    std::vector<QWidget *> order;
    const int count = int(m_gaps.size());
    order.reserve(m_gaps.size() + 4);
    // The gaps are rotated so that firstGap leads. With 36 gaps and a firstGap of 1, the order is
    // 1, 2, up to 35, then 0.
    for (int n = 0; n < count; ++n)
        order.push_back(m_gaps[std::size_t((data.firstGap + n) % count)]);
    for (QWidget *w : {static_cast<QWidget *>(m_command2), static_cast<QWidget *>(m_command1),
                       static_cast<QWidget *>(m_command4), static_cast<QWidget *>(m_combo1)})
        order.push_back(w);
    // Each call places one widget right after its predecessor, so the pairs have to be linked from
    // front to back.
    for (std::size_t n = 1; n < order.size(); ++n)
        setTabOrder(order[n - 1], order[n]);
}

// The order is that of StripFrame, whose values index m_frames. setStripFrame() skips a null slot.
void GapWindow::setStripFrames(ui::PictureBox *left, ui::PictureBox *middle, ui::PictureBox *right)
{
    m_frames = {left, middle, right};
}

// For the derived constructor to call last. shown() focuses the first gap, which lets the story
// draw its pictures, so any strip frames must be registered by then.
void GapWindow::finishStoryLoad()
{
    finishLoad(9210, 5880);
    m_flow.shown();
}

// Reports to the flow when the user moves to a gap. m_movingFocus shuts out moves made by
// focusGap(), which the flow follows up itself. The event is always passed on to the base, so the
// box still handles its focus normally.
bool GapWindow::eventFilter(QObject *watched, QEvent *event)
{
    // A gap's GotFocus: focus from another control of this window, not the
    // window coming back to the front or a menu closing.
    if (event->type() == QEvent::FocusIn && !m_movingFocus && !isLeaving()) {
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        const QVariant gap = watched->property("gap");
        // A widget without the property yields an invalid value; without this test, toInt() would
        // turn that into gap 0.
        if (gap.isValid() && reason != Qt::ActiveWindowFocusReason &&
            reason != Qt::PopupFocusReason)
            m_flow.gapFocus(gap.toInt());
    }
    return ui::ExerciseFrame::eventFilter(watched, event);
}

// Returns null for a number out of range, which the functions below turn into an empty result or
// no action.
ui::AnswerBox *GapWindow::gapBox(int gap) const
{
    return gap >= 0 && std::size_t(gap) < m_gaps.size() ? m_gaps[std::size_t(gap)] : nullptr;
}

// Null also stands for a number within range that no entry used.
QLineEdit *GapWindow::fixedBox(int box) const
{
    return box >= 0 && std::size_t(box) < m_fixed.size() ? m_fixed[std::size_t(box)] : nullptr;
}

// Returns the text as it was set, with a closing line break that the box itself does not show.
QString GapWindow::fixedText(int box) const
{
    const QLineEdit *w = fixedBox(box);
    return w ? w->property(fullText).toString() : QString();
}

QString GapWindow::gapText(int gap) const
{
    const ui::AnswerBox *box = gapBox(gap);
    return box ? box->text() : QString();
}

void GapWindow::setGapText(int gap, const QString &text)
{
    if (ui::AnswerBox *box = gapBox(gap))
        box->setText(text);
}

// The widget itself stores the look: read-only means locked, and the colours come from its
// palette. The flow derives a gap's kind from the background, so setGapLook() and this function
// must agree on the colours exactly.
GapLook GapWindow::gapLook(int gap) const
{
    const ui::AnswerBox *box = gapBox(gap);
    if (!box)
        return {};
    const QPalette &p = box->palette();
    return {box->isReadOnly(), ui::bgr(p.color(QPalette::Text)), ui::bgr(p.color(QPalette::Base)),
            box->font().pointSizeF()};
}

void GapWindow::setGapLook(int gap, const GapLook &look)
{
    ui::AnswerBox *box = gapBox(gap);
    if (!box)
        return;
    box->setReadOnly(look.locked);
    ui::setForeground(box, look.text);
    ui::setBackground(box, look.background);
    // Changing a copy of the current font alters only the size and keeps the family chosen at
    // build time.
    QFont f = box->font();
    f.setPointSizeF(look.fontSize);
    box->setFont(f);
}

void GapWindow::focusGap(int gap)
{
    ui::AnswerBox *box = gapBox(gap);
    if (!box)
        return;
    // setFocus() can deliver the focus event before it returns. The flag keeps eventFilter() from
    // reporting a move that the flow already handles.
    m_movingFocus = true;
    box->setFocus(Qt::OtherFocusReason);
    m_movingFocus = false;
    // Drops any selection, so that typing adds to the text instead of replacing it.
    box->deselect();
    box->end(false);
}

// The full text is kept in a property and the box shows it without one closing line break: six
// characters ending in "\r\n" appear as four.
void GapWindow::setFixedText(int box, const QString &text)
{
    QLineEdit *w = fixedBox(box);
    if (!w)
        return;
    w->setProperty(fullText, text);
    // A one-line box cannot show the line break that ends some of the texts.
    w->setText(text.endsWith(QStringLiteral("\r\n")) ? text.chopped(2) : text);
}

QPushButton *GapWindow::button(GapCtl ctl) const
{
    return ctl == GapCtl::Command2 ? m_command2 : m_command4;
}

void GapWindow::setEnabled(GapCtl ctl, bool enabled)
{
    button(ctl)->setEnabled(enabled);
}
void GapWindow::setDefault(GapCtl ctl, bool isDefault)
{
    button(ctl)->setDefault(isDefault);
}
// The caption comes back with its ampersand, as the flow compares it whole to recognise a restart.
QString GapWindow::startCaption() const
{
    return m_command1->text();
}
void GapWindow::setStartCaption(const QString &caption)
{
    m_command1->setText(caption);
}
void GapWindow::setCaption(const QString &caption)
{
    setWindowTitle(caption);
}

void GapWindow::setStripFrame(StripFrame frame, int picture)
{
    ui::PictureBox *box = m_frames[std::size_t(frame)];
    if (!box)
        return;
    // The number is padded to two digits, so position 3 loads strip03.svg and 11 loads
    // strip11.svg. noPicture gives an empty path, which clears the frame.
    box->setPicture(
        picture == noPicture
            ? QString()
            : QStringLiteral(":/story/strip%1.svg").arg(picture, 2, 10, QLatin1Char('0')));
}

void GapWindow::beep()
{
    // The qualifier matters: a plain beep() here would call this function again without end.
    ui::beep();
}

void GapWindow::message(MessageIcon icon, const QString &title, const QString &text)
{
    ui::message(this, icon, title, text);
}

} // namespace rivek
