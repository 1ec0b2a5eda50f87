// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#pragma once

#include "shared/gapstyle.h"

#include <QStringView>
#include <QUtf8StringView>
#include <array>
#include <span>
#include <string_view>

namespace rivek {

inline constexpr int subjectCount = 3;
// The strip position of a gap in a story without a strip, and of a frame
// past either end of the strip.
inline constexpr int noPicture = -1;

// One gap of the story. Places are in twips; every gap is 405 high.
struct GapEntry
{
    // The kind is written as the colour table's word; any other word does
    // not compile.
    consteval GapEntry(QStringView atLoad, QStringView base, std::u16string_view kindWord,
                       int picture, std::array<QStringView, subjectCount> forms, int left, int top,
                       int width, bool msSerif = false)
        : atLoad(atLoad), base(base), kind(gapKindNamed(kindWord).value()), picture(picture),
          forms(forms), left(left), top(top), width(width), msSerif(msSerif)
    {
    }

    QStringView atLoad; // what the box shows when the window opens
    QStringView base;   // what it shows after Restart
    GapKind kind;
    int picture; // the strip position its sentence is drawn at, or noPicture
    // Expected form by subject: 0 third person, 1 first person, 2 second person.
    std::array<QStringView, subjectCount> forms;
    int left;
    int top;
    int width;
    bool msSerif; // "MS Serif" instead of "Times New Roman"
};

// One fixed piece of the story and its box. Texts that end a line carry the
// CR LF the box keeps but does not show.
struct FixedEntry
{
    int box;
    QStringView text;
    int left;
    int top;
    int width;
    bool alignLeft = false;
    bool msSerif = false;
};

// A fixed box whose text Start writes for the chosen subject.
struct SubjectText
{
    int box;
    std::array<QStringView, subjectCount> texts;
};

struct StoryData
{
    std::span<const GapEntry> gaps;
    std::span<const FixedEntry> fixed;
    std::array<SubjectText, 2> subjectTexts;
    std::array<QStringView, subjectCount> subjects; // the entries of the subject list
    QStringView captionSuffix;
    QUtf8StringView heading; // English, for translated()
    int firstGap;            // the first control of the tab order
    int pictures = 0;        // the drawings of its strip; none in a story without one
};

// The second look Next takes at an answer that does not match.
struct Recheck
{
    enum class Verdict
    {
        Wrong,
        Accept,
        Advise
    };
    Verdict verdict = Verdict::Wrong;
    QUtf8StringView advice; // the message of Advise, English, for translated()
};

// One story: its data and the second look where the two exercises differ.
class Story
{
public:
    explicit Story(const StoryData &data) : m_data(data) {}
    virtual ~Story() = default;

    const StoryData &data() const { return m_data; }

    // `squeezed` is the gap's text after the squeeze, not trimmed.
    virtual Recheck recheck(int gap, int subject, QStringView squeezed) const
    {
        Q_UNUSED(gap);
        Q_UNUSED(subject);
        Q_UNUSED(squeezed);
        return {};
    }

private:
    const StoryData &m_data;
};

} // namespace rivek
