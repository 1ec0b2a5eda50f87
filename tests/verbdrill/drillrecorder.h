// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#pragma once

#include "shared/random.h"
#include "verbdrill/drill.h"

#include <QObject>
#include <QStringList>
#include <QTest>
#include <vector>

// Records what a verb drill flow says, in order. `told` keeps the events the
// window answers with a beep or a message: "rejected", "solution", "used up"
// (the Plus draws), "accomplished" and "fault".
class DrillRecorder : public QObject
{
public:
    explicit DrillRecorder(rivek::VerbDrill &flow) : m_flow(flow)
    {
        using rivek::VerbDrill;
        connect(&flow, &VerbDrill::changed, this, [this] { ++changes; });
        connect(&flow, &VerbDrill::itemPresented, this, [this](rivek::DrillPicture picture) {
            events.append(QStringLiteral("presented"));
            pictures.push_back(picture);
        });
        connect(&flow, &VerbDrill::answerAccepted, this, [this](const QString &line) {
            events.append(QStringLiteral("accepted"));
            lines.append(line);
        });
        connect(&flow, &VerbDrill::answerRejected, this,
                [this] { tell(QStringLiteral("rejected")); });
        connect(&flow, &VerbDrill::solutionShown, this, [this](const QString &solution) {
            tell(QStringLiteral("solution"));
            solutions.append(solution);
        });
        connect(&flow, &VerbDrill::drawsUsedUp, this, [this] { tell(QStringLiteral("used up")); });
        connect(&flow, &VerbDrill::runAccomplished, this, [this] {
            tell(QStringLiteral("accomplished"));
            atAccomplished.push_back(m_flow.state());
        });
        connect(&flow, &VerbDrill::tableFault, this,
                [this](const QString &) { tell(QStringLiteral("fault")); });
    }

    QStringList events;
    QStringList told;
    std::vector<rivek::DrillPicture> pictures; // of each item presented
    QStringList lines;                         // of each answer accepted
    QStringList solutions;
    std::vector<rivek::DrillState> atAccomplished; // the state under each accomplished message
    int changes = 0;

private:
    void tell(const QString &event)
    {
        events.append(event);
        told.append(event);
    }

    rivek::VerbDrill &m_flow;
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
inline const char *nameOf(DrillFocus focus)
{
    static constexpr const char *names[] = {"Keep", "Start", "Answer"};
    return names[static_cast<int>(focus)];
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
inline char *toString(DrillFocus focus)
{
    return qstrdup(nameOf(focus));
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
        QStringLiteral("hint ") + quoted(s.hint),
        QStringLiteral("sentence ") + quoted(s.beforeGap) + u' ' + quoted(s.answer) + u' ' +
            quoted(s.afterGap),
        QStringLiteral("transcript ") + quoted(s.transcript),
        QStringLiteral("focus ") + QLatin1String(nameOf(s.focus)),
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
