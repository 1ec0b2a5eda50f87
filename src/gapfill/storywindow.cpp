// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#include "gapfill/storywindow.h"

#include "gapfill/dayoutstory.h"
#include "gapfill/framelines.h"
#include "gapfill/story.h"
#include "controls/answerbox.h"
#include "controls/picturebox.h"
#include "look/designfont.h"
#include "look/designcolours.h"
#include "look/designplace.h"
#include "controls/designbutton.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QPushButton>

namespace rivek {

namespace {

using ui::designFont;
using ui::place;

// Shared by the client area and the fixed boxes, so the fixed text blends into the page.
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

// Only the heading's left edge and the navigation buttons differ between callers; the rest of the
// frame is common to them.
ui::FrameLayout storyFrame(int headingLeft, const std::array<ui::FrameLayout::Button, 5> &nav)
{
    return {2160, 1095, headingLeft, 1815, black, nav, "Char", 735,
            "KeyHint", 840, 5400, 8415, true, 0xC0FFFF, 0x404040, 13.5,
            "Click the \"Start\" button and put your solution in any of the gaps. Then click the "
            "\"Next\" button or press the \"Enter\" key. Go on."};
}

// The flow is handed this window and the story by reference, so m_story has to be initialised
// before m_flow. load() comes last because the flow writes through the window's setters, and those
// need the buttons, gaps and fixed boxes that buildRun() and buildStory() create.
StoryWindow::StoryWindow(const ui::FrameLayout &frame, const StoryWindowLayout &layout,
                         std::unique_ptr<Story> story, ui::ExerciseNavigator &navigator,
                         QWidget *parent)
    : ui::ExerciseFrame(frame, navigator, parent), m_story(std::move(story)),
      m_flow(*this, *m_story)
{
    ui::setBackground(client(), windowBack);
    auto *lines = new FrameLines(layout.lines, client());
    // Puts the lines at the bottom of the stacking order, so they cannot cover the other widgets
    // of the client area.
    lines->lower();
    buildRun(layout);
    buildStory();
    m_flow.load();
}

StoryWindow::~StoryWindow() = default;

// Creates the controls of the run and ties each to one call of the flow. Next and Solution begin
// disabled; after that the flow switches them through setEnabled().
void StoryWindow::buildRun(const StoryWindowLayout &layout)
{
    QWidget *c = client();
    const StoryData &data = m_story->data();

    m_start = ui::designButton(c, "Start", QStringLiteral("&Start"));
    place(m_start, 0, 0, 1095, 495);
    m_solution = ui::designButton(c, "Solution", QStringLiteral("Sol&ution"));
    place(m_solution, 1080, 0, 1095, 495);
    m_solution->setEnabled(false);
    m_next = ui::designButton(c, "Next", QStringLiteral("&Next"));
    place(m_next, layout.nextLeft, 4920, 1095, 375);
    m_next->setEnabled(false);
    m_next->setDefault(true);

    auto *heading = new QLabel(data.heading.toString(), c);
    heading->setObjectName(QStringLiteral("Heading"));
    heading->setFont(designFont(QStringLiteral("Arial"), 12, true));
    heading->setWordWrap(true);
    heading->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    place(heading, 120, 600, layout.headingWidth, layout.headingHeight);

    auto *subjectLabel = new QLabel(QStringLiteral("Ki?"), c);
    subjectLabel->setObjectName(QStringLiteral("SubjectLabel"));
    subjectLabel->setFont(designFont(QStringLiteral("Arial"), 12, true));
    place(subjectLabel, layout.subjectLabelLeft, layout.subjectLabelTop, 495, 375);

    m_subjects = new QComboBox(c);
    m_subjects->setObjectName(QStringLiteral("Subject"));
    m_subjects->setAccessibleName(QStringLiteral("Ki?"));
    m_subjects->setFont(designFont(QStringLiteral("Times New Roman"), 12, true));
    // Added in the order of the subjects table, so an entry's index is the subject number that the
    // flow and the tables of forms use.
    for (const QStringView subject : data.subjects)
        m_subjects->addItem(subject.toString());
    m_subjects->setCurrentIndex(0);
    ui::setBackground(m_subjects, 0x00C000);
    place(m_subjects, layout.subjectsLeft, layout.subjectsTop, layout.subjectsWidth, 420);
    subjectLabel->setBuddy(m_subjects);

    // activated comes only from the learner's choice, also when the same entry is picked again;
    // setting the index from code does not reach the flow.
    connect(m_subjects, &QComboBox::activated, this,
            guarded([this](int subject) { m_flow.chooseSubject(subject); }));
    connect(m_start, &QPushButton::clicked, this, guarded([this] { m_flow.start(); }));
    connect(m_next, &QPushButton::clicked, this, guarded([this] { m_flow.next(); }));
    connect(m_solution, &QPushButton::clicked, this, guarded([this] { m_flow.showSolution(); }));
}

// Builds the fixed boxes first, then the gaps, and only then the reading order and the names,
// because a gap's name is made from the text around it.
void StoryWindow::buildStory()
{
    QWidget *c = client();
    const StoryData &data = m_story->data();

    for (const FixedEntry &entry : data.fixed) {
        auto *box = new QLineEdit(c);
        box->setObjectName(QStringLiteral("Fixed%1").arg(entry.box));
        // Read-only, frameless and without focus, the box passes for printed text, and neither Tab
        // nor a click can stop in it.
        box->setReadOnly(true);
        box->setFrame(false);
        box->setFocusPolicy(Qt::NoFocus);
        box->setFont(storyFont(entry.msSerif));
        box->setAlignment((entry.alignLeft ? Qt::AlignLeft : Qt::AlignHCenter) | Qt::AlignVCenter);
        ui::setBackground(box, windowBack);
        place(box, entry.left, entry.top, entry.width, fixedHeight);
        // The vector is indexed by box number and grows as needed; numbers that no piece uses stay
        // null, which fixedBox() passes on to its callers.
        if (std::size_t(entry.box) >= m_fixed.size())
            m_fixed.resize(std::size_t(entry.box) + 1, nullptr);
        m_fixed[std::size_t(entry.box)] = box;
        // Needs the box already stored in m_fixed, where setFixedText() looks it up. The reading
        // order is still empty here, so the gaps are not renamed for each piece.
        setFixedText(entry.box, entry.text.toString());
    }

    for (const GapEntry &entry : data.gaps) {
        // Taken before the box is added, so it equals the box's place in m_gaps and in the story's
        // table.
        const int i = int(m_gaps.size());
        auto *box = new ui::AnswerBox(c);
        box->setObjectName(QStringLiteral("Gap%1").arg(i));
        // eventFilter() reads this property to tell which gap got the focus.
        box->setProperty("gap", i);
        box->setFont(storyFont(entry.msSerif));
        box->setAlignment(Qt::AlignCenter);
        box->setText(entry.atLoad.toString());
        ui::setForeground(box, black);
        ui::setBackground(box, entry.colour);
        place(box, entry.left, entry.top, entry.width, gapHeight);
        box->installEventFilter(this);
        m_gaps.push_back(box);
    }

    // From here on the order is filled, and each later change of a fixed text renames the gaps.
    m_readingOrder = readingOrder(data);
    nameGaps();

    // Keyboard order: the story from its first gap on, then the run's controls.
    std::vector<QWidget *> order;
    const int count = int(m_gaps.size());
    order.reserve(m_gaps.size() + 4);
    // Starts at firstGap and wraps round: with five gaps and firstGap 2 the order is 2, 3, 4, 0,
    // 1. Without gaps the loop does not run, so there is no division by zero.
    for (int n = 0; n < count; ++n)
        order.push_back(m_gaps[std::size_t((data.firstGap + n) % count)]);
    for (QWidget *w : {static_cast<QWidget *>(m_next), static_cast<QWidget *>(m_start),
                       static_cast<QWidget *>(m_solution), static_cast<QWidget *>(m_subjects)})
        order.push_back(w);
    // Each call places one widget right after the one before it, so the chain has to be laid from
    // front to back.
    for (std::size_t n = 1; n < order.size(); ++n)
        setTabOrder(order[n - 1], order[n]);
}

// Makes the accessible names anew from the full texts of the fixed boxes. Unused box numbers give
// empty strings, which keeps the positions in step with the box numbers.
void StoryWindow::nameGaps()
{
    std::vector<QString> texts(m_fixed.size());
    for (std::size_t box = 0; box < m_fixed.size(); ++box)
        texts[box] = fixedText(int(box));
    for (std::size_t gap = 0; gap < m_gaps.size(); ++gap)
        m_gaps[gap]->setAccessibleName(gapName(m_story->data(), m_readingOrder, int(gap), texts));
}

void StoryWindow::setStripFrames(ui::PictureBox *left, ui::PictureBox *middle, ui::PictureBox *right)
{
    // The order must match StripFrame, whose value setStripFrame() uses as the index. A null frame
    // is skipped there.
    m_frames = {left, middle, right};
}

void StoryWindow::finishStoryLoad()
{
    finishLoad(9210, 5880);
    // Comes last, as the flow answers by giving the first gap of the tab order the focus.
    m_flow.shown();
}

// Tells the flow which gap the learner moved to. Focus that focusGap() gives is left out through
// m_movingFocus, so the flow is not called back in the middle of its own move; focus that arrives
// while the window is being left is ignored too. The event goes on to the base class in every
// case.
bool StoryWindow::eventFilter(QObject *watched, QEvent *event)
{
    // A gap's focus counts when it comes from another control of this window,
    // not from the window coming back to the front or a menu closing.
    if (event->type() == QEvent::FocusIn && !m_movingFocus && !isLeaving()) {
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        // Invalid for a watched object that has no such property, so only gap boxes get through.
        const QVariant gap = watched->property("gap");
        if (gap.isValid() && reason != Qt::ActiveWindowFocusReason &&
            reason != Qt::PopupFocusReason)
            m_flow.gapFocused(gap.toInt());
    }
    return ui::ExerciseFrame::eventFilter(watched, event);
}

// Null for a number outside the gaps. The getters then return an empty value and the setters do
// nothing.
ui::AnswerBox *StoryWindow::gapBox(int gap) const
{
    return gap >= 0 && std::size_t(gap) < m_gaps.size() ? m_gaps[std::size_t(gap)] : nullptr;
}

// Null also for a number within range that no fixed piece uses.
QLineEdit *StoryWindow::fixedBox(int box) const
{
    return box >= 0 && std::size_t(box) < m_fixed.size() ? m_fixed[std::size_t(box)] : nullptr;
}

QString StoryWindow::fixedText(int box) const
{
    const QLineEdit *w = fixedBox(box);
    // Taken from the property because the box's own text has lost the closing line break.
    return w ? w->property(fullText).toString() : QString();
}

QString StoryWindow::gapText(int gap) const
{
    const ui::AnswerBox *box = gapBox(gap);
    return box ? box->text() : QString();
}

void StoryWindow::setGapText(int gap, const QString &text)
{
    if (ui::AnswerBox *box = gapBox(gap))
        box->setText(text);
}

GapLook StoryWindow::gapLook(int gap) const
{
    const ui::AnswerBox *box = gapBox(gap);
    if (!box)
        return {};
    // Read back from the box itself, so no second copy of the look has to be kept in step.
    const QPalette &p = box->palette();
    return {box->isReadOnly(), ui::bgr(p.color(QPalette::Text)), ui::bgr(p.color(QPalette::Base)),
            box->font().pointSizeF()};
}

void StoryWindow::setGapLook(int gap, const GapLook &look)
{
    ui::AnswerBox *box = gapBox(gap);
    if (!box)
        return;
    box->setReadOnly(look.locked);
    ui::setForeground(box, look.text);
    ui::setBackground(box, look.background);
    // Changes a copy of the present font, so the family chosen for this gap stays and only the
    // size differs.
    QFont f = box->font();
    f.setPointSizeF(look.fontSize);
    box->setFont(f);
}

void StoryWindow::focusGap(int gap)
{
    ui::AnswerBox *box = gapBox(gap);
    if (!box)
        return;
    // Qt delivers the focus event inside setFocus(), so the flag needs to be up for that one call
    // only.
    m_movingFocus = true;
    box->setFocus(Qt::OtherFocusReason);
    m_movingFocus = false;
    // Without a selection, the first key typed adds to the text instead of replacing it.
    box->deselect();
    box->end(false);
}

void StoryWindow::setFixedText(int box, const QString &text)
{
    QLineEdit *w = fixedBox(box);
    if (!w)
        return;
    // Stored before the gaps are renamed below, since nameGaps() reads this property; set later,
    // the names would still hold the old text.
    w->setProperty(fullText, text);
    // A one-line box cannot show the line break that ends some of the texts.
    w->setText(text.endsWith(QStringLiteral("\r\n")) ? text.chopped(2) : text);
    // Read as the text it shows; the gaps around it are read with it.
    w->setAccessibleName(readableText(text));
    if (!m_readingOrder.empty())
        nameGaps();
}

QPushButton *StoryWindow::button(GapControl control) const
{
    return control == GapControl::Next ? m_next : m_solution;
}

void StoryWindow::setEnabled(GapControl control, bool enabled)
{
    button(control)->setEnabled(enabled);
}
void StoryWindow::setDefault(GapControl control, bool isDefault)
{
    button(control)->setDefault(isDefault);
}
QString StoryWindow::startCaption() const
{
    return m_start->text();
}
void StoryWindow::setStartCaption(const QString &caption)
{
    m_start->setText(caption);
}
void StoryWindow::setCaption(const QString &caption)
{
    setWindowTitle(caption);
}

// Shows a drawing in one frame, or clears it for noPicture, and keeps the accessible name in step,
// so that a screen reader learns of the change as well.
void StoryWindow::setStripFrame(StripFrame frame, int picture)
{
    ui::PictureBox *box = m_frames[std::size_t(frame)];
    if (!box)
        return;
    // The number is padded to two digits: picture 3 loads strip03.svg. An empty path stands for no
    // picture.
    box->setPicture(
        picture == noPicture
            ? QString()
            : QStringLiteral(":/story/strip%1.svg").arg(picture, 2, 10, QLatin1Char('0')));
    const QString shows = dayout::pictureText(picture).toString();
    static const std::array<std::pair<QString, QString>, 3> framed{{
        {QStringLiteral("Previous picture: "), QStringLiteral("No previous picture")},
        {QString(), QStringLiteral("No picture")},
        {QStringLiteral("Next picture: "), QStringLiteral("No next picture")},
    }};
    // The middle frame has an empty prefix and reads as the description alone; the side frames say
    // first which neighbour they show. Without a description the frame's "No …" text is used.
    const auto &[prefix, none] = framed[std::size_t(frame)];
    box->setAccessibleName(shows.isEmpty() ? none : prefix + shows);
}

void StoryWindow::beep()
{
    // The class name is needed: a plain beep() would call this same function without end. The same
    // holds for message() below.
    ProgramWindow::beep();
}

void StoryWindow::message(MessageIcon icon, const QString &title, const QString &text)
{
    ProgramWindow::message(icon, title, text);
}

} // namespace rivek
