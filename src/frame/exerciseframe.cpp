// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#include "frame/exerciseframe.h"

#include "controls/accentbar.h"
#include "controls/accessibility.h"
#include "controls/designbutton.h"
#include "frame/listening.h"
#include "frame/speech.h"
#include "frame/windowplace.h"
#include "look/designcolours.h"
#include "look/designfont.h"
#include "look/designplace.h"
#include "look/sharedpalettes.h"
#include "platform/keepontop.h"
#include "shared/keymap.h"
#include "shared/texts.h"

#include <QAction>
#include <QCloseEvent>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QShortcut>
#include <QSignalBlocker>

namespace rivek::ui {

namespace {

constexpr BgrColour systemWindow = 0xFFFFFF;

// Between the box being typed in and the key hint in one key, whatever
// lies between them in the tab order. Neither the key map, the boxes nor the
// screen reader's own keys use it.
constexpr auto keyHintKey = Qt::Key_F6;

} // namespace

ExerciseFrame::ExerciseFrame(const FrameLayout &layout, ExerciseNavigator &navigator,
                             QWidget *parent)
    : ProgramWindow(navigator.services(), parent), m_layout(layout), m_navigator(navigator)
{
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    m_client = new QWidget(this);
    m_client->setObjectName(QStringLiteral("client"));
    setCentralWidget(m_client);

    auto *close = designButton(m_client, "Close", tr("Clos&e"), 9.75);
    place(close, layout.closeLeft, 0, layout.closeWidth, 495);
    connect(close, &QPushButton::clicked, this, guarded([this] { closeToMenu(); }));

    auto *heading = new QLabel(tr("Go to exercise:"), m_client);
    heading->setObjectName(QStringLiteral("GoToHeading"));
    heading->setFont(designFont(designFamily::arial, 12, true));
    heading->setAlignment(Qt::AlignCenter);
    setForeground(heading, layout.headingColour);
    place(heading, layout.headingLeft, 120, layout.headingWidth, 375);

    for (std::size_t i = 0; i < m_goTo.size(); ++i) {
        const FrameLayout::Button &row = layout.nav[i];
        QPushButton *button =
            designButton(m_client, row.name, QString::fromUtf8(row.caption), 13.5);
        place(button, row.left, row.top, 615, 495);
        button->setEnabled(row.enabled);
        setBackground(button, systemWindow);
        // The caption names the exercise by its number only; say what it is.
        const ExerciseSummary &what = exerciseSummaries[i];
        button->setAccessibleDescription(
            translated(what.goTo).arg(translated(what.title), translated(what.note)).trimmed());
        const auto exercise = static_cast<GoTo>(i);
        connect(button, &QPushButton::clicked, this,
                guarded([this, exercise] { navigate(exercise); }));
        m_goTo[i] = button;
    }

    auto *charButton = designButton(m_client, layout.charName, tr("&Char"), 9.75);
    place(charButton, 120, 5400, layout.charWidth, 495);
    connect(charButton, &QPushButton::clicked, this, guarded([this] { toggleChar(); }));

    m_keyHint = new AccentBar(keyHintText(), m_client);
    m_keyHint->setObjectName(QString::fromLatin1(layout.hintName));
    m_keyHint->setFrameShape(QFrame::Box);
    m_keyHint->setAlignment(Qt::AlignCenter);
    m_keyHint->setFont(designFont(designFamily::msSerif, layout.hintPoints, true));
    if (layout.hintOwnColours) {
        setForeground(m_keyHint, layout.hintText);
        setBackground(m_keyHint, layout.hintBack);
    } else {
        setBackground(m_keyHint, 0xFFFFFF);
    }
    place(m_keyHint, layout.hintLeft, layout.hintTop, layout.hintWidth, 375);
    m_keyHint->hide();
    m_keyHint->setToolTip(tr("Click a letter to type it, Shift+click for the capital. F6 comes "
                             "here from the answer and goes back."));
    m_keyHint->setAccessibleDescription(
        tr("F6 comes here from the answer and goes back. The arrow keys choose a letter, Enter "
           "types it, Shift+Enter its capital, Escape types nothing."));
    m_keyHint->setInputGate([this] { return acceptsInput(); });
    m_announcer = new Announcer(m_client);
    m_announcer->setObjectName(QStringLiteral("Announcer"));
    connect(m_keyHint, &AccentBar::news, this, [this](const QString &news) { announce(news); });
    auto *toKeyHint = new QShortcut(QKeySequence(keyHintKey), this);
    connect(toKeyHint, &QShortcut::activated, this, guarded([this] { switchKeyHintFocus(); }));

    QMenu *options = menuBar()->addMenu(tr("&Options"));
    options->setObjectName(QStringLiteral("OptionsMenu"));
    m_onTop = options->addAction(tr("On&Top"));
    m_onTop->setObjectName(QStringLiteral("OnTop"));
    m_onTop->setCheckable(true);
    // The check mark follows the window, not the other way round.
    connect(m_onTop, &QAction::triggered, this, [this] {
        m_onTop->setChecked(!m_onTop->isChecked());
        if (acceptsInput())
            toggleOnTop();
    });
    m_listening = new Listening(*this, services().speech, *options, [this] { return aloudNow(); });

    QMenu *help = menuBar()->addMenu(tr("&Help"));
    help->setObjectName(QStringLiteral("HelpMenu"));
    QAction *how = help->addAction(tr("&How to..."));
    how->setObjectName(QStringLiteral("HowTo"));
    how->setShortcut(QKeySequence::HelpContents);
    connect(how, &QAction::triggered, this, guardedLater([this] { howTo(); }));
    QAction *about = help->addAction(tr("&About"));
    about->setObjectName(QStringLiteral("About"));
    connect(about, &QAction::triggered, this, guarded([this] { m_navigator.showAboutFromMenu(); }));
    // The desktop's Quit ends the program from here too, as End does: the
    // run is lost either way, as with Close, and nothing else is kept.
    QAction *quit = addStandardKey(QKeySequence::Quit, QStringLiteral("Quit"));
    connect(quit, &QAction::triggered, this, guarded([this] { m_navigator.end(); }));
}

void ExerciseFrame::finishLoad(int outerWidth, int outerHeight)
{
    fitClient(this, outerWidth, outerHeight);
    centreOnScreen(this, services().frames);
    toggleOnTop();
}

void ExerciseFrame::closeToMenu()
{
    m_navigator.backToMenu();
    close();
}

// The window manager's close (the title bar's button, Alt+F4) is Close: the
// learner goes back to the main menu, not to the bare background. The
// program's own closes, on its way to another window, are not spontaneous.
void ExerciseFrame::closeEvent(QCloseEvent *event)
{
    const bool byWindowManager = event->spontaneous() && !isLeaving();
    ProgramWindow::closeEvent(event);
    if (event->isAccepted())
        m_listening->windowLeft();
    if (byWindowManager && event->isAccepted())
        m_navigator.backToMenu();
}

void ExerciseFrame::toggleChar()
{
    m_keyHint->setVisible(m_keyHint->isHidden());
    // Nothing takes the focus: say what changed.
    announce(m_keyHint->isHidden() ? tr("Key hint hidden.") : tr("Key hint shown."));
}

void ExerciseFrame::switchKeyHintFocus()
{
    if (m_keyHint->hasFocus()) {
        if (!m_keyHint->focusLastAnswer())
            m_keyHint->tellNoTypingBox();
        return;
    }
    m_keyHint->show();
    // Without a box to type into the letters would go nowhere: the bar
    // shows why, and the focus stays.
    if (!m_keyHint->typingBox()) {
        m_keyHint->tellNoTypingBox();
        return;
    }
    m_keyHint->setFocus(Qt::ShortcutFocusReason);
}

void ExerciseFrame::announce(const QString &news, const HungarianRuns &hungarian)
{
    m_announcer->say(news, hungarian);
    m_listening->noteAnnouncement(news);
}

void ExerciseFrame::setTitles(const QString &caption)
{
    setWindowTitle(caption);
    QString exercise = caption.section(u':', -1).trimmed();
    if (exercise.endsWith(u'.'))
        exercise.chop(1);
    setAccessibleName(tr("Exercise %1").arg(exercise));
}

void ExerciseFrame::hearRightAnswer(const QString &aloud)
{
    m_listening->hearRightAnswer(aloud);
}

void ExerciseFrame::catchUp()
{
    // Only the check mark: the setting is the speech's already.
    QAction *answers = m_listening->answersAction();
    const QSignalBlocker quiet(answers);
    answers->setChecked(services().speech.answersHeard());
}

void ExerciseFrame::prepareShow(bool paintAhead)
{
    ensurePolished();
    if (!palettesShared(this))
        shareWindowPalettes(services().palettes, this);
    // Rendering lays the window out and delivers the moves and resizes its
    // show would; a corner of it is enough for that.
    const qreal ratio = devicePixelRatioF();
    const QSize drawn = paintAhead ? size() : QSize(1, 1);
    QImage unseen(drawn * ratio, QImage::Format_RGB32);
    unseen.setDevicePixelRatio(ratio);
    render(&unseen, QPoint(), QRegion(QRect(QPoint(), drawn)));
}

void ExerciseFrame::toggleOnTop()
{
    const bool on = !m_onTop->isChecked();
    setTopmost(this, on);
    m_onTop->setChecked(on);
}

void ExerciseFrame::howTo()
{
    message(MessageIcon::Information, windowTitle(),
            tr(m_layout.howToFirst) + lineBreak + lineBreak +
                tr("If you want to see how to type the special Hungarian characters "
                   "(á, é etc.) on an English keyboard, click the \"Char\" button. If "
                   "you want that information to desappear, click again."));
    afterHowTo();
}

void ExerciseFrame::navigate(GoTo exercise)
{
    // 2b is not built into this version: the learner stays where they are.
    if (exercise == GoTo::Exercise2b)
        return;
    m_navigator.goTo(exercise);
    close();
}

// A window being left has its controls disabled: Enter still queued for it
// finds nothing to press.
bool ExerciseFrame::pressDefault()
{
    for (QPushButton *button : m_client->findChildren<QPushButton *>()) {
        if (button->isDefault() && button->isEnabled() && !button->isHidden()) {
            button->click();
            return true;
        }
    }
    return false;
}

void ExerciseFrame::keyPressEvent(QKeyEvent *event)
{
    // Enter on a button presses that button; anywhere else, the default one.
    if (pressFocusedButton(this, event) || (isEnterKey(event) && pressDefault()))
        return;
    QMainWindow::keyPressEvent(event);
}

void ExerciseFrame::routeEnterToDefault(QWidget *box)
{
    box->installEventFilter(this);
}

bool ExerciseFrame::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && isEnterKey(static_cast<QKeyEvent *>(event)) &&
        pressDefault())
        return true;
    return QMainWindow::eventFilter(watched, event);
}

} // namespace rivek::ui
