// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#pragma once

#include "gapfill/commutestory.h"
#include "gapfill/dayoutstory.h"
#include "gapfill/gapfill.h"

#include <QList>
#include <QObject>
#include <QStringList>
#include <QTest>
#include <memory>
#include <utility>

namespace rivek {

// Readable failures of QCOMPARE.
inline char *toString(GapKind kind)
{
    return QTest::toString(kind == GapKind::Place  ? "place (h)"
                           : kind == GapKind::Verb ? "verb (al)"
                                                   : "object (t)");
}
inline char *toString(const GapLook &look)
{
    return QTest::toString(QStringLiteral("%1, text %2 on %3, %4 pt")
                               .arg(look.locked ? u"locked" : u"open")
                               .arg(look.text, 6, 16, QChar(u'0'))
                               .arg(look.background, 6, 16, QChar(u'0'))
                               .arg(look.fontSize));
}

} // namespace rivek

// Records what a gap-fill flow says happened, one line per event in order
// ("focus 3", "solved 3", "rejected 3", ...). Strip moves and redraws are
// kept apart: most tests look past them.
class FlowRecorder : public QObject
{
public:
    explicit FlowRecorder(rivek::GapFill &flow)
    {
        using rivek::GapFill;
        const auto gapEvent = [this](const char *what) {
            return [this, what](int gap) {
                events.append(QStringLiteral("%1 %2").arg(what).arg(gap));
            };
        };
        connect(&flow, &GapFill::focusMoved, this, gapEvent("focus"));
        connect(&flow, &GapFill::answerSqueezed, this, gapEvent("squeezed"));
        connect(&flow, &GapFill::gapSolved, this, gapEvent("solved"));
        connect(&flow, &GapFill::answerRejected, this, gapEvent("rejected"));
        connect(&flow, &GapFill::subjectChanged, this, gapEvent("subject"));
        connect(&flow, &GapFill::adviceGiven, this, [this](const QString &advice) {
            events.append(QStringLiteral("advice ") + advice);
        });
        connect(&flow, &GapFill::solutionShown, this, [this](const QString &solution) {
            events.append(QStringLiteral("solution ") + solution);
        });
        connect(&flow, &GapFill::runAccomplished, this,
                [this] { events.append(QStringLiteral("accomplished")); });
        connect(&flow, &GapFill::gapsReopened, this,
                [this] { events.append(QStringLiteral("reopened")); });
        connect(&flow, &GapFill::stripMoved, this,
                [this](int position) { stripMoves.append(position); });
        connect(&flow, &GapFill::changed, this, [this] { ++changes; });
    }

    // The events since the last take.
    QStringList take() { return std::exchange(events, {}); }

    QStringList events;
    QList<int> stripMoves;
    int changes = 0;
};

// A story's flow as its window has it after the load and the first showing,
// with what it said so far.
struct StoryRun
{
    explicit StoryRun(int exercise)
        : flow(exercise == 3
                   ? std::unique_ptr<const rivek::Story>(std::make_unique<rivek::DayOutStory>())
                   : std::make_unique<rivek::CommuteStory>()),
          record(flow)
    {
        flow.shown();
    }

    const rivek::StoryData &data() const { return flow.data(); }
    int gapCount() const { return flow.gapCount(); }
    QString form(int gap, int subject) const
    {
        return data().gaps[std::size_t(gap)].forms[std::size_t(subject)].toString();
    }

    // What the learner does: click into a gap, type, press Enter.
    void answer(int gap, const QString &typed)
    {
        flow.gapFocused(gap);
        flow.next(typed);
    }

    rivek::GapFill flow;
    FlowRecorder record;
};
