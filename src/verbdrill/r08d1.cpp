// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#include "verbdrill/r08d1.h"

#include "app/answerbox.h"
#include "app/picturebox.h"
#include "app/textbox.h"
#include "app/ui.h"
#include "app/windows.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTextEdit>

namespace rivek {

namespace {

using ui::designFont;
using ui::place;

// Puts the drill's widgets on an exercise frame and acts as the view that its flow writes to and
// reads from. Clicks reach m_flow through the connections made in build(), and the choice of
// exercise reaches it through navigate(). The flow's requests come back by control number and are
// resolved through m_controls, so that table has to be complete before load() runs. Two controls
// are handled by member pointer instead: the transcript when text is appended, and the picture.
const QString sansSerif = QStringLiteral("MS Sans Serif");
const QString serif = QStringLiteral("MS Serif");

// Only the frame makes these exercise buttons; build() picks up those for exercises 1 and 2a
// through navButton().
const ui::FrameLayout frameLayout{
    2400, 1215, 5880, 2055, 0xFFFFFF,
    {{{"Command5", "&1", 8040, 0, true},
      {"Command6", "&2a", 8640, 0, true},
      {"Command7", "2&b", 7440, 480, false},
      {"Command10", "&3", 8040, 480, true},
      {"Command11", "&4", 8640, 480, true}}},
    "Command9", 855,
    "Label5", 960, 5520, 8175, false, 0, 0, 12,
    "Click the \"Start\" button and put your solution in the gap. Then press the \"Enter\" key. "
    "Go on.",
};

QLabel *label(QWidget *parent, const char *name)
{
    auto *l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setFont(designFont(serif, 12, true));
    return l;
}

// `mapped` is true just for the box in the gap. The box belongs to its Qt parent, so nobody
// deletes it by hand.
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
    // Any number without a description gets this neutral name, including one that shows no
    // picture.
    default: return QStringLiteral("Picture");
    }
}

} // namespace

// m_flow is built around a view that has no widgets yet, so loading is a separate step after
// build(). Swapping the two would let the flow reach null pointers in appendText() and
// setPicture().
r08d1::r08d1(RandomSource &random, DrillExercise exercise, QWidget *parent)
    : ui::ExerciseFrame(frameLayout, parent), m_flow(*this, random, exercise)
{
    build();
    m_flow.load();
    finishLoad(9225, 5880);
}

void r08d1::build()
{
    QWidget *c = client();
    ui::setBackground(c, 0x808000);

    auto *command1 = ui::designButton(c, "Command1", QStringLiteral("&Start"));
    place(command1, 0, 0, 1215, 495);
    auto *command8 = ui::designButton(c, "Command8", QStringLiteral("Sol&ution"));
    place(command8, 1200, 0, 1215, 495);
    // Solution and Next both start disabled and wait for the flow to enable them.
    command8->setEnabled(false);

    auto *label2 = label(c, "Label2");
    label2->setFont(designFont(QStringLiteral("Arial"), 12, true));
    ui::setForeground(label2, 0xFFFFFF);
    place(label2, 240, 600, 6375, 375);

    m_text4 = new ui::TextBox(c);
    m_text4->setObjectName(QStringLiteral("Text4"));
    m_text4->setAccessibleName(QStringLiteral("Transcript"));
    m_text4->setFont(designFont(serif, 12, true));
    // Lets Tab leave the box instead of typing a tab character into it.
    m_text4->setTabChangesFocus(true);
    m_text4->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QTextOption centred(Qt::AlignHCenter);
    // Breaks at word ends where it can, and inside a word only if that word is wider than the box.
    centred.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    m_text4->document()->setDefaultTextOption(centred);
    ui::setBackground(m_text4, 0xC0FFC0);
    place(m_text4, 240, 960, 8775, 2295);
    // The newest line stays in view.
    connect(m_text4, &QTextEdit::textChanged, this, [this] {
        // Runs after typed and appended text alike. It moves the widget's own cursor, which the
        // separate cursor in appendText() leaves where it was.
        m_text4->moveCursor(QTextCursor::End);
        m_text4->ensureCursorVisible();
    });
    // By itself a QTextEdit keeps Enter as a line break.
    routeEnterToDefault(m_text4);

    m_image7 = new ui::PictureBox(c);
    m_image7->setObjectName(QStringLiteral("Image7"));
    m_image7->setAccessibleName(QStringLiteral("Picture"));
    place(m_image7, 2160, 3360, 615, 495);
    m_image7->hide();

    auto *label3 = label(c, "Label3");
    ui::setForeground(label3, 0xFFFFFF);
    place(label3, 2880, 3480, 5535, 375);

    auto *label6 = label(c, "Label6");
    label6->setFont(designFont(serif, 13.5, true));
    label6->setAlignment(Qt::AlignCenter);
    label6->setFrameShape(QFrame::Box);
    ui::setForeground(label6, 0xFFFFFF);
    ui::setBackground(label6, 0x404000);
    place(label6, 8400, 3360, 735, 495);
    label6->hide();

    // Text2, Text1 and Text3 stand side by side in that order, whatever their numbers suggest:
    // before the gap, the gap, after it. Neighbours overlap by 15 units, as the gap ends at 2880 +
    // 2535 = 5415 and Text3 starts at 5400.
    m_text2 = textBox(c, "Text2", Qt::AlignRight, false);
    m_text2->setAccessibleName(QStringLiteral("Before the gap"));
    place(m_text2, 360, 3960, 2535, 405);
    m_text1 = textBox(c, "Text1", Qt::AlignHCenter, true);
    m_text1->setAccessibleName(QStringLiteral("Answer"));
    place(m_text1, 2880, 3960, 2535, 405);
    m_text3 = textBox(c, "Text3", Qt::AlignLeft, false);
    m_text3->setAccessibleName(QStringLiteral("After the gap"));
    m_text3->setReadOnly(true);
    place(m_text3, 5400, 3960, 3615, 405);

    auto *command2 = ui::designButton(c, "Command2", QStringLiteral("&Next"));
    place(command2, 4080, 4440, 1215, 495);
    // Default and enabled are independent settings: the button keeps its default role while it is
    // disabled.
    command2->setDefault(true);
    command2->setEnabled(false);

    auto *label1 = label(c, "Label1");
    label1->setText(QStringLiteral("If you want to practise with an extended variant of this "
                                   "exercise, click the \"Plus\" button."));
    label1->setFont(designFont(sansSerif, 9.75, true));
    label1->setAlignment(Qt::AlignCenter);
    label1->setWordWrap(true);
    label1->setFrameShape(QFrame::Box);
    ui::setForeground(label1, 0xC0FFFF);
    ui::setBackground(label1, 0x400000);
    place(label1, 3120, 4920, 5055, 615);

    auto *plus = ui::designButton(c, "Plus", QStringLiteral("&Plus"));
    place(plus, 8160, 4920, 975, 495);

    // Links the control numbers to the widgets. The order does not matter, because the
    // enumerator's value is the index. A control left out keeps an empty slot, and most requests
    // for it then do nothing.
    const std::pair<DrillCtl, QWidget *> controls[] = {
        {DrillCtl::Command1, command1}, {DrillCtl::Command2, command2},
        {DrillCtl::Command8, command8}, {DrillCtl::Command5, navButton(ui::Nav::Ex1)},
        {DrillCtl::Command6, navButton(ui::Nav::Ex2a)}, {DrillCtl::Plus, plus},
        {DrillCtl::Label1, label1},     {DrillCtl::Label2, label2},
        {DrillCtl::Label3, label3},     {DrillCtl::Label6, label6},
        {DrillCtl::Text1, m_text1},     {DrillCtl::Text2, m_text2},
        {DrillCtl::Text3, m_text3},     {DrillCtl::Text4, m_text4},
        {DrillCtl::Image7, m_image7},
    };
    for (const auto &[ctl, widget] : controls)
        m_controls[static_cast<std::size_t>(ctl)] = widget;

    // Command1 is Start, Command2 is Next and Command8 is Solution; the numbers do not follow the
    // order on screen.
    connect(command1, &QPushButton::clicked, this, guarded([this] { m_flow.start(); }));
    connect(command2, &QPushButton::clicked, this, guarded([this] { m_flow.next(); }));
    connect(command8, &QPushButton::clicked, this, guarded([this] { m_flow.solution(); }));
    connect(plus, &QPushButton::clicked, this, guarded([this] { m_flow.plusClick(); }));

    // Reading order for the keyboard: the run's buttons, then the sentence.
    setTabOrder(command1, m_text1);
    // Carries on the chain begun above, giving Start, the gap, Next, Solution. Reordering the
    // calls can change the result.
    setTabOrder(m_text1, command2);
    setTabOrder(command2, command8);
    command1->setFocus();
}

void r08d1::setInstruction(const QString &text) { setText(DrillCtl::Label2, text); }
void r08d1::showHintLine() { setVisible(DrillCtl::Label3, true); }

// For use once the window is built. It blocks the button of the exercise already on show and
// writes over any instruction set by load().
void r08d1::openedForExercise1()
{
    setEnabled(DrillCtl::Command5, false);
    setInstruction(QStringLiteral("1. Put in the right verb forms."));
    showHintLine();
}

void r08d1::navigate(ui::Nav nav)
{
    // Stands before all the branches, so while input is refused neither the flow nor the frame
    // sees the choice.
    if (!acceptsInput())
        return;
    // These two exercises live in this window, so the flow changes over without opening another.
    if (nav == ui::Nav::Ex1)
        m_flow.exercise1();
    else if (nav == ui::Nav::Ex2a)
        m_flow.exercise2a();
    else
        ui::ExerciseFrame::navigate(nav);
}

// Puts the keyboard in the gap, ready for typing.
void r08d1::afterHowTo() { m_text1->setFocus(); }

void r08d1::setText(DrillCtl ctl, const QString &text)
{
    // The caption belongs to the window and not to a child widget, so it is dealt with before the
    // table lookup.
    if (ctl == DrillCtl::Caption) {
        setWindowTitle(text);
        return;
    }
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

// Chooses the getter by widget type, in step with setText(). An empty slot yields a null string,
// which compares equal to an empty one.
QString r08d1::text(DrillCtl ctl) const
{
    if (ctl == DrillCtl::Caption)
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

void r08d1::appendText(DrillCtl ctl, const QString &text)
{
    // Text4 is the transcript, the only control that takes appended text.
    if (ctl != DrillCtl::Text4)
        return;
    QTextCursor cursor(m_text4->document());
    cursor.movePosition(QTextCursor::End);
    QString shown = text;
    // Works on a copy, as the argument is const. One "\r\n" ends up as one paragraph break.
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    cursor.insertText(shown);
}

void r08d1::setVisible(DrillCtl ctl, bool visible)
{
    if (QWidget *w = control(ctl))
        w->setVisible(visible);
}

// Asks for the control's own setting, so a shown control still counts as visible while its window
// is not on screen.
bool r08d1::isVisible(DrillCtl ctl) const
{
    const QWidget *w = control(ctl);
    return w && !w->isHidden();
}

void r08d1::setEnabled(DrillCtl ctl, bool enabled)
{
    if (QWidget *w = control(ctl))
        w->setEnabled(enabled);
}

// Has no effect on anything but a push button, as the cast then gives null.
void r08d1::setDefault(DrillCtl ctl, bool isDefault)
{
    if (auto *b = qobject_cast<QPushButton *>(control(ctl)))
        b->setDefault(isDefault);
}

void r08d1::setPicture(int icon)
{
    // The signs are shown at their own size, the person pictures fill the frame.
    m_image7->setStretch(icon != 21 && icon != 22);
    m_image7->setPicture(ui::iconPath(icon));
    // Changes along with the icon, so that a screen reader does not announce the previous person
    // or sign.
    m_image7->setAccessibleName(pictureName(icon));
}

void r08d1::setPictureBorder(bool border) { m_image7->setBorder(border); }

// Other reasons, such as Tab, make a plain QLineEdit select its text; this one does not.
void r08d1::focus(DrillCtl ctl)
{
    if (QWidget *w = control(ctl))
        w->setFocus(Qt::OtherFocusReason);
}

void r08d1::beep() { ui::beep(); }

void r08d1::message(MessageIcon icon, const QString &title, const QString &text)
{
    ui::message(this, icon, title, text);
}

} // namespace rivek
