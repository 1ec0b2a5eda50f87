// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#include "exercises/drillwindow.h"

#include "controls/accessibility.h"
#include "controls/answerbox.h"
#include "controls/designbutton.h"
#include "controls/picturebox.h"
#include "controls/textaccessible.h"
#include "controls/textbox.h"
#include "look/designcolours.h"
#include "look/designfont.h"
#include "look/designplace.h"
#include "look/drawings.h"
#include "shared/messageicon.h"
#include "shared/slips.h"
#include "shared/texts.h"
#include "verbdrill/drillspeech.h"

#include <QFocusEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextEdit>

#include <array>

namespace rivek {

namespace {

using ui::designFont;
namespace designFamily = ui::designFamily;
using ui::place;

const ui::FrameLayout frameLayout{
    .closeLeft = 2400,
    .closeWidth = 1215,
    .headingLeft = 5880,
    .headingWidth = 2055,
    .headingColour = 0xFFFFFF,
    .nav = {{
        {.name = "GoTo1", .caption = "&1", .left = 8040, .top = 0, .enabled = true},
        {.name = "GoTo2a", .caption = "&2a", .left = 8640, .top = 0, .enabled = true},
        {.name = "GoTo2b", .caption = "2&b", .left = 7440, .top = 480, .enabled = false},
        {.name = "GoTo3", .caption = "&3", .left = 8040, .top = 480, .enabled = true},
        {.name = "GoTo4", .caption = "&4", .left = 8640, .top = 480, .enabled = true},
    }},
    .charName = "Char",
    .charWidth = 855,
    .hintName = "KeyHint",
    .hintLeft = 960,
    .hintTop = 5520,
    .hintWidth = 8175,
    .hintOwnColours = false,
    .hintText = 0,
    .hintBack = 0,
    .hintPoints = 12,
    .howToFirst = QT_TRANSLATE_NOOP("rivek::ui::ExerciseFrame",
                                    "Click the \"Start\" button and put your solution in the gap. "
                                    "Then press the \"Enter\" key. Go on."),
};

// How each picture is shown: its file, whether it fills the frame (the
// signs stand at their own size) and what it tells those who cannot see it.
struct PictureLook
{
    DrillPicture picture;
    QStringView path;
    bool stretched;
    const char *name; // English, for tr()
};
constexpr std::array<PictureLook, 11> pictureLooks{{
    {DrillPicture::None, u"", true, QT_TRANSLATE_NOOP("rivek::DrillWindow", "Picture")},
    {DrillPicture::FirstSingular, u":/icons/person11.png", true,
     QT_TRANSLATE_NOOP("rivek::DrillWindow", "first person singular")},
    {DrillPicture::SecondSingular, u":/icons/person12.png", true,
     QT_TRANSLATE_NOOP("rivek::DrillWindow", "second person singular")},
    {DrillPicture::ThirdSingular, u":/icons/person13.png", true,
     QT_TRANSLATE_NOOP("rivek::DrillWindow", "third person singular")},
    {DrillPicture::ThirdSingularFormal, u":/icons/person14.png", true,
     QT_TRANSLATE_NOOP("rivek::DrillWindow", "third person singular, formal")},
    {DrillPicture::FirstPlural, u":/icons/person15.png", true,
     QT_TRANSLATE_NOOP("rivek::DrillWindow", "first person plural")},
    {DrillPicture::SecondPlural, u":/icons/person16.png", true,
     QT_TRANSLATE_NOOP("rivek::DrillWindow", "second person plural")},
    {DrillPicture::ThirdPlural, u":/icons/person17.png", true,
     QT_TRANSLATE_NOOP("rivek::DrillWindow", "third person plural")},
    {DrillPicture::ThirdPluralFormal, u":/icons/person18.png", true,
     QT_TRANSLATE_NOOP("rivek::DrillWindow", "third person plural, formal")},
    {DrillPicture::YesSign, u":/icons/sign21.png", false,
     QT_TRANSLATE_NOOP("rivek::DrillWindow", "yes sign")},
    {DrillPicture::NoSign, u":/icons/sign22.png", false,
     QT_TRANSLATE_NOOP("rivek::DrillWindow", "no sign")},
}};

constexpr bool inPictureOrder()
{
    for (std::size_t i = 0; i < pictureLooks.size(); ++i) {
        if (pictureLooks[i].picture != DrillPicture(i))
            return false;
    }
    return true;
}
static_assert(inPictureOrder(), "one look per picture, in the order of DrillPicture");

const PictureLook &lookOf(DrillPicture picture)
{
    return pictureLooks[static_cast<std::size_t>(picture)];
}

// What a sighted learner reads to answer the item: the person and the verb
// of exercise 1, or the question of 2a, then the sentence with its gap. 2a's
// sign goes unsaid: the "Igen," or "Nem," before the gap says it.
struct SpokenItem
{
    QString lead;
    QString sentence;
    QStringList hungarian; // the verb or question, and the words round the gap

    QString whole() const
    {
        return ui::spokenSentence(lead.endsWith(u'?') ? lead + u' ' + sentence
                                                      : lead + QStringLiteral(": ") + sentence);
    }
    // Without the lead, once it has been said for the item before.
    QString sentenceAlone() const
    {
        QString said = ui::spokenSentence(sentence);
        said[0] = said[0].toUpper();
        return said;
    }
};

// 2a's words in brackets after the gap, "(az Operába).", are the question's
// own: heard in the question, not again after the gap.
bool repeatsQuestion(const QString &question, const QString &afterGap)
{
    QString words = afterGap.trimmed();
    if (words.endsWith(u'.'))
        words.chop(1);
    return words.size() > 2 && words.startsWith(u'(') && words.endsWith(u')') &&
           question.contains(words.mid(1, words.size() - 2), Qt::CaseInsensitive);
}

SpokenItem spokenItem(const DrillItem &item, DrillExercise exercise)
{
    if (exercise == DrillExercise::Questions) {
        const QString after = repeatsQuestion(item.hint, item.afterGap) ? QString() : item.afterGap;
        return {
            item.hint, ui::spokenGap(item.beforeGap, after), {item.hint, item.beforeGap, after}};
    }
    const QString sentence = ui::spokenGap(item.beforeGap, item.afterGap);
    QString person = DrillWindow::tr(lookOf(item.picture).name);
    person[0] = person[0].toUpper();
    const QString verb = QString(item.hint).remove(QStringLiteral("...")).trimmed();
    return {DrillWindow::tr("%1 %2", "person, then the verb").arg(person, verb),
            sentence,
            {verb, item.beforeGap, item.afterGap}};
}

// The transcript's lines end in CR LF; the box holds a bare line feed.
QString asShown(const QString &text)
{
    QString shown = text;
    return shown.replace(lineBreak, QStringLiteral("\n"));
}

// The transcript's last line with text; the one after its last break is empty.
QTextBlock newestBlock(const QTextDocument *document)
{
    QTextBlock block = document->lastBlock();
    while (block.isValid() && block.text().trimmed().isEmpty())
        block = block.previous();
    return block;
}

void setBoxText(QLineEdit *box, const QString &text)
{
    // Writing the same text again would still move the caret.
    if (box->text() != text)
        box->setText(text);
}

QLabel *label(QWidget *parent, const char *name)
{
    auto *l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setFont(designFont(designFamily::msSerif, 12, true));
    return l;
}

ui::AnswerBox *textBox(QWidget *parent, const char *name, Qt::Alignment alignment, bool mapped)
{
    auto *box = new ui::AnswerBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setFont(designFont(designFamily::msSerif, 12, true));
    box->setAlignment(alignment | Qt::AlignVCenter);
    box->setKeyMapped(mapped);
    ui::markHungarian(box);
    return box;
}

} // namespace

DrillWindow::DrillWindow(ui::ExerciseNavigator &navigator, RandomSource &random,
                         DrillExercise exercise, DrillEntry entry, QWidget *parent)
    : ui::ExerciseFrame(frameLayout, navigator, parent), m_flow(random, exercise, entry)
{
    build();
    followFlow();
    drawOpening();
    finishLoad(9225, 5880);
}

void DrillWindow::build()
{
    QWidget *c = client();
    ui::setBackground(c, 0x808000);

    m_start = ui::designButton(c, "Start", m_flow.state().startCaption());
    place(m_start, 0, 0, 1215, 495);
    m_solution = ui::designButton(c, "Solution", tr("Sol&ution"));
    place(m_solution, 1200, 0, 1215, 495);

    m_instruction = label(c, "Instruction");
    m_instruction->setFont(designFont(designFamily::arial, 12, true));
    ui::setForeground(m_instruction, 0xFFFFFF);
    place(m_instruction, 240, 600, 6375, 375);

    m_transcript = new ui::TextBox(c);
    m_transcript->setObjectName(QStringLiteral("Transcript"));
    m_transcript->setAccessibleName(tr("Transcript"));
    ui::markHungarian(m_transcript);
    m_transcript->setFont(designFont(designFamily::msSerif, 12, true));
    m_transcript->setTabChangesFocus(true);
    m_transcript->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_transcript->verticalScrollBar()->setAccessibleName(tr("Transcript scroll bar"));
    QTextOption centred(Qt::AlignHCenter);
    centred.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    m_transcript->document()->setDefaultTextOption(centred);
    ui::setBackground(m_transcript, 0xC0FFC0);
    place(m_transcript, 240, 960, 8775, 2295);
    // The newest line stays in view.
    connect(m_transcript, &QTextEdit::textChanged, this, [this] {
        m_transcript->moveCursor(QTextCursor::End);
        m_transcript->ensureCursorVisible();
    });
    m_transcript->installEventFilter(this);
    routeEnterToDefault(m_transcript);

    m_picture = new ui::PictureBox(c);
    m_picture->setObjectName(QStringLiteral("Picture"));
    place(m_picture, 2160, 3360, 615, 495);

    m_verbHint = label(c, "VerbHint");
    ui::markHungarian(m_verbHint); // the verb, or 2a's question
    ui::setForeground(m_verbHint, 0xFFFFFF);
    place(m_verbHint, 2880, 3480, 5535, 375);

    m_drawCount = label(c, "DrawCount");
    m_drawCount->setFont(designFont(designFamily::msSerif, 13.5, true));
    m_drawCount->setAlignment(Qt::AlignCenter);
    m_drawCount->setFrameShape(QFrame::Box);
    ui::setForeground(m_drawCount, 0xFFFFFF);
    ui::setBackground(m_drawCount, 0x404000);
    place(m_drawCount, 8400, 3360, 735, 495);

    m_beforeGap = textBox(c, "BeforeGap", Qt::AlignRight, false);
    m_beforeGap->setAccessibleName(tr("Before the gap"));
    place(m_beforeGap, 360, 3960, 2535, 405);
    m_answer = textBox(c, "Answer", Qt::AlignHCenter, true);
    m_answer->setAccessibleName(tr("Answer"));
    place(m_answer, 2880, 3960, 2535, 405);
    m_afterGap = textBox(c, "AfterGap", Qt::AlignLeft, false);
    m_afterGap->setAccessibleName(tr("After the gap"));
    m_afterGap->setReadOnly(true);
    place(m_afterGap, 5400, 3960, 3615, 405);

    m_next = ui::designButton(c, "Next", tr("&Next"));
    place(m_next, 4080, 4440, 1215, 495);

    m_plusHint = label(c, "PlusHint");
    m_plusHint->setText(tr("If you want to practise with an extended variant of this "
                           "exercise, click the \"Plus\" button."));
    m_plusHint->setFont(designFont(designFamily::msSansSerif, 9.75, true));
    m_plusHint->setAlignment(Qt::AlignCenter);
    m_plusHint->setWordWrap(true);
    m_plusHint->setFrameShape(QFrame::Box);
    ui::setForeground(m_plusHint, 0xC0FFFF);
    ui::setBackground(m_plusHint, 0x400000);
    place(m_plusHint, 3120, 4920, 5055, 615);

    m_plus = ui::designButton(c, "Plus", tr("&Plus"));
    place(m_plus, 8160, 4920, 975, 495);

    // Reading order for the keyboard: the run's buttons, then the sentence.
    setTabOrder(m_start, m_answer);
    setTabOrder(m_answer, m_next);
    setTabOrder(m_next, m_solution);
}

void DrillWindow::followFlow()
{
    connect(m_start, &QPushButton::clicked, this, guarded([this] { m_flow.start(); }));
    connect(m_next, &QPushButton::clicked, this,
            guarded([this] { m_flow.next(m_answer->text()); }));
    connect(m_solution, &QPushButton::clicked, this, guarded([this] { m_flow.showSolution(); }));
    connect(m_plus, &QPushButton::clicked, this, guarded([this] { m_flow.switchToPlus(); }));

    connect(&m_flow, &VerbDrill::runStarted, this, &DrillWindow::drawRun);
    connect(&m_flow, &VerbDrill::itemPresented, this, &DrillWindow::drawItem);
    connect(&m_flow, &VerbDrill::sentenceCleared, this, [this] {
        m_verbHint->setText(QString());
        setBoxText(m_beforeGap, QString());
        setBoxText(m_answer, QString());
        setBoxText(m_afterGap, QString());
    });
    connect(&m_flow, &VerbDrill::transcriptLineAdded, this, [this](const QString &line) {
        // At the end, after whatever the learner wrote there.
        QTextCursor cursor(m_transcript->document());
        cursor.movePosition(QTextCursor::End);
        cursor.insertText(asShown(line));
        hearRightAnswer(drillAnswerAloud(line));
    });
    connect(&m_flow, &VerbDrill::transcriptCleared, this, [this] {
        if (!m_transcript->document()->isEmpty())
            m_transcript->setPlainText(QString());
    });
    connect(&m_flow, &VerbDrill::answerRejected, this,
            [this](const QString &squeezed, const slips::Line &slip) {
                beep();
                setBoxText(m_answer, squeezed);
                const QString text = slips::wrongAnswerMessage(slip.text);
                message(
                    MessageIcon::Exclamation, m_flow.state().title, text,
                    ui::hungarianRunsOf(text, slip.hungarian, int(text.size() - slip.text.size())));
            });
    connect(&m_flow, &VerbDrill::solutionShown, this, [this](const QString &solution) {
        const QString text = tr("The correct solution is: ") + solution;
        message(MessageIcon::Information, m_flow.state().title, text,
                ui::hungarianRunsOf(text, {solution}, int(text.size() - solution.size())));
        m_answer->setFocus(Qt::OtherFocusReason);
    });
    connect(&m_flow, &VerbDrill::drawsUsedUp, this, &DrillWindow::beep);
    connect(&m_flow, &VerbDrill::runAccomplished, this, [this] {
        // The last right answer is said before the message, as every other is.
        const QString line = newestLine();
        if (!line.isEmpty()) {
            const QString news = tr("Right: %1").arg(ui::spokenSentence(line));
            announce(news, ui::hungarianRunsOf(news, {line}));
        }
        beep();
        drawRun();
        message(MessageIcon::Exclamation, m_flow.state().title, translated(accomplishedText));
    });
    connect(&m_flow, &VerbDrill::restartOffered, this, [this] {
        drawRun();
        // Last: Start takes the focus once it is enabled again.
        m_start->setFocus(Qt::OtherFocusReason);
    });
    connect(&m_flow, &VerbDrill::exerciseSwitched, this, [this] {
        drawRun();
        drawExercise();
        // The focus stays where it was: say what the window now asks.
        announce(ui::spokenSentence(m_flow.state().instruction()));
    });
    connect(&m_flow, &VerbDrill::plusOfferChanged, this, &DrillWindow::drawPlusOffer);
    connect(&m_flow, &VerbDrill::tableFault, this, [this](const QString &what) {
        message(MessageIcon::None, QStringLiteral("Rivek"), what);
    });
}

void DrillWindow::drawOpening()
{
    setTitles(m_flow.state().title);
    drawRun();
    drawExercise();
    drawPlusOffer();
    m_start->setFocus(Qt::OtherFocusReason);
}

// The buttons of the run, the count and the picture box, as the phase has them.
void DrillWindow::drawRun()
{
    const DrillState &s = m_flow.state();
    m_start->setText(s.startCaption());
    m_start->setEnabled(s.startEnabled());
    m_next->setDefault(s.enterAnswers);
    m_next->setEnabled(s.nextEnabled());
    m_solution->setEnabled(s.solutionEnabled());
    m_drawCount->setText(s.drawCountText());
    m_drawCount->setVisible(s.drawCountShown());
    if (m_picture->hasBorder() != s.pictureFramed)
        m_picture->setBorder(s.pictureFramed);
    m_picture->setVisible(s.pictureShown);
    if (s.phase != DrillPhase::Running)
        m_answer->setAccessibleDescription(QString()); // no item to answer
}

void DrillWindow::drawExercise()
{
    const DrillState &s = m_flow.state();
    goToButton(ui::GoTo::Exercise1)->setEnabled(s.goToEnabled(DrillExercise::VerbForms));
    goToButton(ui::GoTo::Exercise2a)->setEnabled(s.goToEnabled(DrillExercise::Questions));
    m_instruction->setText(s.instruction());
    drawPicture(s.item.picture);
}

void DrillWindow::drawPlusOffer()
{
    const DrillState &s = m_flow.state();
    m_plus->setVisible(s.plusShown());
    m_plus->setEnabled(s.plusEnabled());
    m_plusHint->setVisible(s.plusShown());
}

// The item comes before the focus does, so that the answer box says it as
// the focus arrives. A right answer moves no focus: the finished sentence is
// said before the next item.
void DrillWindow::drawItem(const DrillItem &item, const QString &acceptedLine)
{
    const SpokenItem spoken = spokenItem(item, m_flow.state().exercise);
    const QString said = spoken.whole();
    m_answer->setAccessibleDescription(said);
    // After a right answer the person and the verb are said only when they
    // change: a few seconds of speech per item, not the same words again.
    if (!acceptedLine.isEmpty()) {
        const QString news = tr("Right: %1 %2")
                                 .arg(ui::spokenSentence(acceptedLine),
                                      spoken.lead == m_saidLead ? spoken.sentenceAlone() : said);
        announce(news, ui::hungarianRunsOf(news, QStringList{acceptedLine} + spoken.hungarian));
    } else if (m_answer->hasFocus()) {
        announce(said, ui::hungarianRunsOf(said, spoken.hungarian)); // Start moves no focus here
    }
    m_saidLead = spoken.lead;
    m_answer->setFocus(Qt::OtherFocusReason);
    m_verbHint->setText(item.hint);
    m_drawCount->setText(m_flow.state().drawCountText());
    setBoxText(m_beforeGap, item.beforeGap);
    setBoxText(m_afterGap, item.afterGap);
    drawPicture(item.picture);
}

// Reached by Tab, the caret goes to the start of the newest line: a screen
// reader reads the line the caret is on as the box takes the focus, and
// say-all reads on from there; after the last line's break both read nothing.
bool DrillWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_transcript && event->type() == QEvent::FocusIn) {
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        const QTextBlock block = newestBlock(m_transcript->document());
        QTextCursor cursor = m_transcript->textCursor();
        if ((reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason) && block.isValid() &&
            !cursor.hasSelection() && cursor.atEnd()) {
            cursor.setPosition(block.position());
            m_transcript->setTextCursor(cursor);
        }
    }
    return ui::ExerciseFrame::eventFilter(watched, event);
}

QString DrillWindow::newestLine() const
{
    const QTextBlock block = newestBlock(m_transcript->document());
    return block.isValid() ? block.text().trimmed() : QString();
}

void DrillWindow::drawPicture(DrillPicture picture)
{
    const PictureLook &look = lookOf(picture);
    m_picture->setStretch(look.stretched);
    m_picture->setPicture(look.path.toString());
    const QString name = tr(look.name);
    if (m_picture->accessibleName() != name)
        m_picture->setAccessibleName(name);
}

void DrillWindow::navigate(ui::GoTo exercise)
{
    if (exercise == ui::GoTo::Exercise1)
        m_flow.switchToVerbForms();
    else if (exercise == ui::GoTo::Exercise2a)
        m_flow.switchToQuestions();
    else
        ui::ExerciseFrame::navigate(exercise);
}

void DrillWindow::afterHowTo()
{
    m_answer->setFocus();
}

QString DrillWindow::aloudNow() const
{
    return drillItemAloud(m_flow.state());
}

} // namespace rivek
