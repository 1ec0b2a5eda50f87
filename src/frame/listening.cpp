// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#include "frame/listening.h"

#include "frame/programwindow.h"
#include "frame/speech.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QTimer>

namespace rivek::ui {

namespace {

using namespace std::chrono_literals;

// How long a screen reader takes to say a text, at the usual rate of
// Orca's espeak-ng (some 14 letters a second) and a little more: the
// program's sentence comes after it rather than over it.
std::chrono::milliseconds readerTime(const QString &text)
{
    if (text.isEmpty())
        return 0ms;
    // The 250 ms base counts once per text: 20 letters take 250 + 75 * 20 = 1750 ms.
    return 250ms + 75ms * int(text.size());
}

// News older than this was said before the answer.
constexpr auto recentNews = 500ms;

bool cutsSpeech(const QKeyEvent *key)
{
    switch (key->key()) {
    // If F5 cut speech here, the event filter would stop it before the shortcut ran, and listen()
    // would then start it afresh instead of stopping it. Modifiers type nothing by themselves; the
    // key that follows one is judged on its own.
    case Listening::listenKey:
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_CapsLock:
    case Qt::Key_unknown:
        return false;
    default:
        return true;
    }
}

} // namespace

Listening::Listening(ProgramWindow &window, Speech &speech, QMenu &options, Aloud aloud)
    : QObject(&window), m_window(window), m_speech(speech), m_aloud(std::move(aloud))
{
    options.setToolTipsVisible(true);
    m_listen = options.addAction(tr("&Listen"));
    m_listen->setObjectName(QStringLiteral("Listen"));
    m_listen->setShortcut(QKeySequence(listenKey));
    m_listen->setShortcutContext(Qt::WindowShortcut);
    m_listen->setToolTip(tr("Says the Hungarian you are working on (F5). F5 again, or any "
                            "key typed, stops it."));
    connect(m_listen, &QAction::triggered, this, [this] {
        if (m_window.acceptsInput())
            listen();
    });

    m_answers = options.addAction(tr("Hear the &right answer"));
    m_answers->setObjectName(QStringLiteral("HearRightAnswer"));
    m_answers->setCheckable(true);
    // Set before toggled is connected, so showing the stored choice does not write it back.
    m_answers->setChecked(m_speech.answersHeard());
    m_answers->setToolTip(tr("After a right answer, says the finished sentence or the solved "
                             "phrase in Hungarian."));
    connect(m_answers, &QAction::toggled, this, [this](bool on) {
        m_speech.setAnswersHeard(on);
        if (!on)
            stop();
    });

    m_afterReader = new QTimer(this);
    m_afterReader->setSingleShot(true);
    connect(m_afterReader, &QTimer::timeout, this, [this] { say(m_afterReaderText); });

    // The speech is shared between windows, so the signal reaches every window's Listening; only
    // one that asked for speech opens a box.
    connect(&m_speech, &Speech::unavailable, this, [this] {
        if (m_asked)
            tellUnavailable();
        m_asked = false;
    });
    // Keys go to the focused control, not to the window, so the filter sits on the application and
    // eventFilter() narrows it to this window.
    qApp->installEventFilter(this);
}

Listening::~Listening()
{
    // When the window deletes this object as its child, its ProgramWindow part is already gone:
    // nothing called from here may use m_window.
    windowLeft();
}

void Listening::windowLeft()
{
    // Another window's speech is left alone.
    if (m_asked || m_afterReader->isActive())
        stop();
}

void Listening::listen()
{
    // A text still waiting for the screen reader counts as speech, so Listen cancels it too.
    if (m_afterReader->isActive() || m_speech.isSpeaking()) {
        stop();
        return;
    }
    say(m_aloud());
}

void Listening::hearRightAnswer(const QString &aloud)
{
    if (!m_speech.answersHeard() || aloud.isEmpty())
        return;
    if (!QAccessible::isActive()) {
        say(aloud);
        return;
    }
    // The screen reader's news of the answer comes in the same turn of the
    // event loop: measure it once that is over.
    m_afterReaderText = aloud;
    // Kept only to be compared with the later focus, never dereferenced, so the control may be
    // gone by then.
    QWidget *focusAtAnswer = QApplication::focusWidget();
    QTimer::singleShot(0, this, [this, focusAtAnswer] {
        // stop() or say() may have run since and emptied the text, which calls this off.
        if (m_afterReaderText.isEmpty())
            return;
        auto wait = 0ms;
        // With no news noted yet, the age equals recentNews, which the next test takes as too old
        // to wait for.
        const std::chrono::milliseconds sinceNews(m_sinceNews.isValid() ? m_sinceNews.elapsed()
                                                                        : recentNews.count());
        // News of 20 letters noted 50 ms ago leaves 1750 - 50 = 1700 ms to wait.
        if (sinceNews < recentNews)
            wait = readerTime(m_lastNews) - sinceNews;
        // A focus moved by the answer is read out too.
        QWidget *focus = QApplication::focusWidget();
        if (focus && focus != focusAtAnswer)
            wait += readerTime(focus->accessibleName() + focus->accessibleDescription());
        // The wait can be negative: one letter noted 400 ms ago gives 325 - 400 = -75. Starting a
        // running timer restarts it, so a newer answer replaces the earlier wait.
        m_afterReader->start(std::max(wait, 0ms));
    });
}

void Listening::noteAnnouncement(const QString &news)
{
    m_lastNews = news;
    m_sinceNews.start();
}

void Listening::say(const QString &aloud)
{
    m_afterReaderText.clear();
    if (aloud.isEmpty())
        return;
    // Set before the call, so that an unavailable signal raised inside it still finds this window
    // asking.
    m_asked = true;
    m_speech.say(aloud);
}

void Listening::stop()
{
    m_afterReader->stop();
    m_afterReaderText.clear();
    m_speech.stop();
    m_asked = false;
}

void Listening::tellUnavailable()
{
    if (m_unavailableTold)
        return;
    // Set before the box opens, because its event loop can deliver the signal again and would open
    // a second one.
    m_unavailableTold = true;
    m_window.message(MessageIcon::Information, m_window.windowTitle(),
                     tr("No Hungarian voice or no sound output was found, so the lesson "
                        "cannot be heard. Everything else works as before."));
}

bool Listening::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    // A key that triggers a shortcut may arrive only as ShortcutOverride, so both types are
    // watched. The key is never consumed and still does its own work.
    if ((type == QEvent::KeyPress || type == QEvent::ShortcutOverride) &&
        ((m_asked && m_speech.isSpeaking()) || !m_afterReaderText.isEmpty())) {
        const auto *widget = qobject_cast<QWidget *>(watched);
        // A message box is a window of its own, so keys pressed in it leave the speech alone.
        if (widget && widget->window() == &m_window && cutsSpeech(static_cast<QKeyEvent *>(event)))
            stop();
    }
    return QObject::eventFilter(watched, event);
}

} // namespace rivek::ui
