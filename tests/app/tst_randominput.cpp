// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#include "app/aboutbox.h"
#include "app/backdrop.h"
#include "app/mainmenu.h"
#include "frame/exerciseframe.h"
#include "shared/texts.h"
#include "weightedpick.h"
#include "widgettest.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLineEdit>
#include <QMenuBar>
#include <QMimeData>
#include <QPointer>
#include <QSpontaneKeyEvent>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <cstdio>
#include <map>
#include <random>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

using namespace rivek;
using namespace widgettest;

namespace {

// The last events, in plain storage: a sanitizer's last words print them
// without touching the heap it has just found broken.
constexpr int recentCount = 16;
char recentEvents[recentCount][240];
int recentNext = 0;
unsigned long long currentSeed = 0;

void remember(const QString &event)
{
    qstrncpy(recentEvents[recentNext % recentCount], event.toUtf8().constData(),
             sizeof recentEvents[0]);
    ++recentNext;
}

QString recentText()
{
    QString text;
    for (int i = std::max(0, recentNext - recentCount); i < recentNext; ++i)
        text += QStringLiteral("\n  ") + QString::fromUtf8(recentEvents[i % recentCount]);
    return text;
}

#if defined(__SANITIZE_ADDRESS__)
void printRecent()
{
    std::fprintf(stderr, "Random input with seed %llu, the last events:\n", currentSeed);
    for (int i = std::max(0, recentNext - recentCount); i < recentNext; ++i)
        std::fprintf(stderr, "  %s\n", recentEvents[i % recentCount]);
}

// A Qt fatal message (an assertion, Qt Test's own timeout) ends in abort():
// the sanitizer then reports it and its death callback names the last events.
extern "C" const char *__asan_default_options()
{
    return "handle_abort=1";
}
#endif

enum class Kind
{
    Key,
    AccessKey,
    TwoInOneGo,
    Clipboard,
    Click,
    WindowManagerClose,
    Activate,
    RunLoop,
    LongPause,
    ScreenReaderRead
};

const char *nameOf(Kind kind)
{
    switch (kind) {
    case Kind::Key:
        return "key";
    case Kind::AccessKey:
        return "access key";
    case Kind::TwoInOneGo:
        return "two in one go";
    case Kind::Clipboard:
        return "clipboard";
    case Kind::Click:
        return "click";
    case Kind::WindowManagerClose:
        return "window manager's close";
    case Kind::Activate:
        return "activate";
    case Kind::RunLoop:
        return "run the loop";
    case Kind::LongPause:
        return "long pause";
    case Kind::ScreenReaderRead:
        return "screen reader's read";
    }
    return "?";
}

// The keys a learner types: letters, digits, the punctuation the key map
// turns into accented letters and its shifted forms, and the editing keys.
const QString typedCharacters =
    QStringLiteral("abcdefghijklmnopqrstuvwxyzAEKNOSZ0123456789';`=[]-\\\":~+){}_|.,?! ");
const Qt::Key editingKeys[] = {Qt::Key_Enter, Qt::Key_Return, Qt::Key_Tab,      Qt::Key_Backtab,
                               Qt::Key_Space, Qt::Key_Escape, Qt::Key_Left,     Qt::Key_Right,
                               Qt::Key_Up,    Qt::Key_Down,   Qt::Key_Backspace};
// The access keys of the windows and of their menus.
const Qt::Key accessKeys[] = {Qt::Key_1, Qt::Key_2, Qt::Key_3, Qt::Key_4, Qt::Key_A,
                              Qt::Key_B, Qt::Key_E, Qt::Key_S, Qt::Key_N, Qt::Key_U,
                              Qt::Key_P, Qt::Key_C, Qt::Key_R, Qt::Key_H, Qt::Key_O};

QString keyName(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    return QKeySequence(key | modifiers).toString();
}

QString nameOf(const QWidget *widget)
{
    if (!widget)
        return QStringLiteral("(none)");
    const QWidget *window = widget->window();
    QString name = window->objectName().isEmpty()
                       ? QString::fromLatin1(window->metaObject()->className())
                             .remove(QLatin1String("rivek::"))
                       : window->objectName();
    if (widget != window) {
        name += u'/';
        name += widget->objectName().isEmpty()
                    ? QString::fromLatin1(widget->metaObject()->className())
                    : widget->objectName();
    }
    return name;
}

void closeFromWindowManager(QWidget *window)
{
    if (!window->windowHandle())
        return;
    QCloseEvent event;
    QSpontaneKeyEvent::setSpontaneous(&event);
    QCoreApplication::instance()->notify(window->windowHandle(), &event);
}

// Lets timers, posted events and deferred deletions run, as between two
// keys of a slow learner.
void runLoop(int ms)
{
    if (ms > 0) {
        QTest::qWait(ms);
    } else {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Sends seeded random input to whatever windows of the program are shown,
// and keeps what the rules after each event are checked against.
class RandomInput : public QObject
{
public:
    explicit RandomInput(unsigned long long seed) : m_engine(seed)
    {
        qApp->installEventFilter(this);
        widgettest::feedback().onMessage = [this](QWidget *parent, MessageIcon,
                                                  const QString &title, const QString &) {
            ++m_messages;
            const auto *owner =
                parent ? qobject_cast<ui::ProgramWindow *>(parent->window()) : nullptr;
            if (owner && owner->isLeaving())
                m_brokenRule = QStringLiteral("message \"%1\" from %2, a window being left")
                                   .arg(title, nameOf(parent));
            // A modal box runs its own loop until OK.
            QEventLoop box;
            QTimer::singleShot(0, &box, &QEventLoop::quit);
            box.exec();
        };
        widgettest::feedback().onBeep = [this] { ++m_beeps; };
    }
    ~RandomInput() override
    {
        widgettest::feedback().onMessage = nullptr;
        widgettest::feedback().onBeep = nullptr;
    }

    // The program as it starts: the About box alone, the menu 800 ms later.
    // Later starts hand over at the next turn of the loop: the 800 ms are the
    // About box test's to check, and waiting them out at every start would
    // be most of the run.
    void startProgram()
    {
        closeAll();
        m_endPressed = false;
        program().startUp();
        if (m_starts++ > 0)
            program().openAboutBox()->handOverTimer().setInterval(0);
    }
    // End in the main menu, or no window left that would keep the program
    // running (Qt quits on the last one closed; outside exec() it only
    // does not say so).
    bool ended() const
    {
        if (m_endPressed)
            return true;
        for (const QWidget *w : QApplication::topLevelWidgets()) {
            const Qt::WindowType type = w->windowType();
            if (w->isVisible() && w->testAttribute(Qt::WA_QuitOnClose) &&
                (type == Qt::Window || type == Qt::Dialog))
                return false;
        }
        return true;
    }

    // One event to a shown window, timed from its sending until it is handled.
    void send(int number)
    {
        QWidget *window = pickWindow();
        const Kind kind = window ? pickKind(window) : Kind::RunLoop;
        QElapsedTimer clock;
        clock.start();
        qint64 planned = 0;
        // Keys are told by the control they go to, the rest by the window.
        const bool typed = kind == Kind::Key || kind == Kind::AccessKey ||
                           kind == Kind::TwoInOneGo || kind == Kind::Clipboard;
        const QWidget *to = typed ? keyTarget(window) : window;
        const auto note = [&](const QString &what) {
            m_last = QStringLiteral("#%1 %2 to %3")
                         .arg(number)
                         .arg(QLatin1String(nameOf(kind)), nameOf(to));
            if (!what.isEmpty())
                m_last += QStringLiteral(": ") + what;
            remember(m_last);
            if (m_trace)
                qInfo().noquote() << m_last;
        };
        switch (kind) {
        case Kind::Key:
            pressKey(keyTarget(window), note);
            break;
        case Kind::AccessKey: {
            const Qt::Key key = accessKeys[below(std::size(accessKeys))];
            note(keyName(key, Qt::AltModifier));
            QTest::keyClick(keyTarget(window), key, Qt::AltModifier);
            break;
        }
        case Kind::TwoInOneGo:
            twoInOneGo(window, note);
            break;
        case Kind::Clipboard:
            clipboard(keyTarget(window), note);
            break;
        case Kind::Click: {
            const QList<QWidget *> targets = clickable(window);
            QWidget *target = targets[below(targets.size())];
            const QPoint at = pointIn(target);
            note(QStringLiteral("%1 at %2,%3").arg(nameOf(target)).arg(at.x()).arg(at.y()));
            QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, at);
            break;
        }
        case Kind::WindowManagerClose:
            if (window->windowType() == Qt::Popup) {
                note(QStringLiteral("Escape on a popup"));
                QTest::keyClick(keyTarget(window), Qt::Key_Escape);
            } else {
                note(QString());
                closeFromWindowManager(window);
            }
            break;
        case Kind::Activate:
            note(QString());
            window->activateWindow();
            break;
        case Kind::RunLoop:
            planned = chance(0.5) ? 1 + below(30) : 0;
            note(QStringLiteral("%1 ms").arg(planned));
            runLoop(planned);
            break;
        case Kind::LongPause:
            planned = 850 + below(200);
            note(QStringLiteral("%1 ms").arg(planned));
            runLoop(planned);
            break;
        case Kind::ScreenReaderRead:
            screenReaderRead(window, note);
            break;
        }
        const qint64 took = std::max<qint64>(0, clock.elapsed() - planned);
        ++m_events;
        if (took > m_slowest) {
            m_slowest = took;
            m_slowestEvent = m_last;
        }
    }

    // The first rule the program breaks now, or an empty text.
    QString brokenRule()
    {
        if (!m_brokenRule.isEmpty())
            return m_brokenRule;
        QList<ui::ExerciseFrame *> exercises;
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (auto *frame = qobject_cast<ui::ExerciseFrame *>(w); frame && frame->isVisible())
                exercises.append(frame);
        }
        if (exercises.size() > 1) {
            QStringList names;
            for (const ui::ExerciseFrame *frame : exercises)
                names.append(nameOf(frame));
            return QStringLiteral("%1 exercise windows shown: %2")
                .arg(exercises.size())
                .arg(names.join(QStringLiteral(", ")));
        }
        if (exercises.size() == 1 && program().openExercise() != exercises.first())
            return QStringLiteral("%1 is shown but is not the open exercise window")
                .arg(nameOf(exercises.first()));
        return QString();
    }

    // What was sent and what came of it; the slowest event last, on a line of its own.
    void printSummary() const
    {
        QStringList opened;
        for (const auto &[name, count] : m_opened)
            opened.append(QStringLiteral("%1 %2").arg(name).arg(count));
        qInfo("seed %llu: %d events sent, %d program starts, %d messages, %d beeps", currentSeed,
              m_events, m_starts, m_messages, m_beeps);
        qInfo().noquote() << QStringLiteral("windows opened: ") + opened.join(QStringLiteral(", "));
        qInfo().noquote()
            << QStringLiteral("slowest event: %1 ms, %2").arg(m_slowest).arg(m_slowestEvent);
    }

protected:
    // Numbers the windows as they first show, for an order that does not
    // depend on where they lie in memory; counts the program's windows and
    // watches the main menu's End.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Show || !watched->isWidgetType())
            return false;
        auto *window = static_cast<QWidget *>(watched);
        if (!window->isWindow() || window->property(serialProperty).isValid())
            return false;
        window->setProperty(serialProperty, ++m_serial);
        const QByteArray className = window->metaObject()->className();
        if (!className.startsWith("rivek::"))
            return false;
        ++m_opened[className.mid(7)];
        if (auto *menu = qobject_cast<MainMenu *>(window)) {
            QPointer<MainMenu> guard = menu;
            connect(child<QAbstractButton>(menu, "End"), &QAbstractButton::clicked, this,
                    [this, guard] {
                        if (guard && guard->acceptsInput())
                            m_endPressed = true;
                    });
        }
        return false;
    }

private:
    static constexpr const char *serialProperty = "randomInputSerial";

    int below(qsizetype n) { return std::uniform_int_distribution<int>(0, int(n) - 1)(m_engine); }
    bool chance(double p) { return std::bernoulli_distribution(p)(m_engine); }

    // The shown windows but the background, in the order they first showed.
    static QList<QWidget *> shownWindows()
    {
        QList<QWidget *> shown;
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (w->isVisible() && !qobject_cast<Backdrop *>(w))
                shown.append(w);
        }
        std::sort(shown.begin(), shown.end(), [](const QWidget *a, const QWidget *b) {
            return a->property(serialProperty).toInt() < b->property(serialProperty).toInt();
        });
        return shown;
    }

    // Mostly the active window, as a learner's keys go; else any shown one.
    // The background has no controls: a tenth of the input is enough for it.
    QWidget *pickWindow()
    {
        QWidget *background = program().openBackdrop();
        if (background && !background->isVisible())
            background = nullptr;
        const QList<QWidget *> shown = shownWindows();
        if (shown.isEmpty() || (background && chance(0.1)))
            return background;
        QWidget *active = QApplication::activeWindow();
        if (shown.contains(active) && chance(0.5))
            return active;
        return shown[below(shown.size())];
    }

    // While the first start-up box waits its 800 ms, a long pause is likelier;
    // with the background alone, closing it is the learner's one way on.
    Kind pickKind(const QWidget *window)
    {
        AboutBox *box = program().openAboutBox();
        const bool waitingForMenu = m_starts == 1 && box && box->handOverTimer().isActive();
        const bool backgroundAlone =
            qobject_cast<const Backdrop *>(window) && shownWindows().isEmpty();
        return pickWeighted<Kind>({{Kind::Key, 300},
                                   {Kind::AccessKey, 140},
                                   {Kind::TwoInOneGo, 80},
                                   {Kind::Clipboard, 60},
                                   {Kind::Click, 220},
                                   {Kind::WindowManagerClose, backgroundAlone ? 400 : 20},
                                   {Kind::Activate, 40},
                                   {Kind::RunLoop, 120},
                                   {Kind::LongPause, waitingForMenu ? 40 : 1},
                                   {Kind::ScreenReaderRead, 120}},
                                  m_engine);
    }

    static QWidget *keyTarget(QWidget *window)
    {
        QWidget *focus = window->focusWidget();
        return focus ? focus : window;
    }

    // The window and its shown, enabled controls; the menu bar only opens
    // popups, which the access keys reach.
    static QList<QWidget *> clickable(QWidget *window)
    {
        QList<QWidget *> targets{window};
        for (QWidget *w : window->findChildren<QWidget *>()) {
            if (!w->isVisible() || !w->isEnabled() || w->isWindow() || w->rect().isEmpty())
                continue;
            bool inMenuBar = false;
            for (const QWidget *p = w; p && p != window; p = p->parentWidget())
                inMenuBar = inMenuBar || qobject_cast<const QMenuBar *>(p);
            if (!inMenuBar)
                targets.append(w);
        }
        return targets;
    }

    QPoint pointIn(const QWidget *widget)
    {
        return {below(std::max(1, widget->width())), below(std::max(1, widget->height()))};
    }

    template <typename Note> void pressKey(QWidget *target, const Note &note)
    {
        if (chance(0.6)) {
            const char c = typedCharacters.at(below(typedCharacters.size())).toLatin1();
            const bool shifted = QStringLiteral("\":~+){}_|?!AEKNOSZ").contains(QLatin1Char(c));
            note(QStringLiteral("'%1'").arg(QLatin1Char(c)));
            QTest::keyClick(target, c, shifted ? Qt::ShiftModifier : Qt::NoModifier);
        } else {
            const Qt::Key key = editingKeys[below(std::size(editingKeys))];
            note(keyName(key));
            QTest::keyClick(target, key);
        }
    }

    template <typename Note> void clipboard(QWidget *target, const Note &note)
    {
        auto *data = new QMimeData; // offering no format at all
        QString content = QStringLiteral("nothing");
        switch (below(4)) {
        case 0:
            break;
        case 1:
            data->setText(QStringLiteral("Kati és Ödön fölmegy, ő nem űz"));
            content = QStringLiteral("accented text");
            break;
        case 2:
            data->setText(QString(40000, u'ő'));
            content = QStringLiteral("40000 characters");
            break;
        case 3:
            data->setHtml(QStringLiteral("<p><b>fél</b> <i>óra</i><br><img src=\"x.png\"></p>"));
            content = QStringLiteral("HTML");
            break;
        }
        QGuiApplication::clipboard()->setMimeData(data);
        const Qt::Key keys[] = {Qt::Key_V, Qt::Key_V, Qt::Key_V, Qt::Key_A, Qt::Key_X};
        const Qt::Key key = keys[below(std::size(keys))];
        note(QStringLiteral("%1 with %2").arg(keyName(key, Qt::ControlModifier), content));
        QTest::keyClick(target, key, Qt::ControlModifier);
    }

    // A reader's question about a piece of any text in the window, mostly
    // the words and sentences it moves by, at any offset, also outside the
    // text and the -1 (the end) and -2 (the caret) readers ask with. A window
    // without text leaves it to the open exercise's, which a reader's review
    // reads as well.
    template <typename Note> void screenReaderRead(QWidget *window, const Note &note)
    {
        QList<QPair<QWidget *, QAccessibleTextInterface *>> texts;
        QWidget *exercise = program().openExercise();
        if (exercise && !window->findChild<QLineEdit *>() && !window->findChild<QTextEdit *>())
            window = exercise;
        for (QWidget *w : window->findChildren<QWidget *>()) {
            QAccessibleInterface *a = QAccessible::queryAccessibleInterface(w);
            if (a && a->textInterface())
                texts.append({w, a->textInterface()});
        }
        if (texts.isEmpty()) {
            note(QStringLiteral("no text"));
            return;
        }
        const auto [box, text] = texts[below(texts.size())];
        static const QAccessible::TextBoundaryType boundaries[] = {
            QAccessible::WordBoundary,      QAccessible::WordBoundary,
            QAccessible::SentenceBoundary,  QAccessible::SentenceBoundary,
            QAccessible::CharBoundary,      QAccessible::LineBoundary,
            QAccessible::ParagraphBoundary, QAccessible::NoBoundary};
        const QAccessible::TextBoundaryType boundary = boundaries[below(std::size(boundaries))];
        const int length = text->characterCount();
        // Mostly the ends, where pieces are hardest to find.
        const int offsets[] = {-2, -1, 0, length, int(below(length + 7)) - 3};
        const int offset = offsets[below(std::size(offsets))];
        const char *const sides[] = {"before", "at", "after"};
        const int side = below(3);
        static const char *const boundaryNames[] = {"character", "word", "sentence",
                                                    "paragraph", "line", "whole text"};
        note(QStringLiteral("%1, %2 %3 offset %4 of %5")
                 .arg(box->objectName(), QLatin1String(boundaryNames[boundary]),
                      QLatin1String(sides[side]))
                 .arg(offset)
                 .arg(length));
        int start = 0;
        int end = 0;
        if (side == 0)
            text->textBeforeOffset(offset, boundary, &start, &end);
        else if (side == 1)
            text->textAtOffset(offset, boundary, &start, &end);
        else
            text->textAfterOffset(offset, boundary, &start, &end);
    }

    // Two inputs before the event loop runs: the second still goes where the
    // first went, as a fast learner's keys do before the next window has the focus.
    template <typename Note> void twoInOneGo(QWidget *window, const Note &note)
    {
        QPointer<QWidget> target = keyTarget(window);
        const QList<QWidget *> targets = clickable(window);
        QPointer<QWidget> clickTarget = targets[below(targets.size())];
        const QPoint at = pointIn(clickTarget);
        QPointer<QWidget> windowGuard = window;

        enum Input
        {
            Alt1,
            Alt3,
            AnyAccessKey,
            Enter,
            Close,
            Click,
            AnyKey
        };
        static const std::pair<Input, Input> named[] = {
            {Alt3, Enter}, {Alt1, Alt3}, {Close, Enter}};
        const Input firsts[] = {AnyAccessKey, Close, Click, Enter};
        const Input seconds[] = {Enter, AnyAccessKey, Click, AnyKey};
        const auto [first, second] =
            chance(0.5) ? named[below(std::size(named))]
                        : std::pair(firsts[below(std::size(firsts))], seconds[below(4)]);
        const Qt::Key anyAccess = accessKeys[below(std::size(accessKeys))];
        const Qt::Key anyKey = editingKeys[below(std::size(editingKeys))];

        const auto describe = [&](Input input) {
            switch (input) {
            case Alt1:
                return keyName(Qt::Key_1, Qt::AltModifier);
            case Alt3:
                return keyName(Qt::Key_3, Qt::AltModifier);
            case AnyAccessKey:
                return keyName(anyAccess, Qt::AltModifier);
            case Enter:
                return keyName(Qt::Key_Enter);
            case Close:
                return QStringLiteral("window manager's close");
            case Click:
                return QStringLiteral("click on %1").arg(nameOf(clickTarget));
            case AnyKey:
                return keyName(anyKey);
            }
            return QString();
        };
        const auto sendOne = [&](Input input) {
            QWidget *to = target ? target.data() : windowGuard.data();
            if (!to)
                return;
            switch (input) {
            case Alt1:
                QTest::keyClick(to, Qt::Key_1, Qt::AltModifier);
                break;
            case Alt3:
                QTest::keyClick(to, Qt::Key_3, Qt::AltModifier);
                break;
            case AnyAccessKey:
                QTest::keyClick(to, anyAccess, Qt::AltModifier);
                break;
            case Enter:
                QTest::keyClick(to, Qt::Key_Enter);
                break;
            case AnyKey:
                QTest::keyClick(to, anyKey);
                break;
            case Close:
                if (windowGuard && windowGuard->windowType() != Qt::Popup)
                    closeFromWindowManager(windowGuard);
                break;
            case Click:
                if (clickTarget)
                    QTest::mouseClick(clickTarget, Qt::LeftButton, Qt::NoModifier, at);
                break;
            }
        };
        note(describe(first) + QStringLiteral(" then ") + describe(second));
        sendOne(first);
        sendOne(second);
    }

    std::mt19937_64 m_engine;
    QString m_last;
    QString m_brokenRule;
    const bool m_trace = qEnvironmentVariableIntValue("RIVEK_RANDOM_TRACE") > 0;
    bool m_endPressed = false;
    int m_serial = 0;
    int m_events = 0;
    int m_starts = 0;
    int m_messages = 0;
    int m_beeps = 0;
    qint64 m_slowest = -1;
    QString m_slowestEvent;
    std::map<QString, int> m_opened;
};

int fromEnvironment(const char *name, int fallback)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok && value > 0 ? value : fallback;
}

} // namespace

class RandomInputTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void windowsSurviveRandomInput_data();
    void windowsSurviveRandomInput();
};

void RandomInputTest::initTestCase()
{
    widgettest::desktop();
#if defined(__SANITIZE_ADDRESS__)
    __sanitizer_set_death_callback(printRecent);
#endif
}

void RandomInputTest::cleanup()
{
    closeAll();
}

void RandomInputTest::windowsSurviveRandomInput_data()
{
    QTest::addColumn<unsigned long long>("seed");
    QTest::addColumn<int>("events");
    const int events = fromEnvironment("RIVEK_RANDOM_EVENTS", 2000);
    if (qEnvironmentVariableIsSet("RIVEK_RANDOM_SEED")) {
        const unsigned long long seed = qgetenv("RIVEK_RANDOM_SEED").toULongLong();
        QTest::addRow("seed %llu", seed) << seed << events;
        return;
    }
    for (const unsigned long long seed : {1ULL, 2ULL, 3ULL})
        QTest::addRow("seed %llu", seed) << seed << events;
}

// Keys, clicks, pastes and closes in any order, also two at once, never crash
// the program, show one exercise window at most, and open no message from a
// window being left.
void RandomInputTest::windowsSurviveRandomInput()
{
    QFETCH(unsigned long long, seed);
    QFETCH(int, events);
    currentSeed = seed;
    recentNext = 0;
    qInfo("Random input with seed %llu, %d events", seed, events);
    RandomInput input(seed);
    input.startProgram();
    for (int number = 1; number <= events; ++number) {
        if (input.ended())
            input.startProgram();
        input.send(number);
        const QString broken = input.brokenRule();
        if (!broken.isEmpty())
            input.printSummary();
        QVERIFY2(broken.isEmpty(),
                 qPrintable(QStringLiteral("seed %1, event %2: %3; the last events:%4")
                                .arg(seed)
                                .arg(number)
                                .arg(broken, recentText())));
    }
    input.printSummary();
}

RIVEK_WIDGET_TEST_MAIN(RandomInputTest)
#include "tst_randominput.moc"
