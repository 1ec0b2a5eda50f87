// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#include "exercises/storywindow.h"

#include "controls/accessibility.h"
#include "controls/answerbox.h"
#include "controls/designbutton.h"
#include "controls/picturebox.h"
#include "controls/textaccessible.h"
#include "exercises/framelines.h"
#include "gapfill/story.h"
#include "gapfill/storyspeech.h"
#include "look/designcolours.h"
#include "look/designfont.h"
#include "look/designplace.h"
#include "shared/slips.h"
#include "shared/texts.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QPushButton>
#include <algorithm>
#include <utility>

namespace rivek {

namespace {

using ui::designFont;
namespace designFamily = ui::designFamily;
using ui::place;

// Builds the controls of a story window from the flow's story data and keeps them in step with the
// flow. Clicks and the learner's focus moves go into the flow, and its signals come back to the
// drawing, naming and message methods here, so the boxes only mirror its state. The controls must
// exist before the signals are connected, because the handlers index straight into the gap list.
// News of a right answer travels through m_rightGap to the next focused gap, whose name carries it
// while m_renamedGap points there.
constexpr BgrColour windowBack = 0xF0F0F0;
constexpr int gapHeight = 405;
constexpr int fixedHeight = 375;

QFont storyFont(bool msSerif)
{
    return designFont(msSerif ? designFamily::msSerif : designFamily::timesNewRoman, 12, true);
}

// Accomplished and RunningAgain both give "Restart"; any other phase gives "Start".
QString startCaption(GapFill::Phase phase)
{
    return phase == GapFill::Phase::Accomplished || phase == GapFill::Phase::RunningAgain
               ? StoryWindow::tr("&Restart")
               : StoryWindow::tr("&Start");
}

// A one-line box cannot show the line break that ends some of the texts.
QString shownPart(const QString &text)
{
    // Only one closing CR LF is cut: "van\r\n" has five characters and comes out as "van". A break
    // inside the text stays.
    return text.endsWith(QStringLiteral("\r\n")) ? text.chopped(2) : text;
}

} // namespace

// The How-to text is marked for translation in the context of ExerciseFrame, because howTo() there
// passes it to its own tr(). Under another context the lookup would miss the translation.
ui::FrameLayout storyFrame(int headingLeft, const std::array<ui::FrameLayout::Button, 5> &nav)
{
    return {
        .closeLeft = 2160,
        .closeWidth = 1095,
        .headingLeft = headingLeft,
        .headingWidth = 1815,
        .headingColour = black,
        .nav = nav,
        .charName = "Char",
        .charWidth = 735,
        .hintName = "KeyHint",
        .hintLeft = 840,
        .hintTop = 5400,
        .hintWidth = 8415,
        .hintOwnColours = true,
        .hintText = 0xC0FFFF,
        .hintBack = 0x404040,
        .hintPoints = 13.5,
        .howToFirst = QT_TRANSLATE_NOOP("rivek::ui::ExerciseFrame",
                                        "Click the \"Start\" button and put your solution in any "
                                        "of the gaps. Then click the \"Next\" button or press the "
                                        "\"Enter\" key. Go on."),
    };
}

// The story is moved into the flow, so from here on title and data are read from m_flow.
// buildRun() has to come before buildStory(), whose tab order needs the buttons and the subject
// list.
StoryWindow::StoryWindow(const ui::FrameLayout &frame, const StoryWindowLayout &layout,
                         std::unique_ptr<const Story> story, ui::ExerciseNavigator &navigator,
                         QWidget *parent)
    : ui::ExerciseFrame(frame, navigator, parent), m_flow(std::move(story))
{
    ui::setBackground(client(), windowBack);
    auto *lines = new FrameLines(layout.lines, client());
    // The base constructor has already put its buttons and the key hint into the same client, so
    // creation order alone would leave the lines above them.
    lines->lower();
    buildRun(layout);
    buildStory();
    setTitles(m_flow.title());
    followFlow();
}

StoryWindow::~StoryWindow() = default;

void StoryWindow::buildRun(const StoryWindowLayout &layout)
{
    QWidget *c = client();
    const StoryData &data = m_flow.data();

    m_start = ui::designButton(c, "Start", startCaption(m_flow.phase()));
    place(m_start, 0, 0, 1095, 495);
    m_solution = ui::designButton(c, "Solution", tr("Sol&ution"));
    place(m_solution, 1080, 0, 1095, 495);
    m_next = ui::designButton(c, "Next", tr("&Next"));
    place(m_next, layout.nextLeft, 4920, 1095, 375);
    // No fixed box exists yet, so this call settles only the buttons; buildStory() draws the fixed
    // texts once their boxes are made.
    drawControls();

    auto *heading = new QLabel(translated(data.heading), c);
    heading->setObjectName(QStringLiteral("Heading"));
    heading->setFont(designFont(designFamily::arial, 12, true));
    heading->setWordWrap(true);
    heading->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    place(heading, 120, 600, layout.headingWidth, layout.headingHeight);

    auto *subjectLabel = new QLabel(QStringLiteral("Ki?"), c);
    subjectLabel->setObjectName(QStringLiteral("SubjectLabel"));
    subjectLabel->setFont(designFont(designFamily::arial, 12, true));
    place(subjectLabel, layout.subjectLabelLeft, layout.subjectLabelTop, 495, 375);

    m_subjects = new QComboBox(c);
    m_subjects->setObjectName(QStringLiteral("Subject"));
    ui::markHungarian(m_subjects); // before naming it, when Qt makes its reading
    m_subjects->setAccessibleName(QStringLiteral("Ki?"));
    m_subjects->setFont(designFont(designFamily::timesNewRoman, 12, true));
    for (const QStringView subject : data.subjects)
        m_subjects->addItem(subject.toString());
    m_subjects->setCurrentIndex(m_flow.subject());
    ui::setBackground(m_subjects, 0x00C000);
    place(m_subjects, layout.subjectsLeft, layout.subjectsTop, layout.subjectsWidth, 420);
    subjectLabel->setBuddy(m_subjects);

    // activated comes only from the learner's own choice, not from setCurrentIndex(), so
    // drawSubject() can set the list without calling back into the flow.
    connect(m_subjects, &QComboBox::activated, this,
            guarded([this](int subject) { m_flow.chooseSubject(subject); }));
    connect(m_start, &QPushButton::clicked, this, guarded([this] { m_flow.start(); }));
    // The gap is looked up at the click, not when connecting, so the text handed over is that of
    // the gap the flow stands at by then.
    connect(m_next, &QPushButton::clicked, this,
            guarded([this] { m_flow.next(m_gaps[std::size_t(m_flow.gap())]->text()); }));
    connect(m_solution, &QPushButton::clicked, this, guarded([this] { m_flow.showSolution(); }));
}

void StoryWindow::buildStory()
{
    QWidget *c = client();
    const StoryData &data = m_flow.data();

    for (const FixedEntry &entry : data.fixed) {
        auto *box = new QLineEdit(c);
        box->setObjectName(QStringLiteral("Fixed%1").arg(entry.box));
        box->setReadOnly(true);
        box->setFrame(false);
        box->setFocusPolicy(Qt::NoFocus);
        ui::markHungarian(box);
        box->setFont(storyFont(entry.msSerif));
        box->setAlignment((entry.alignLeft ? Qt::AlignLeft : Qt::AlignHCenter) | Qt::AlignVCenter);
        ui::setBackground(box, windowBack);
        place(box, entry.left, entry.top, entry.width, fixedHeight);
        // The story's box numbers are the indices and may leave holes: boxes 0 and 3 alone give a
        // list of four with null at 1 and 2. Code that walks m_fixed must expect null.
        if (std::size_t(entry.box) >= m_fixed.size())
            m_fixed.resize(std::size_t(entry.box) + 1, nullptr);
        m_fixed[std::size_t(entry.box)] = box;
    }
    drawFixedTexts();

    for (const GapEntry &entry : data.gaps) {
        // The position in data.gaps becomes the gap's index, which the flow's signals and calls
        // use too.
        const int i = int(m_gaps.size());
        auto *box = new ui::AnswerBox(c);
        box->setObjectName(QStringLiteral("Gap%1").arg(i));
        box->setFont(storyFont(entry.msSerif));
        box->setAlignment(Qt::AlignCenter);
        ui::markHungarian(box);
        place(box, entry.left, entry.top, entry.width, gapHeight);
        // The filter reports the learner's focus to the flow and, through the base class, lets
        // Enter in a gap press the default button.
        box->installEventFilter(this);
        // The box must be in the list before it is drawn, as both draw methods find it by index.
        // Its font is set earlier because drawGapLook() changes only the size.
        m_gaps.push_back(box);
        drawGapText(i);
        drawGapLook(i);
    }

    // While this list is empty drawControls() names no gaps, so it is filled just before the first
    // naming.
    m_readingOrder = readingOrder(data);
    nameGaps();

    // Keyboard order: the story from its first gap on, then the run's controls.
    std::vector<QWidget *> order;
    // The modulo wraps the order round: with five gaps and firstGap 2 the keyboard visits 2, 3, 4,
    // 0, 1. setTabOrder() then links each widget to the one before it.
    const int count = int(m_gaps.size());
    order.reserve(m_gaps.size() + 4);
    for (int n = 0; n < count; ++n)
        order.push_back(m_gaps[std::size_t((data.firstGap + n) % count)]);
    for (QWidget *w : {static_cast<QWidget *>(m_next), static_cast<QWidget *>(m_start),
                       static_cast<QWidget *>(m_solution), static_cast<QWidget *>(m_subjects)})
        order.push_back(w);
    for (std::size_t n = 1; n < order.size(); ++n)
        setTabOrder(order[n - 1], order[n]);
}

void StoryWindow::followFlow()
{
    connect(&m_flow, &GapFill::focusMoved, this, &StoryWindow::focusGap);
    connect(&m_flow, &GapFill::answerSqueezed, this, &StoryWindow::drawGapText);
    // Only noted here: the solved gap is announced by whichever comes next, focusGap() or the end
    // of the run, and each clears the note as it takes it.
    connect(&m_flow, &GapFill::gapSolved, this, [this](int gap) {
        drawGapLook(gap);
        nameGaps(); // its neighbours read it as solved now
        m_rightGap = gap;
        hearRightAnswer(storyPhraseAloud(m_flow, gap));
    });
    connect(&m_flow, &GapFill::answerRejected, this, [this](int, const slips::Line &slip) {
        beep();
        const QString text = slips::wrongAnswerMessage(slip.text);
        // The offset is counted back from the end of the message, so it relies on the slip's text
        // closing it.
        showMessage(text,
                    ui::hungarianRunsOf(text, slip.hungarian, int(text.size() - slip.text.size())));
    });
    connect(&m_flow, &GapFill::adviceGiven, this,
            [this](const QString &advice) { showMessage(advice); });
    connect(&m_flow, &GapFill::solutionShown, this, [this](const QString &solution) {
        const QString text = tr("The correct solution is: ") + solution;
        // The difference in size is the length of the lead-in, whatever its translation: 25 for
        // the English wording.
        showMessage(text,
                    ui::hungarianRunsOf(text, {solution}, int(text.size() - solution.size())));
    });
    // When no gap took the focus after the last right answer, the news is still waiting and is
    // announced here, before the message box opens. The exchange clears it so that it is not said
    // again.
    connect(&m_flow, &GapFill::runAccomplished, this, [this] {
        if (m_rightGap >= 0)
            announce(rightNews(std::exchange(m_rightGap, -1)));
        showMessage(translated(accomplishedText));
    });
    connect(&m_flow, &GapFill::gapsReopened, this, &StoryWindow::drawGaps);
    connect(&m_flow, &GapFill::subjectChanged, this, &StoryWindow::drawSubject);
    connect(&m_flow, &GapFill::changed, this, &StoryWindow::drawControls);
}

// Call this once per window: finishLoad() toggles the on-top state, so a second call would switch
// it off again.
void StoryWindow::finishStoryLoad()
{
    finishLoad(9210, 5880);
    m_flow.shown();
}

bool StoryWindow::eventFilter(QObject *watched, QEvent *event)
{
    // A gap's focus counts when it comes from another control of this window,
    // not from the window coming back to the front or a menu closing.
    // The right answer is said once, with the gap that came after it.
    if (event->type() == QEvent::FocusOut && watched == gapBox(m_renamedGap)) {
        // With no renamed gap the index is -1 and gapBox() gives null, which matches no watched
        // object. The name is worked out afresh, since the story may have changed while the news
        // stood in it.
        nameGap(m_renamedGap);
        m_renamedGap = -1;
    }
    // focusGap() raises m_movingFocus round its own setFocus(), so the flow is not told of a move
    // it asked for itself.
    if (event->type() == QEvent::FocusIn && !m_movingFocus && !isLeaving()) {
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        const auto gap = std::find(m_gaps.begin(), m_gaps.end(), watched);
        if (gap != m_gaps.end() && reason != Qt::ActiveWindowFocusReason &&
            reason != Qt::PopupFocusReason)
            m_flow.gapFocused(int(gap - m_gaps.begin()));
    }
    // The event is passed on even when it was used above: the box still needs its focus events,
    // and the base class handles Enter.
    return ui::ExerciseFrame::eventFilter(watched, event);
}

// Null for an index out of range, -1 included; eventFilter() depends on that.
ui::AnswerBox *StoryWindow::gapBox(int gap) const
{
    return gap >= 0 && std::size_t(gap) < m_gaps.size() ? m_gaps[std::size_t(gap)] : nullptr;
}

QLineEdit *StoryWindow::fixedBox(int box) const
{
    return box >= 0 && std::size_t(box) < m_fixed.size() ? m_fixed[std::size_t(box)] : nullptr;
}

void StoryWindow::drawControls()
{
    const GapFill::Phase phase = m_flow.phase();
    m_next->setEnabled(m_flow.offersAnswers());
    // Enter in a gap presses the default button, so Next holds that role until the run is
    // accomplished.
    m_next->setDefault(phase != GapFill::Phase::Accomplished);
    m_solution->setEnabled(m_flow.offersAnswers());
    m_start->setText(startCaption(phase));
    // drawFixedTexts() must stay the left operand: it does the drawing, and behind the other test
    // it would be skipped while the reading order is empty. Gap names include the text around
    // them, so a changed fixed text means naming them again.
    if (drawFixedTexts() && !m_readingOrder.empty())
        nameGaps();
}

void StoryWindow::drawSubject(int subject)
{
    m_subjects->setCurrentIndex(subject);
    // A screen reader says nothing of its own when the arrow keys choose
    // another subject in the closed box.
    if (m_subjects->hasFocus())
        announce(m_subjects->currentText());
}

void StoryWindow::drawGapText(int gap)
{
    m_gaps[std::size_t(gap)]->setText(m_flow.text(gap));
}

void StoryWindow::drawGapLook(int gap)
{
    ui::AnswerBox *box = m_gaps[std::size_t(gap)];
    const GapLook look = m_flow.look(gap);
    box->setReadOnly(look.locked);
    ui::setForeground(box, look.text);
    ui::setBackground(box, look.background);
    // Starting from the box's own font keeps the family and weight chosen in buildStory().
    QFont f = box->font();
    f.setPointSizeF(look.fontSize);
    box->setFont(f);
}

void StoryWindow::drawGaps()
{
    for (int gap = 0; gap < int(m_gaps.size()); ++gap) {
        drawGapText(gap);
        drawGapLook(gap);
    }
    // Restart: no gap says a right answer any more.
    m_renamedGap = -1;
    // The index above is cleared first because nameGaps() passes over the renamed gap.
    nameGaps();
}

bool StoryWindow::drawFixedTexts()
{
    bool redrawn = false;
    for (std::size_t box = 0; box < m_fixed.size(); ++box) {
        QLineEdit *w = m_fixed[box];
        const QString text = m_flow.fixedText(int(box));
        // The comparison uses the shown part: a text ending in CR LF would otherwise differ from
        // its box each time and count as redrawn.
        if (!w || w->text() == shownPart(text))
            continue;
        w->setText(shownPart(text));
        // Read as the text it shows; the gaps around it are read with it.
        w->setAccessibleName(readableText(text));
        redrawn = true;
    }
    return redrawn;
}

void StoryWindow::nameGaps()
{
    // The gap saying a right answer keeps it until the focus leaves.
    const std::vector<QString> names = gapNamesNow(m_flow, m_readingOrder);
    for (int gap = 0; gap < int(m_gaps.size()) && gap < int(names.size()); ++gap) {
        if (gap != m_renamedGap)
            nameGap(gap, names[std::size_t(gap)]);
    }
}

void StoryWindow::nameGap(int gap)
{
    nameGap(gap, gapNameNow(m_flow, m_readingOrder, gap));
}

// An equal name is left alone, because Qt reports a name change to assistive technology whenever
// one is set.
void StoryWindow::nameGap(int gap, const QString &name)
{
    if (m_gaps[std::size_t(gap)]->accessibleName() != name)
        m_gaps[std::size_t(gap)]->setAccessibleName(name);
}

QString StoryWindow::rightNews(int solved) const
{
    return tr("Right: %1").arg(ui::spokenSentence(m_flow.text(solved)));
}

void StoryWindow::focusGap(int gap)
{
    ui::AnswerBox *box = m_gaps[std::size_t(gap)];
    // After a right answer the focus comes here, and a screen reader says
    // the new focus at once, cutting short any news before it: the solved
    // phrase goes first in this gap's name until the focus leaves it. Where
    // the name reads the phrase anyway, "Right:" alone goes first.
    if (m_rightGap >= 0) {
        // An earlier gap still carrying news gets its plain name back now; once m_renamedGap is
        // overwritten below, nothing would remember to restore it.
        if (m_renamedGap >= 0 && m_renamedGap != gap)
            nameGap(m_renamedGap);
        const int solved = std::exchange(m_rightGap, -1);
        const QString news = gapNameReadsBefore(m_flow, m_readingOrder, gap, solved)
                                 ? tr("Right:")
                                 : rightNews(solved);
        // The name must be complete before setFocus(), when a screen reader reads it. If gap 2 was
        // solved and gap 3 follows, m_rightGap goes from 2 to -1 and m_renamedGap becomes 3 until
        // gap 3 loses the focus.
        box->setAccessibleName(news + u' ' + box->accessibleName());
        m_renamedGap = gap;
    }
    // setFocus() delivers its events before it returns, so the flag covers exactly this move.
    m_movingFocus = true;
    box->setFocus(Qt::OtherFocusReason);
    m_movingFocus = false;
    box->deselect();
    box->end(false);
}

void StoryWindow::showMessage(const QString &text, const ui::HungarianRuns &hungarian)
{
    message(MessageIcon::Exclamation, m_flow.title(), text, hungarian);
}

// The base class calls this through a callback given to Listening, so the sentence is built from
// the flow's state at the time of the call.
QString StoryWindow::aloudNow() const
{
    return storySentenceAloud(m_flow, m_readingOrder);
}

} // namespace rivek
