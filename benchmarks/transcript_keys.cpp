// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
// What a key typed into exercise 1's transcript costs, empty and near its
// length cap, in lines of 70 and in one paragraph: 100 letters at the end,
// each painted before the next. Under callgrind each case is one dump
// (valgrind --tool=callgrind --collect-atstart=no); run alone, the time.
// Given a folder, it keeps a picture of the box after each case, with a
// selection and scrolled, to compare two builds by. Run by hand, offscreen.
#include "controls/textbox.h"
#include "exercises/drillwindow.h"
#include "widgettest.h"

#include <QElapsedTimer>
#include <QTest>
#include <cstdio>

// Without valgrind's header (Windows, a machine set up for the tests only) it
// still builds, and gives the time alone.
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_ZERO_STATS
#define CALLGRIND_TOGGLE_COLLECT
#define CALLGRIND_DUMP_STATS_AT(label) static_cast<void>(label)
#endif

using namespace rivek;

namespace {

// Lines of 70 characters, each followed by the separator: Hungarian, with
// pairs a font kerns.
QString letters(int count, QChar separator)
{
    const QString line =
        QStringLiteral("Tavaly Vácra átmentünk a hídon, fél ötkor értünk haza. AVATÁR, fiók.")
            .leftJustified(70, u'.');
    QString text;
    while (text.size() < count)
        text += line + separator;
    text.truncate(count);
    return text;
}

void typeInto(ui::TextBox *transcript, const char *label, const QString &before,
              const QString &pictures)
{
    transcript->setPlainText(before);
    transcript->moveCursor(QTextCursor::End);
    QCoreApplication::processEvents();
    QTest::qWait(50);
    QElapsedTimer timer;
    timer.start();
    CALLGRIND_ZERO_STATS;
    CALLGRIND_TOGGLE_COLLECT;
    for (int i = 0; i < 100; ++i) {
        QTest::keyClick(transcript, char('a' + i % 10));
        QCoreApplication::processEvents(); // the paint
    }
    CALLGRIND_TOGGLE_COLLECT;
    CALLGRIND_DUMP_STATS_AT(label);
    std::printf("%s: %.3f ms a key\n", label, timer.nsecsElapsed() / 1e8);
    if (pictures.isEmpty())
        return;
    const QString name = pictures + u'/' + QString::fromLatin1(label).replace(u' ', u'-');
    transcript->grab().save(name + QStringLiteral(".png"));
    QTextCursor cursor = transcript->textCursor();
    cursor.setPosition(transcript->document()->characterCount() / 2);
    cursor.setPosition(cursor.position() + 150, QTextCursor::KeepAnchor);
    transcript->setTextCursor(cursor);
    QCoreApplication::processEvents();
    transcript->grab().save(name + QStringLiteral("-selected.png"));
    transcript->moveCursor(QTextCursor::End);
}

} // namespace

int main(int argc, char *argv[])
{
    KeyMappingApplication app(argc, argv);
    const QString pictures = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    QApplication::setCursorFlashTime(0); // the caret always drawn
    widgettest::desktop();
    QWidget *window = widgettest::program().showDrill(DrillExercise::VerbForms);
    window->activateWindow();
    if (!QTest::qWaitForWindowExposed(window))
        return 1;
    auto *transcript = widgettest::child<ui::TextBox>(window, QStringLiteral("Transcript"));
    transcript->setFocus();
    typeInto(transcript, "empty", QString(), pictures);
    typeInto(transcript, "9800 in lines", letters(9800, u'\n'), pictures);
    typeInto(transcript, "9800 in one paragraph", letters(9800, u' '), pictures);
    widgettest::closeAll();
    return 0;
}
