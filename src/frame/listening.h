// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#pragma once

#include <QElapsedTimer>
#include <QKeySequence>
#include <QObject>
#include <QString>
#include <functional>

class QAction;
class QMenu;
class QTimer;

namespace rivek::ui {

class ProgramWindow;
class Speech;

// Listen and "Hear the right answer" in one exercise window: the Options
// menu's two entries, the Listen key, and a key typed in the window
// cutting the program's speech off.
class Listening : public QObject
{
    Q_OBJECT

public:
    // Neither an access key nor one of the key map's or a screen reader's.
    static constexpr auto listenKey = Qt::Key_F5;

    using Aloud = std::function<QString()>;
    // `aloud` gives what Listen says as the window stands now.
    Listening(ProgramWindow &window, Speech &speech, QMenu &options, Aloud aloud);
    ~Listening() override;

    QAction *listenAction() const { return m_listen; }
    QAction *answersAction() const { return m_answers; }

    // Listen: says what the learner is working on, or stops it.
    void listen();
    // After a right answer, when the learner asked for it: with a screen
    // reader running, once its announcement of the answer has been said.
    void hearRightAnswer(const QString &aloud);
    // The window closes: what it said, or was to say, goes with it.
    void windowLeft();
    // What the window just had a screen reader say.
    void noteAnnouncement(const QString &news);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void say(const QString &aloud);
    void stop();
    void tellUnavailable();

    ProgramWindow &m_window;
    Speech &m_speech;
    Aloud m_aloud;
    QAction *m_listen = nullptr;
    QAction *m_answers = nullptr;
    QTimer *m_afterReader = nullptr;
    QString m_afterReaderText;
    QString m_lastNews;
    QElapsedTimer m_sinceNews;
    bool m_asked = false; // this window's speech was asked for and not yet cut
    bool m_unavailableTold = false;
};

} // namespace rivek::ui
