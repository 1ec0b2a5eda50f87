// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#pragma once

#include "verbdrill/basicset.h"
#include "verbdrill/questionset.h"

#include <QString>
#include <bitset>

namespace rivek {

// The two exercises the drill window serves; a window is told its own when it
// is made and switches only through its own buttons.
enum class DrillExercise
{
    VerbForms,
    Questions
}; // exercise 1, exercise 2a

// How the learner came to the exercise on show: the instruction line words
// the same task differently for each way in.
enum class DrillEntry
{
    FromMainMenu,      // an exercise button of the main menu
    FromOtherExercise, // "Go to exercise" in another exercise window
    Switched,          // the drill window's own "1" or "2a"
};

// Where a run stands.
enum class DrillPhase
{
    Ready,        // nothing drawn yet: Start is offered
    Running,      // an item waits for its answer
    Finishing,    // the last answer is in and the accomplished message is up
    Accomplished, // Restart is offered
};

// The items a run draws from.
enum class DrillSet
{
    Basic,
    Plus,
    Questions
}; // exercise 1, its Plus variant, exercise 2a

// The Plus button of exercise 1, and the hint beside it.
enum class PlusOffer
{
    Offered, // shown and pressable
    Waiting, // shown, but not pressable while a basic run lasts: Plus would wipe it
    Hidden,  // in a Plus run, and once a run of 2a has started
};

// The picture beside the gap: one of the eight persons a verb form speaks
// of, or the sign a question of 2a is to be answered by.
enum class DrillPicture
{
    None,
    FirstSingular,
    SecondSingular,
    ThirdSingular,
    ThirdSingularFormal,
    FirstPlural,
    SecondPlural,
    ThirdPlural,
    ThirdPluralFormal,
    YesSign,
    NoSign,
};

inline constexpr int plusRunLength = 50;
// The most items a run without repeats draws from (2a; the basic set has fewer).
inline constexpr int mostItems = questionset::itemCount;
static_assert(basicset::itemCount <= mostItems);

// The item on show, as the flow presented it.
struct DrillItem
{
    int index = 0; // into its set's table
    QString beforeGap;
    QString afterGap;
    QString hint; // the verb hint of exercise 1, the question of 2a
    DrillPicture picture = DrillPicture::None;
    int person = 0; // Plus: the person 1..6 of the verb form; else 0
    QString expected;

    bool operator==(const DrillItem &) const = default;
};

// The run of the drill window. What the learner types, and the sentences
// the run has written, are in the window's boxes only.
struct DrillState
{
    DrillExercise exercise = DrillExercise::VerbForms;
    DrillEntry entry = DrillEntry::FromOtherExercise;
    DrillPhase phase = DrillPhase::Ready;
    bool plusRun = false;   // Plus was pressed: exercise 1 draws from the Plus set
    bool restarted = false; // the run on began with Restart
    PlusOffer plus = PlusOffer::Offered;
    int presented = 0; // items presented in this run; 0 outside a run
    // Items of the basic set or of 2a answered in this run; a Plus run may repeat.
    std::bitset<mostItems> answered;
    int drawCount = 0; // the count of a Plus run; 0 leaves its box blank
    DrillItem item;

    QString title; // the window's caption, also the title of its messages
    bool pictureShown = false;
    bool pictureFramed = false; // a border round the persons; the signs stand without
    // Enter means Next: from the opening, and from each Start until its run ends.
    bool enterAnswers = true;

    bool operator==(const DrillState &) const = default;

    DrillSet itemSet() const;
    QString instruction() const;

    // The look of the state.
    QString startCaption() const;
    bool startEnabled() const;
    bool nextEnabled() const;
    bool solutionEnabled() const;
    bool goToEnabled(DrillExercise exercise) const;
    bool plusShown() const; // the Plus hint with it
    bool plusEnabled() const { return plus == PlusOffer::Offered; }
    bool drawCountShown() const;
    QString drawCountText() const;
};

} // namespace rivek
