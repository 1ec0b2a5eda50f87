// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#pragma once

#include "shared/random.h"
#include "verbdrill/drill.h"

#include <QMetaMethod>
#include <QObject>
#include <QSignalSpy>
#include <QStringList>
#include <QTest>
#include <memory>
#include <utility>
#include <vector>

// Readable failures for the drill's own types.
namespace rivek {

inline const char *nameOf(DrillPicture picture)
{
    static constexpr const char *names[] = {"None",
                                            "FirstSingular",
                                            "SecondSingular",
                                            "ThirdSingular",
                                            "ThirdSingularFormal",
                                            "FirstPlural",
                                            "SecondPlural",
                                            "ThirdPlural",
                                            "ThirdPluralFormal",
                                            "YesSign",
                                            "NoSign"};
    return names[static_cast<int>(picture)];
}
inline const char *nameOf(DrillPhase phase)
{
    static constexpr const char *names[] = {"Ready", "Running", "Finishing", "Accomplished"};
    return names[static_cast<int>(phase)];
}
inline const char *nameOf(PlusOffer plus)
{
    static constexpr const char *names[] = {"Offered", "Waiting", "Hidden"};
    return names[static_cast<int>(plus)];
}

inline char *toString(DrillPicture picture)
{
    return qstrdup(nameOf(picture));
}
inline char *toString(DrillPhase phase)
{
    return qstrdup(nameOf(phase));
}
inline char *toString(PlusOffer plus)
{
    return qstrdup(nameOf(plus));
}

// The state as the window draws it, for a failure to show what differs.
inline QString lookOf(const DrillState &s)
{
    const auto onOff = [](bool on) { return on ? QStringLiteral("on") : QStringLiteral("off"); };
    const auto quoted = [](const QString &text) {
        return u'"' + (text.size() > 40 ? text.left(40) + QStringLiteral("...") : text) + u'"';
    };
    return QStringList{
        QStringLiteral("phase ") + QLatin1String(nameOf(s.phase)),
        QStringLiteral("Start ") + s.startCaption() + u' ' + onOff(s.startEnabled()),
        QStringLiteral("Next ") + onOff(s.nextEnabled()) +
            (s.enterAnswers ? QStringLiteral(" default") : QString()),
        QStringLiteral("Solution ") + onOff(s.solutionEnabled()),
        QStringLiteral("1 ") + onOff(s.goToEnabled(DrillExercise::VerbForms)),
        QStringLiteral("2a ") + onOff(s.goToEnabled(DrillExercise::Questions)),
        QStringLiteral("Plus ") + QLatin1String(nameOf(s.plus)),
        QStringLiteral("picture ") + QLatin1String(nameOf(s.item.picture)) +
            (s.pictureShown ? QStringLiteral(" shown") : QStringLiteral(" hidden")) +
            (s.pictureFramed ? QStringLiteral(" framed") : QString()),
        QStringLiteral("count ") + onOff(s.drawCountShown()) + u' ' + quoted(s.drawCountText()),
        QStringLiteral("instruction ") + quoted(s.instruction()),
        QStringLiteral("item ") + quoted(s.item.beforeGap) + u' ' + quoted(s.item.expected) + u' ' +
            quoted(s.item.afterGap) + u' ' + quoted(s.item.hint),
        QStringLiteral("item %1, presented %2, answered %3")
            .arg(s.item.index)
            .arg(s.presented)
            .arg(s.answered.count()),
    }
        .join(QStringLiteral(", "));
}

inline char *toString(const DrillState &state)
{
    return QTest::toString(lookOf(state));
}

} // namespace rivek

// What the flow's events leave in the window's boxes: the sentence as the
// flow put it there (the answer box as Next left it) and the transcript's
// lines, each ending in CR LF. What the learner types besides is not here.
struct DrillShown
{
    QString beforeGap;
    QString answer;
    QString afterGap;
    QString hint;
    QString transcript;
};

// The flow's state and what is on show at one event.
struct DrillMoment
{
    rivek::DrillState state;
    DrillShown shown;
};

// Records what a verb drill flow says happened, one line per event in order
// ("started", "presented", "cleared", "line", "rejected", ...). `told` keeps
// the events the window answers with a beep or a message: "rejected",
// "solution", "used up" (the Plus draws), "accomplished" and "fault".
class DrillRecorder : public QObject
{
public:
    explicit DrillRecorder(rivek::VerbDrill &flow) : m_flow(flow)
    {
        using rivek::VerbDrill;
        connect(&flow, &VerbDrill::runStarted, this, [this] { note(QStringLiteral("started")); });
        connect(&flow, &VerbDrill::itemPresented, this,
                [this](const rivek::DrillItem &item, const QString &acceptedLine) {
                    note(QStringLiteral("presented"));
                    pictures.push_back(item.picture);
                    acceptedLines.append(acceptedLine);
                    shown.beforeGap = item.beforeGap;
                    shown.afterGap = item.afterGap;
                    shown.hint = item.hint;
                });
        connect(&flow, &VerbDrill::sentenceCleared, this, [this] {
            note(QStringLiteral("cleared"));
            shown.beforeGap.clear();
            shown.answer.clear();
            shown.afterGap.clear();
            shown.hint.clear();
        });
        connect(&flow, &VerbDrill::transcriptLineAdded, this, [this](const QString &line) {
            note(QStringLiteral("line"));
            lines.append(line);
            shown.transcript += line;
        });
        connect(&flow, &VerbDrill::transcriptCleared, this, [this] {
            note(QStringLiteral("transcript cleared"));
            shown.transcript.clear();
        });
        connect(&flow, &VerbDrill::answerRejected, this, [this](const QString &squeezed) {
            tell(QStringLiteral("rejected"));
            shown.answer = squeezed;
        });
        connect(&flow, &VerbDrill::solutionShown, this, [this](const QString &solution) {
            tell(QStringLiteral("solution"));
            solutions.append(solution);
        });
        connect(&flow, &VerbDrill::drawsUsedUp, this, [this] { tell(QStringLiteral("used up")); });
        connect(&flow, &VerbDrill::runAccomplished, this, [this] {
            tell(QStringLiteral("accomplished"));
            atAccomplished.push_back({m_flow.state(), shown});
        });
        connect(&flow, &VerbDrill::restartOffered, this,
                [this] { note(QStringLiteral("restart offered")); });
        connect(&flow, &VerbDrill::exerciseSwitched, this,
                [this] { note(QStringLiteral("switched")); });
        connect(&flow, &VerbDrill::plusOfferChanged, this, [this](rivek::PlusOffer offer) {
            note(QStringLiteral("plus ") + QLatin1String(rivek::nameOf(offer)));
        });
        connect(&flow, &VerbDrill::tableFault, this,
                [this](const QString &) { tell(QStringLiteral("fault")); });
    }

    // The events since the last take.
    QStringList take() { return std::exchange(events, {}); }

    QStringList events;
    QStringList told;
    std::vector<rivek::DrillPicture> pictures; // of each item presented
    QStringList acceptedLines;                 // the line each item came with
    QStringList lines;                         // each added to the transcript
    QStringList solutions;
    std::vector<DrillMoment> atAccomplished; // under each accomplished message
    DrillShown shown;

private:
    void note(const QString &event) { events.append(event); }
    void tell(const QString &event)
    {
        events.append(event);
        told.append(event);
    }

    rivek::VerbDrill &m_flow;
};

// Counts every signal a flow sends, those the recorder above does not know
// of too: one action, one event.
class SignalCount
{
public:
    explicit SignalCount(const QObject &flow)
    {
        const QMetaObject *meta = flow.metaObject();
        for (int i = QObject::staticMetaObject.methodCount(); i < meta->methodCount(); ++i) {
            const QMetaMethod method = meta->method(i);
            if (method.methodType() == QMetaMethod::Signal)
                m_spies.push_back(std::make_unique<QSignalSpy>(&flow, method));
        }
    }
    int total() const
    {
        int n = 0;
        for (const auto &spy : m_spies)
            n += int(spy->count());
        return n;
    }

private:
    std::vector<std::unique_ptr<QSignalSpy>> m_spies;
};

// Gives the numbers it is handed, then falls back to a seeded generator.
class ScriptedRandom : public rivek::RandomSource
{
public:
    explicit ScriptedRandom(std::vector<double> values = {}, std::uint64_t seed = 7)
        : m_values(std::move(values)), m_rest(seed)
    {
    }
    void push(double u) { m_values.push_back(u); }
    double uniform() override
    {
        if (m_next < m_values.size())
            return m_values[m_next++];
        return m_rest.uniform();
    }

private:
    std::vector<double> m_values;
    std::size_t m_next = 0;
    rivek::SeededRandom m_rest;
};

// The u that makes a draw from low..high come out as `value`.
inline double pick(int value, int low, int high)
{
    return (value - low + 0.5) / (high - low + 1);
}

// A flow for an exercise as its window makes it, drawing the numbers given
// first, and what it says.
struct Drill
{
    explicit Drill(rivek::DrillExercise exercise, std::vector<double> draws = {},
                   rivek::DrillEntry entry = rivek::DrillEntry::FromOtherExercise)
        : random(std::move(draws)), flow(random, exercise, entry), record(flow)
    {
    }
    const rivek::DrillState &state() const { return flow.state(); }

    ScriptedRandom random;
    rivek::VerbDrill flow;
    DrillRecorder record;
};
