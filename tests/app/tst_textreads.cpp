// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#include "app/aboutbox.h"
#include "app/mainmenu.h"
#include "controls/answerbox.h"
#include "controls/textbox.h"
#include "programwindows.h"
#include "widgettest.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QComboBox>
#include <QLineEdit>
#include <QSet>
#include <QTest>
#include <QTextCursor>
#include <QTextEdit>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>

using namespace rivek;
using namespace widgettest;
using Boundary = QAccessible::TextBoundaryType;

// Checks the text that accessible objects hand to a screen reader, by asking for pieces before, at
// and after an offset and comparing text and offsets. One test holds fixed expectations for an
// answer box, the next sweeps every text object of the program's windows for rules that need no
// fixed text, and the last compares line reads with a text cursor moving through a wrapped box.
// All reads go through one helper; the first two tests also run them under a watchdog thread,
// which ends the process if a call stays stuck. The boundary type is declared to the meta-type
// system so that it can be a column of the test tables.
Q_DECLARE_METATYPE(QAccessible::TextBoundaryType)

namespace {

// Chooses which of the interface's three calls a read makes. The table of known texts stores it as
// an int and casts it back.
enum class Side
{
    Before,
    At,
    After
};

struct Read
{
    QString text;
    // Neither an offset in the text nor the -1 expected for a refused read, so a call that leaves
    // its offsets unwritten fails the checks on either path.
    int start = -2;
    int end = -2;
};

Read read(QAccessibleTextInterface *t, Side side, int offset, Boundary boundary)
{
    Read r;
    switch (side) {
    case Side::Before:
        r.text = t->textBeforeOffset(offset, boundary, &r.start, &r.end);
        break;
    case Side::At:
        r.text = t->textAtOffset(offset, boundary, &r.start, &r.end);
        break;
    case Side::After:
        r.text = t->textAfterOffset(offset, boundary, &r.start, &r.end);
        break;
    }
    return r;
}

// A read that does not come back within its bound ends the test with what
// was asked, rather than holding the test run until its own timeout.
class HangWatch
{
public:
    // Counts for one call, not for a whole row: each guarded call sets a new deadline.
    static constexpr auto bound = std::chrono::seconds(10);

    HangWatch()
        : m_watcher([this] {
              std::unique_lock lock(m_mutex);
              while (!m_done) {
                  // The deadline means something only while a call runs; between calls it is left
                  // over from the last one, and without m_busy an idle watcher would abort on it.
                  if (m_busy && std::chrono::steady_clock::now() > m_deadline) {
                      std::fprintf(stderr, "FAIL! no answer within %llds: %s\n",
                                   static_cast<long long>(bound.count()), m_what.constData());
                      // The stuck call occupies the test's own thread and cannot be interrupted
                      // from here, so ending the process is the only way out.
                      std::abort();
                  }
                  // Waiting releases the mutex, which lets a call set its deadline. Starting a
                  // call does not notify the watcher; it finds out at the next wake-up, at most
                  // about 100 ms later, which is little against the bound.
                  m_wake.wait_for(lock, std::chrono::milliseconds(100));
              }
          })
    {
    }
    ~HangWatch()
    {
        {
            // The lock must be given up before the join below: the watcher needs the mutex to wake
            // and see m_done, and joining while holding it would deadlock.
            std::lock_guard lock(m_mutex);
            m_done = true;
        }
        m_wake.notify_one();
        // Destroying a thread that is still joinable terminates the program, and the watcher uses
        // the members until it returns.
        m_watcher.join();
    }
    // The watcher's lambda holds this object's address, so a copy could not take over the thread.
    HangWatch(const HangWatch &) = delete;
    HangWatch &operator=(const HangWatch &) = delete;

    // Runs the call on the caller's thread and passes its result through. There is one slot for
    // the description and deadline, so guarded calls must follow one another, not nest.
    template <typename Call> auto operator()(const QByteArray &what, Call call)
    {
        {
            // Held only while the slot is filled. Were it held during the call, the watcher could
            // not look at the deadline and a hang would go unnoticed.
            std::lock_guard lock(m_mutex);
            m_what = what;
            m_deadline = std::chrono::steady_clock::now() + bound;
            m_busy = true;
        }
        auto result = call();
        std::lock_guard lock(m_mutex);
        m_busy = false;
        return result;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_wake;
    QByteArray m_what;
    std::chrono::steady_clock::time_point m_deadline;
    bool m_busy = false;
    bool m_done = false;
    // Stays the last member: members are initialised in the order declared, and the thread reads
    // the mutex, flags and deadline as soon as it starts.
    std::thread m_watcher;
};

constexpr Boundary boundaries[] = {QAccessible::CharBoundary,     QAccessible::WordBoundary,
                                   QAccessible::SentenceBoundary, QAccessible::ParagraphBoundary,
                                   QAccessible::LineBoundary,     QAccessible::NoBoundary};
constexpr Side sides[] = {Side::Before, Side::At, Side::After};

const char *nameOf(Side side)
{
    return side == Side::Before ? "before" : side == Side::At ? "at" : "after";
}

// Every accessible with a text interface under the window: the tree a
// reader walks, and the widgets it does not show yet.
QList<QAccessibleInterface *> textObjects(QWidget *window)
{
    QList<QAccessibleInterface *> found;
    // A widget can be reached both from the list of child widgets and as a child of its parent's
    // accessible. Remembering it keeps it from being tested twice, and ends the walk even if the
    // tree leads back to itself.
    QSet<QAccessibleInterface *> seen;
    QList<QAccessibleInterface *> next{QAccessible::queryAccessibleInterface(window)};
    for (QWidget *w : window->findChildren<QWidget *>())
        next.append(QAccessible::queryAccessibleInterface(w));
    // Taking from the end and appending children makes this a depth-first walk without recursion.
    // Null entries are dropped when taken, so nothing has to be checked on appending.
    while (!next.isEmpty()) {
        QAccessibleInterface *a = next.takeLast();
        if (!a || seen.contains(a))
            continue;
        seen.insert(a);
        // Having text does not end the descent; the children are queued either way.
        if (a->textInterface())
            found.append(a);
        for (int i = 0; i < a->childCount(); ++i)
            next.append(a->child(i));
    }
    return found;
}

QByteArray describe(QAccessibleInterface *a, Side side, int offset, Boundary boundary)
{
    // An accessible need not stand for a QObject, so the name has a fallback.
    const QObject *o = a->object();
    return QStringLiteral("%1 \"%2\": text %3 offset %4, boundary %5")
        .arg(o ? o->objectName() : QStringLiteral("(no object)"), a->text(QAccessible::Name),
             QLatin1String(nameOf(side)))
        .arg(offset)
        .arg(int(boundary))
        .toUtf8();
}

// The windows are read as opened, and running with a sentence in every box
// the learner types in.
void startRun(QWidget *window)
{
    // Setting the index from code does not emit activated, which Qt keeps for a choice by the
    // user, so it is emitted by hand. The subject is chosen before Start is clicked; a window
    // without either control skips that step.
    if (auto *subjects = window->findChild<QComboBox *>(QStringLiteral("Subject"))) {
        subjects->setCurrentIndex(1);
        Q_EMIT subjects->activated(1);
    }
    if (auto *start = window->findChild<QAbstractButton *>(QStringLiteral("Start")))
        start->click();
    // 24 characters. Each text edit below gets it once with a line break, twelve times with a
    // blank after it, and a last line break: 25 + 12 * 25 + 1 = 326 characters.
    const QString sentence = QStringLiteral("Kati és Péter kilép. Ott");
    for (QLineEdit *box : window->findChildren<QLineEdit *>()) {
        if (!box->isReadOnly())
            box->setText(sentence);
    }
    // Long enough to wrap, with an empty line at the end.
    for (QTextEdit *box : window->findChildren<QTextEdit *>())
        box->setPlainText(sentence + u'\n' + QString(12, u' ').replace(u' ', sentence + u' ') +
                          u'\n');
}

} // namespace

// A screen reader's reads of any piece of text, anywhere, come back at once
// with a piece that lies in the text, as a text field answers them.
class TextReadsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { widgettest::desktop(); }
    void cleanup() { closeAll(); }

    void knownTextsReadAsAField_data();
    void knownTextsReadAsAField();
    void everyTextObjectAnswersEveryRead_data();
    void everyTextObjectAnswersEveryRead();
    void linesAreTheLinesShown();

private:
    // One watcher thread serves all rows of the tests that use it.
    HangWatch m_watch;
};

void TextReadsTest::knownTextsReadAsAField_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<Boundary>("boundary");
    QTest::addColumn<int>("side");
    QTest::addColumn<int>("offset");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");

    // The expected offsets below follow from its layout: "Kati" starts at 0, "és" at 5, "Péter" at
    // 8, "kilép" at 14, the stop is at 19, "Ott" starts at 21, and the length is 24.
    const QString story = QStringLiteral("Kati és Péter kilép. Ott");
    const auto row = [](const char *name, const QString &text, Boundary boundary, Side side,
                        int offset, const QString &expected, int start, int end) {
        QTest::newRow(name) << text << boundary << int(side) << offset << expected << start << end;
    };
    constexpr Boundary character = QAccessible::CharBoundary;
    constexpr Boundary word = QAccessible::WordBoundary;
    constexpr Boundary sentence = QAccessible::SentenceBoundary;
    constexpr Boundary line = QAccessible::LineBoundary;
    constexpr Boundary whole = QAccessible::NoBoundary;

    row("story, word at 0", story, word, Side::At, 0, QStringLiteral("Kati "), 0, 5);
    // The blank at 4 belongs to the word before it, so a word's piece ends where the next word
    // starts.
    row("story, word at a blank", story, word, Side::At, 4, QStringLiteral("Kati "), 0, 5);
    row("story, word at a word's start", story, word, Side::At, 5, QStringLiteral("és "), 5, 8);
    row("story, word before a word's start", story, word, Side::Before, 5, QStringLiteral("Kati "),
        0, 5);
    row("story, word after 0", story, word, Side::After, 0, QStringLiteral("és "), 5, 8);
    row("story, word at the stop", story, word, Side::At, 19, QStringLiteral("kilép. "), 14, 21);
    row("story, word at the end", story, word, Side::At, 24, QStringLiteral("Ott"), 21, 24);
    row("story, word at the end (-1)", story, word, Side::At, -1, QStringLiteral("Ott"), 21, 24);
    // Offset 24 counts as part of "Ott", so the piece before it is the word before "Ott", not
    // "Ott" itself.
    row("story, word before the end", story, word, Side::Before, 24, QStringLiteral("kilép. "), 14,
        21);
    // No piece follows, yet the offset is valid: the answer is an empty piece at the end, 24 to
    // 24, unlike the -1 and -1 of an offset outside the text.
    row("story, word after the end", story, word, Side::After, 24, QString(), 24, 24);
    row("story, word before 0", story, word, Side::Before, 0, QString(), 0, 0);
    row("story, sentence at 0", story, sentence, Side::At, 0,
        QStringLiteral("Kati és Péter kilép. "), 0, 21);
    row("story, sentence at the end", story, sentence, Side::At, 24, QStringLiteral("Ott"), 21, 24);
    row("story, sentence after 0", story, sentence, Side::After, 0, QStringLiteral("Ott"), 21, 24);
    row("story, sentence after the last", story, sentence, Side::After, 22, QString(), 24, 24);
    row("story, sentence before the last", story, sentence, Side::Before, 22,
        QStringLiteral("Kati és Péter kilép. "), 0, 21);
    // Characters differ from words here: no character stands at the end, so the piece is empty,
    // and the one before it is the last "t", 23 to 24.
    row("story, character at the end", story, character, Side::At, 24, QString(), 24, 24);
    row("story, character before the end", story, character, Side::Before, 24, QStringLiteral("t"),
        23, 24);
    row("story, character at an accent", story, character, Side::At, 5, QStringLiteral("é"), 5, 6);
    row("story, line at the end", story, line, Side::At, 24, story, 0, 24);
    row("story, whole text inside", story, whole, Side::At, 10, story, 0, 24);
    // One past the length is already outside, while 24 itself is valid.
    row("story, past the end", story, word, Side::At, 25, QString(), -1, -1);
    row("story, before 0", story, sentence, Side::At, -3, QString(), -1, -1);
    // In an empty text, 0 is both start and end, so it is valid and gives an empty piece; 1 is
    // refused.
    row("empty, word at 0", QString(), word, Side::At, 0, QString(), 0, 0);
    row("empty, sentence at the end (-1)", QString(), sentence, Side::At, -1, QString(), 0, 0);
    row("empty, word after 0", QString(), word, Side::After, 0, QString(), 0, 0);
    row("empty, past the end", QString(), character, Side::At, 1, QString(), -1, -1);
    row("one word, word at the end", QStringLiteral("Kati"), word, Side::At, 4,
        QStringLiteral("Kati"), 0, 4);
    // The end belongs to the only word, so nothing comes before it and the empty piece lies at 0.
    row("one word, word before the end", QStringLiteral("Kati"), word, Side::Before, 4, QString(),
        0, 0);
    row("one word, sentence at 2", QStringLiteral("Kati"), sentence, Side::At, 2,
        QStringLiteral("Kati"), 0, 4);
    row("trailing blank, word at the blank", QStringLiteral("Kati "), word, Side::At, 4,
        QStringLiteral("Kati "), 0, 5);
    row("trailing blank, word at the end", QStringLiteral("Kati "), word, Side::At, 5,
        QStringLiteral("Kati "), 0, 5);
    row("trailing blank, sentence at the end", QStringLiteral("Kati "), sentence, Side::At, 5,
        QStringLiteral("Kati "), 0, 5);
    // A stop with its blank, ahead of the first word, is a piece of its own, 0 to 2, for words and
    // for sentences alike.
    row("leading stop, word at 0", QStringLiteral(". Kati"), word, Side::At, 0,
        QStringLiteral(". "), 0, 2);
    row("leading stop, word after 0", QStringLiteral(". Kati"), word, Side::After, 0,
        QStringLiteral("Kati"), 2, 6);
    row("leading stop, word at the end", QStringLiteral(". Kati"), word, Side::At, 6,
        QStringLiteral("Kati"), 2, 6);
    row("leading stop, sentence at the end", QStringLiteral(". Kati"), sentence, Side::At, 6,
        QStringLiteral("Kati"), 2, 6);
}

// In an answer box, with the caret anywhere: words and sentences run from
// one start to the next, the end belongs to the last, and an offset outside
// the text gets nothing.
void TextReadsTest::knownTextsReadAsAField()
{
    QFETCH(QString, text);
    QFETCH(Boundary, boundary);
    QFETCH(int, side);
    QFETCH(int, offset);
    QFETCH(QString, expected);
    QFETCH(int, start);
    QFETCH(int, end);
    ui::AnswerBox box;
    box.setText(text);
    // Setting the text leaves the caret at its end. Moved to the start, it cannot be what makes a
    // read at the end come out right.
    box.setCursorPosition(0);
    QAccessibleTextInterface *t = QAccessible::queryAccessibleInterface(&box)->textInterface();
    QVERIFY(t);
    const Read got =
        m_watch(describe(QAccessible::queryAccessibleInterface(&box), Side(side), offset, boundary),
                [&] { return read(t, Side(side), offset, boundary); });
    QCOMPARE(got.text, expected);
    QCOMPARE(got.start, start);
    QCOMPARE(got.end, end);
}

void TextReadsTest::everyTextObjectAnswersEveryRead_data()
{
    QTest::addColumn<Window>("window");
    QTest::addColumn<bool>("running");
    const std::pair<const char *, Window> windows[] = {
        {"About box", Window::AboutStartUp}, {"main menu", Window::MainMenu},
        {"exercise 1", Window::Exercise1},   {"exercise 2a", Window::Exercise2a},
        {"exercise 3", Window::Exercise3},   {"exercise 4", Window::Exercise4}};
    for (const auto &[name, window] : windows) {
        QTest::addRow("%s, as opened", name) << window << false;
        // Only the exercises get a second row with a run started, which makes ten rows for six
        // windows.
        if (window != Window::AboutStartUp && window != Window::MainMenu)
            QTest::addRow("%s, running", name) << window << true;
    }
}

// Every boundary, every side, every offset from before the start to past
// the end: each read returns at once, with offsets inside the text and the
// text between them; -1 reads as the end and -2 as the caret; reading on
// from each piece's end walks the whole text and stops.
void TextReadsTest::everyTextObjectAnswersEveryRead()
{
    QFETCH(Window, window);
    QFETCH(bool, running);
    QWidget *w = open(window);
    QVERIFY(w);
    if (running)
        startRun(w);
    const QList<QAccessibleInterface *> objects = textObjects(w);
    // With no objects the loops below would check nothing and pass, so an empty list is accepted
    // only for the two windows that may have none.
    QVERIFY(!objects.isEmpty() || window == Window::AboutStartUp || window == Window::MainMenu);
    for (QAccessibleInterface *a : objects) {
        QAccessibleTextInterface *t = a->textInterface();
        const int length = t->characterCount();
        // Fetched once as the reference that each returned piece is cut from and compared with.
        const QString all = t->text(0, length);
        for (const Boundary boundary : boundaries) {
            for (const Side side : sides) {
                // Goes two past either limit: -4 and -3 lie below the special values -2 and -1,
                // and length + 1 and length + 2 lie beyond the end.
                for (int offset = -4; offset <= length + 2; ++offset) {
                    const QByteArray what = describe(a, side, offset, boundary);
                    const Read got = m_watch(what, [&] { return read(t, side, offset, boundary); });
                    if (offset < -2 || offset > length) {
                        QVERIFY2(got.text.isEmpty() && got.start == -1 && got.end == -1, what);
                        continue;
                    }
                    QVERIFY2(0 <= got.start && got.start <= got.end && got.end <= length, what);
                    QVERIFY2(got.text == all.mid(got.start, got.end - got.start), what);
                    // -1 and -2 do not name a place themselves, so the comparisons with the offset
                    // cannot apply. What they stand for is checked below, from the real offset.
                    if (offset < 0)
                        continue;
                    // The upper limit is inclusive because an offset equal to the length belongs
                    // to a piece that ends there.
                    if (side == Side::At)
                        QVERIFY2(got.start <= offset && offset <= got.end, what);
                    // Where an alias does not apply, the offset itself is read again. With length
                    // 24 and the caret at 0, offset 24 is repeated as -1 and offset 0 as -2; in an
                    // empty text, offset 0 is repeated as both.
                    for (const int alias : {offset == length ? -1 : offset,
                                            offset == t->cursorPosition() ? -2 : offset}) {
                        const Read same = read(t, side, alias, boundary);
                        QVERIFY2(same.text == got.text && same.start == got.start, what);
                    }
                }
            }
            // As a reader reads on, piece after piece, to the end.
            int offset = 0;
            for (int pieces = 0; offset < length; ++pieces) {
                const QByteArray what = describe(a, Side::At, offset, boundary);
                // A piece holds at least one character, so a text of this length cannot have more
                // pieces than that.
                QVERIFY2(pieces <= length, what);
                const Read got = m_watch(what, [&] { return read(t, Side::At, offset, boundary); });
                // Starting exactly at the offset rules out gaps and overlaps, and ending beyond it
                // makes the loop move on. By words, the known sentence goes 0, 5, 8, 14, 21, 24.
                QVERIFY2(got.start == offset && got.end > offset, what);
                offset = got.end;
            }
        }
    }
}

// A multi-line box reads its lines as it wraps them, so that a reader's
// line read after Down gives the line the caret went down to.
void TextReadsTest::linesAreTheLinesShown()
{
    ui::TextBox box;
    // Narrow enough for the first paragraph to wrap.
    box.resize(160, 200);
    box.setPlainText(QStringLiteral("Kati és Péter kilép a lakásból, beül az autóba és felmegy a "
                                    "hegyre.\nOtt"));
    box.show();
    // The cursor moves by the lines of the laid-out document, so the box has to be on screen at
    // its real width first.
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QAccessibleTextInterface *t = QAccessible::queryAccessibleInterface(&box)->textInterface();
    // A cursor of its own, starting at 0, so that the box's caret stays where it is.
    QTextCursor caret(box.document());
    int lines = 0;
    for (int start = 0; start < t->characterCount(); ++lines) {
        // Down from the last line stays on it.
        caret.movePosition(QTextCursor::Down);
        // Down keeps the column where it can; the start of the line reached is where the line
        // before it has to end.
        caret.movePosition(QTextCursor::StartOfLine);
        // On the last line the cursor returns to that line's own start, which is not beyond start,
        // so the end of the text closes the piece. A line break counts with the line it ends, as
        // the next line starts after it.
        const int next = caret.position() > start ? caret.position() : t->characterCount();
        const Read got = read(t, Side::At, start, QAccessible::LineBoundary);
        QCOMPARE(got.start, start);
        QCOMPARE(got.end, next);
        start = next;
    }
    // The text's own line break gives two lines; only a third proves that wrapping took place and
    // was tested.
    QVERIFY(lines > 2);
}

// The class is declared with Q_OBJECT in a source file, so its moc output has to be included here,
// after the class.
RIVEK_WIDGET_TEST_MAIN(TextReadsTest)
#include "tst_textreads.moc"
