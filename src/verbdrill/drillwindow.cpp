// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#include "verbdrill/drillwindow.h"

#include "controls/answerbox.h"
#include "controls/picturebox.h"
#include "controls/textbox.h"
#include "look/designfont.h"
#include "look/designcolours.h"
#include "look/designplace.h"
#include "controls/designbutton.h"
#include "look/drawings.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTextEdit>

namespace rivek {

namespace {

using ui::designFont;
using ui::place;

const QString sansSerif = QStringLiteral("MS Sans Serif");
const QString serif = QStringLiteral("MS Serif");

const ui::FrameLayout frameLayout{
    2400, 1215, 5880, 2055, 0xFFFFFF,
    {{{"GoTo1", "&1", 8040, 0, true},
      {"GoTo2a", "&2a", 8640, 0, true},
      {"GoTo2b", "2&b", 7440, 480, false},
      {"GoTo3", "&3", 8040, 480, true},
      {"GoTo4", "&4", 8640, 480, true}}},
    "Char", 855,
    "KeyHint", 960, 5520, 8175, false, 0, 0, 12,
    "Click the \"Start\" button and put your solution in the gap. Then press the \"Enter\" key. "
    "Go on.",
};

// Makes a label owned by its parent, in the window's usual font. Instruction, DrawCount and
// PlusHint set a font of their own afterwards.
QLabel *label(QWidget *parent, const char *name)
{
    auto *l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setFont(designFont(serif, 12, true));
    return l;
}

// Makes one box of the sentence row. setAlignment() replaces the vertical flag along with the
// horizontal one, so AlignVCenter has to be added to what the caller asks for. Key mapping is on
// for the answer box alone.
ui::AnswerBox *textBox(QWidget *parent, const char *name, Qt::Alignment alignment, bool mapped)
{
    auto *box = new ui::AnswerBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setFont(designFont(serif, 12, true));
    box->setAlignment(alignment | Qt::AlignVCenter);
    box->setKeyMapped(mapped);
    return box;
}

// What the picture tells the learner, for those who cannot see it.
QString pictureName(int icon)
{
    // Icons 11 to 18 are the persons, 21 and 22 the signs. Any other number, also the 0 that
    // clears the picture, gets the neutral name.
    switch (icon) {
    case 11: return QStringLiteral("first person singular");
    case 12: return QStringLiteral("second person singular");
    case 13: return QStringLiteral("third person singular");
    case 14: return QStringLiteral("third person singular, formal");
    case 15: return QStringLiteral("first person plural");
    case 16: return QStringLiteral("second person plural");
    case 17: return QStringLiteral("third person plural");
    case 18: return QStringLiteral("third person plural, formal");
    case 21: return QStringLiteral("yes sign");
    case 22: return QStringLiteral("no sign");
    default: return QStringLiteral("Picture");
    }
}

} // namespace

// The flow receives this window as its view while the control table is still all null, and m_flow
// is declared last so that the table and the widget pointers are at least initialised by then.
// build() must come before load(), because setPicture() and appendText() use their widgets without
// a null check.
DrillWindow::DrillWindow(ui::ExerciseNavigator &navigator, RandomSource &random,
                         DrillExercise exercise, QWidget *parent)
    : ui::ExerciseFrame(frameLayout, navigator, parent), m_flow(*this, random, exercise)
{
    build();
    m_flow.load();
    finishLoad(9225, 5880);
}

// Creates the widgets in their opening state, enters them in the control table, and only then
// connects the buttons to the flow. From there on the flow reaches a widget by its DrillControl,
// not by its name.
void DrillWindow::build()
{
    QWidget *c = client();
    ui::setBackground(c, 0x808000);

    auto *start = ui::designButton(c, "Start", QStringLiteral("&Start"));
    place(start, 0, 0, 1215, 495);
    auto *solution = ui::designButton(c, "Solution", QStringLiteral("Sol&ution"));
    place(solution, 1200, 0, 1215, 495);
    solution->setEnabled(false);

    auto *instruction = label(c, "Instruction");
    instruction->setFont(designFont(QStringLiteral("Arial"), 12, true));
    ui::setForeground(instruction, 0xFFFFFF);
    place(instruction, 240, 600, 6375, 375);

    m_transcript = new ui::TextBox(c);
    m_transcript->setObjectName(QStringLiteral("Transcript"));
    m_transcript->setAccessibleName(QStringLiteral("Transcript"));
    m_transcript->setFont(designFont(serif, 12, true));
    // Without this, Tab typed in an editable QTextEdit inserts a tab character instead of moving
    // on to the next control.
    m_transcript->setTabChangesFocus(true);
    m_transcript->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_transcript->verticalScrollBar()->setAccessibleName(QStringLiteral("Transcript scroll bar"));
    QTextOption centred(Qt::AlignHCenter);
    centred.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    // As the document's default, the centring also holds for sentences appended later, with no
    // format to set on each. The wrap mode breaks a word that is too long for a line.
    m_transcript->document()->setDefaultTextOption(centred);
    ui::setBackground(m_transcript, 0xC0FFC0);
    place(m_transcript, 240, 960, 8775, 2295);
    // The newest line stays in view.
    connect(m_transcript, &QTextEdit::textChanged, this, [this] {
        // ensureCursorVisible() scrolls to the box's own cursor, so that cursor has to go to the
        // end first. appendText() writes through a separate cursor, which does not scroll the
        // view.
        m_transcript->moveCursor(QTextCursor::End);
        m_transcript->ensureCursorVisible();
    });
    // A QTextEdit takes Enter for itself as a line break, so this box needs the key routed on to
    // the default button.
    routeEnterToDefault(m_transcript);

    m_picture = new ui::PictureBox(c);
    m_picture->setObjectName(QStringLiteral("Picture"));
    m_picture->setAccessibleName(QStringLiteral("Picture"));
    place(m_picture, 2160, 3360, 615, 495);
    m_picture->hide();

    auto *verbHint = label(c, "VerbHint");
    ui::setForeground(verbHint, 0xFFFFFF);
    place(verbHint, 2880, 3480, 5535, 375);

    auto *drawCount = label(c, "DrawCount");
    drawCount->setFont(designFont(serif, 13.5, true));
    drawCount->setAlignment(Qt::AlignCenter);
    drawCount->setFrameShape(QFrame::Box);
    ui::setForeground(drawCount, 0xFFFFFF);
    ui::setBackground(drawCount, 0x404000);
    place(drawCount, 8400, 3360, 735, 495);
    drawCount->hide();

    // The three boxes stand in one row as a single sentence: the first ends at 360 + 2535 = 2895
    // and the answer begins at 2880, so neighbours overlap by 15 and leave no space between them.
    m_beforeGap = textBox(c, "BeforeGap", Qt::AlignRight, false);
    m_beforeGap->setAccessibleName(QStringLiteral("Before the gap"));
    place(m_beforeGap, 360, 3960, 2535, 405);
    m_answer = textBox(c, "Answer", Qt::AlignHCenter, true);
    m_answer->setAccessibleName(QStringLiteral("Answer"));
    place(m_answer, 2880, 3960, 2535, 405);
    m_afterGap = textBox(c, "AfterGap", Qt::AlignLeft, false);
    m_afterGap->setAccessibleName(QStringLiteral("After the gap"));
    m_afterGap->setReadOnly(true);
    place(m_afterGap, 5400, 3960, 3615, 405);

    auto *next = ui::designButton(c, "Next", QStringLiteral("&Next"));
    place(next, 4080, 4440, 1215, 495);
    // Next is the default button from the opening on, in step with enterAnswers in DrillState,
    // though it stays disabled until the flow enables it.
    next->setDefault(true);
    next->setEnabled(false);

    auto *plusHint = label(c, "PlusHint");
    plusHint->setText(QStringLiteral("If you want to practise with an extended variant of this "
                                     "exercise, click the \"Plus\" button."));
    plusHint->setFont(designFont(sansSerif, 9.75, true));
    plusHint->setAlignment(Qt::AlignCenter);
    plusHint->setWordWrap(true);
    plusHint->setFrameShape(QFrame::Box);
    ui::setForeground(plusHint, 0xC0FFFF);
    ui::setBackground(plusHint, 0x400000);
    place(plusHint, 3120, 4920, 5055, 615);

    auto *plus = ui::designButton(c, "Plus", QStringLiteral("&Plus"));
    place(plus, 8160, 4920, 975, 495);

    // A new DrillControl needs a line here; otherwise its slot stays null and calls such as
    // setText() or setVisible() for it do nothing. Caption has no line because it is the window's
    // title, not a widget. The table is sized by Picture, so that must remain the last enumerator.
    const std::pair<DrillControl, QWidget *> controls[] = {
        {DrillControl::Start, start},
        {DrillControl::Next, next},
        {DrillControl::Solution, solution},
        {DrillControl::GoTo1, goToButton(ui::GoTo::Exercise1)},
        {DrillControl::GoTo2a, goToButton(ui::GoTo::Exercise2a)},
        {DrillControl::Plus, plus},
        {DrillControl::PlusHint, plusHint},
        {DrillControl::Instruction, instruction},
        {DrillControl::VerbHint, verbHint},
        {DrillControl::DrawCount, drawCount},
        {DrillControl::Answer, m_answer},
        {DrillControl::BeforeGap, m_beforeGap},
        {DrillControl::AfterGap, m_afterGap},
        {DrillControl::Transcript, m_transcript},
        {DrillControl::Picture, m_picture},
    };
    for (const auto &[ctl, widget] : controls)
        m_controls[static_cast<std::size_t>(ctl)] = widget;

    connect(start, &QPushButton::clicked, this, guarded([this] { m_flow.start(); }));
    connect(next, &QPushButton::clicked, this, guarded([this] { m_flow.next(); }));
    connect(solution, &QPushButton::clicked, this, guarded([this] { m_flow.showSolution(); }));
    connect(plus, &QPushButton::clicked, this, guarded([this] { m_flow.switchToPlus(); }));

    // Reading order for the keyboard: the run's buttons, then the sentence.
    setTabOrder(start, m_answer);
    // Each call puts its second widget right behind its first, so the chain has to be built from
    // the front. Left to the order of creation, Solution would follow Start directly.
    setTabOrder(m_answer, next);
    setTabOrder(next, solution);
    start->setFocus();
}

void DrillWindow::setInstruction(const QString &text) { setText(DrillControl::Instruction, text); }
void DrillWindow::showVerbHint() { setVisible(DrillControl::VerbHint, true); }

// Writes straight to the controls and leaves the flow's state alone, so a later call of the flow
// to the same controls replaces what is set here. It belongs after the constructor, whose load()
// has then finished.
void DrillWindow::openedForExercise1()
{
    setEnabled(DrillControl::GoTo1, false);
    setInstruction(QStringLiteral("1. Put in the right verb forms."));
    showVerbHint();
}

// Exercises 1 and 2a share this window, so the flow switches between them in place. Every other
// target is left to the frame.
void DrillWindow::navigate(ui::GoTo exercise)
{
    if (exercise == ui::GoTo::Exercise1)
        m_flow.switchToVerbForms();
    else if (exercise == ui::GoTo::Exercise2a)
        m_flow.switchToQuestions();
    else
        ui::ExerciseFrame::navigate(exercise);
}

void DrillWindow::afterHowTo() { m_answer->setFocus(); }

void DrillWindow::setText(DrillControl ctl, const QString &text)
{
    // Caption has to be handled before the lookup, since its slot in the control table is null.
    if (ctl == DrillControl::Caption) {
        setWindowTitle(text);
        return;
    }
    // The cast picks the setter by the widget's Qt base class. A null slot fails each cast, as
    // qobject_cast of null gives null, and the call then has no effect.
    QWidget *w = control(ctl);
    if (auto *b = qobject_cast<QPushButton *>(w))
        b->setText(text);
    else if (auto *l = qobject_cast<QLabel *>(w))
        l->setText(text);
    else if (auto *e = qobject_cast<QLineEdit *>(w))
        e->setText(text);
    else if (auto *t = qobject_cast<QTextEdit *>(w))
        t->setPlainText(text);
}

// Reads back by the same casts as setText(). A control that is none of these kinds, or has no
// widget, gives an empty string.
QString DrillWindow::text(DrillControl ctl) const
{
    if (ctl == DrillControl::Caption)
        return windowTitle();
    QWidget *w = control(ctl);
    if (auto *b = qobject_cast<QPushButton *>(w))
        return b->text();
    if (auto *l = qobject_cast<QLabel *>(w))
        return l->text();
    if (auto *e = qobject_cast<QLineEdit *>(w))
        return e->text();
    if (auto *t = qobject_cast<QTextEdit *>(w))
        return t->toPlainText();
    return QString();
}

// Works for the transcript only; a call for another control is ignored.
void DrillWindow::appendText(DrillControl ctl, const QString &text)
{
    if (ctl != DrillControl::Transcript)
        return;
    // A cursor of its own inserts at the end of the document wherever the learner's cursor stands,
    // and setPlainText() would replace the whole text instead.
    QTextCursor cursor(m_transcript->document());
    cursor.movePosition(QTextCursor::End);
    QString shown = text;
    // Turns each "\r\n" pair into one line break, so "a\r\nb" goes in as two lines. A lone "\r" is
    // not changed here.
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    cursor.insertText(shown);
}

void DrillWindow::setVisible(DrillControl ctl, bool visible)
{
    if (QWidget *w = control(ctl))
        w->setVisible(visible);
}

bool DrillWindow::isVisible(DrillControl ctl) const
{
    const QWidget *w = control(ctl);
    // QWidget::isVisible() would be false for every control while the window itself is not on
    // screen, as during load() in the constructor. A control without a widget counts as not
    // visible.
    return w && !w->isHidden();
}

void DrillWindow::setEnabled(DrillControl ctl, bool enabled)
{
    if (QWidget *w = control(ctl))
        w->setEnabled(enabled);
}

// Only push buttons can be the default; for other controls the call does nothing.
void DrillWindow::setDefault(DrillControl ctl, bool isDefault)
{
    if (auto *b = qobject_cast<QPushButton *>(control(ctl)))
        b->setDefault(isDefault);
}

void DrillWindow::setPicture(int icon)
{
    // The signs are shown at their own size, the person pictures fill the frame.
    m_picture->setStretch(icon != 21 && icon != 22);
    m_picture->setPicture(ui::iconPath(icon));
    // The spoken name has to change together with the picture, or a screen reader would go on
    // naming the previous person or sign.
    m_picture->setAccessibleName(pictureName(icon));
}

void DrillWindow::setPictureBorder(bool border) { m_picture->setBorder(border); }

void DrillWindow::focus(DrillControl ctl)
{
    // A QLineEdit selects its whole text when it gets the focus by Tab or a shortcut. With
    // OtherFocusReason it does not, so typing adds to the text instead of replacing it.
    if (QWidget *w = control(ctl))
        w->setFocus(Qt::OtherFocusReason);
}

// The qualified name is needed here and in message(): unqualified, each would call itself without
// end, since this class overrides the view's method of the same name.
void DrillWindow::beep() { ProgramWindow::beep(); }

void DrillWindow::message(MessageIcon icon, const QString &title, const QString &text)
{
    ProgramWindow::message(icon, title, text);
}

} // namespace rivek
