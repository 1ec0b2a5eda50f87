// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#pragma once

#include "app/keymappingapplication.h"
#include "app/program.h"
#include "app/translations.h"
#include "frame/desktop.h"
#include "frame/feedback.h"
#include "frame/speech.h"
#include "shared/keymap.h"

#include <QApplication>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

// What the widget tests share: the program's application object, the
// program's desktop with message boxes and beeps recorded instead of
// blocking on them, finding controls by their design names, and the keys a
// learner on a US keyboard presses.

// A widget test's main: QTEST_MAIN's, on the program's own application
// object, so that a typed key is given its letter as in the program.
#define RIVEK_WIDGET_TEST_MAIN(TestObject)                                                         \
    QTEST_MAIN_WRAPPER(TestObject, QTEST_QAPP_SETUP(rivek::KeyMappingApplication)                  \
                                       QTEST_DISABLE_KEYPAD_NAVIGATION)
namespace widgettest {

struct Shown
{
    rivek::MessageIcon icon;
    QString title;
    QString text;
    rivek::ui::HungarianRuns hungarian;
};

// The feedback of every window the tests open: it hands each message box
// and beep to whatever the test set, and blocks on nothing.
class TestFeedback : public rivek::ui::Feedback
{
public:
    using MessageHandler = std::function<void(QWidget *parent, rivek::MessageIcon icon,
                                              const QString &title, const QString &text)>;
    using rivek::ui::Feedback::message;
    void message(QWidget *parent, rivek::MessageIcon icon, const QString &title,
                 const QString &text, const rivek::ui::HungarianRuns &hungarian) override
    {
        shownHungarian = hungarian;
        if (onMessage)
            onMessage(parent, icon, title, text);
    }
    void beep() override
    {
        if (onBeep)
            onBeep();
    }

    MessageHandler onMessage;
    std::function<void()> onBeep;
    // The Hungarian runs of the box being shown.
    rivek::ui::HungarianRuns shownHungarian;
};

inline TestFeedback &feedback()
{
    static TestFeedback recording;
    return recording;
}

// The speech of every window the tests open: it keeps what it was asked to
// say, and says nothing; `available` false makes each sentence fail.
class TestSpeech : public rivek::ui::Speech
{
public:
    void say(const QString &spoken) override
    {
        said << spoken;
        speaking = available;
        if (!available)
            QMetaObject::invokeMethod(
                this, [this] { Q_EMIT unavailable(); }, Qt::QueuedConnection);
    }
    void stop() override
    {
        ++stops;
        speaking = false;
    }
    bool isSpeaking() const override { return speaking; }

    QStringList said;
    int stops = 0;
    bool speaking = false;
    bool available = true;
};

inline TestSpeech &speech()
{
    static TestSpeech recording;
    return recording;
}

// The interface's translations, none until a test loads them.
inline rivek::Translations &translations()
{
    static rivek::Translations loaded;
    return loaded;
}

// The program's place on the desktop, as main() makes it, with the test's
// feedback; made when a test first asks for it.
inline rivek::ui::Desktop &desktop()
{
    static const std::unique_ptr<rivek::ui::Desktop> made =
        std::make_unique<rivek::ui::Desktop>(translations(), &feedback(), &speech());
    return *made;
}

struct Recorder
{
    void install()
    {
        feedback().onMessage = [this](QWidget *, rivek::MessageIcon icon, const QString &title,
                                      const QString &text) {
            shown.push_back({icon, title, text, feedback().shownHungarian});
            if (whileShown)
                whileShown();
        };
        feedback().onBeep = [this] { ++beeps; };
    }
    void clear()
    {
        shown.clear();
        beeps = 0;
        whileShown = nullptr;
    }
    std::vector<Shown> shown;
    int beeps = 0;
    // Runs while a message box would be open.
    std::function<void()> whileShown;
};

// The running program, as main() has one: made when a test first asks for
// it, gone with closeAll(), so that every test starts from a fresh program.
inline std::unique_ptr<rivek::Program> &programSlot()
{
    static std::unique_ptr<rivek::Program> running;
    return running;
}
inline rivek::Program &program()
{
    std::unique_ptr<rivek::Program> &running = programSlot();
    if (!running)
        running = std::make_unique<rivek::Program>(desktop().services(),
                                                   rivek::SeededRandom::freshSeed());
    return *running;
}

// Closes every window a test left open, lets the deleted ones go, and ends
// the program.
inline void closeAll()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    programSlot().reset();
}

// Counts the times a widget comes to show: a notification is said as it shows.
class ShowCounter : public QObject
{
public:
    int shows = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Show)
            ++shows;
        return false;
    }
};

template <typename T> T *child(const QWidget *window, const QString &name)
{
    return window->findChild<T *>(name);
}

// The keys for a text: the accented letters through the key map backwards.
inline QString keysFor(const QString &text)
{
    QString keys;
    for (const QChar c : text) {
        QChar key = c;
        for (const rivek::KeyPair &pair : rivek::keymap) {
            if (pair.letter == c.unicode())
                key = QChar(pair.typed);
        }
        keys.append(key);
    }
    return keys;
}

} // namespace widgettest
