// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#pragma once

#include "gapfill/commutestory.h"
#include "gapfill/dayoutstory.h"
#include "gapfill/gapfill.h"
#include "gapfill/gapview.h"
#include "gapfill/story.h"

#include <QMap>
#include <QStringList>
#include <array>
#include <memory>
#include <vector>

// Stands in for a story window: keeps what the window would show, as
// designed, and records focus moves, beeps and messages in order.
class FakeGapView : public rivek::GapView
{
public:
    using Control = rivek::GapControl;

    struct Message
    {
        rivek::MessageIcon icon;
        QString title;
        QString text;
    };

    explicit FakeGapView(const rivek::StoryData &data)
    {
        // Entries are appended in the order of the data, so a gap's number is its index in both
        // texts and looks.
        for (const rivek::GapEntry &gap : data.gaps) {
            texts.append(gap.atLoad.toString());
            looks.push_back({false, rivek::black, gap.colour, 12.0});
        }
        // Keyed by the box's own number, not by its position in the list.
        for (const rivek::FixedEntry &box : data.fixed)
            fixedTexts[box.box] = box.text.toString();
        enabled[Control::Next] = false;
        enabled[Control::Solution] = false;
        defaults[Control::Next] = true;
        frames.fill(rivek::noPicture);
    }

    // An unknown gap reads as an empty string here, while setGapText needs an existing entry and
    // the look accessors throw through at().
    QString gapText(int gap) const override { return texts.value(gap); }
    void setGapText(int gap, const QString &text) override { texts[gap] = text; }
    rivek::GapLook gapLook(int gap) const override { return looks.at(std::size_t(gap)); }
    void setGapLook(int gap, const rivek::GapLook &look) override
    {
        looks.at(std::size_t(gap)) = look;
    }
    // Only records the move. It does not report back through GapFill::gapFocused, as answer() does
    // for a click.
    void focusGap(int gap) override
    {
        focused = gap;
        log.append(QStringLiteral("focus %1").arg(gap));
    }
    void setFixedText(int box, const QString &text) override { fixedTexts[box] = text; }
    void setEnabled(Control control, bool e) override { enabled[control] = e; }
    void setDefault(Control control, bool d) override { defaults[control] = d; }
    QString startCaption() const override { return start; }
    void setStartCaption(const QString &caption) override { start = caption; }
    void setCaption(const QString &text) override { caption = text; }
    void setStripFrame(rivek::StripFrame frame, int picture) override
    {
        frames[std::size_t(frame)] = picture;
        // Counts every write, even one that puts the same picture in the frame again.
        ++frameWrites;
    }
    void beep() override
    {
        ++beeps;
        log.append(QStringLiteral("beep"));
    }
    void message(rivek::MessageIcon icon, const QString &title, const QString &text) override
    {
        messages.push_back({icon, title, text});
        log.append(QStringLiteral("message"));
    }

    bool locked(int gap) const { return looks.at(std::size_t(gap)).locked; }
    // The three frames, left to right.
    std::array<int, 3> strip() const { return frames; }

    QStringList texts;
    std::vector<rivek::GapLook> looks;
    QMap<int, QString> fixedTexts;
    // Reading a control that was never set with [] adds it as false.
    QMap<Control, bool> enabled;
    QMap<Control, bool> defaults;
    QString start = QStringLiteral("&Start");
    QString caption;
    std::array<int, 3> frames{};
    int frameWrites = 0;
    // No gap has had the focus yet.
    int focused = -1;
    int beeps = 0;
    // One sequence for focus moves, beeps and messages, so a test can check their order: Solution
    // on gap 1 leaves "message", then "focus 1". The contents of a message are in messages.
    QStringList log;
    std::vector<Message> messages;
};

// A story window of exercise 3 or 4 as it stands after its load and first showing.
struct StoryWindow
{
    explicit StoryWindow(int exercise)
        : story(exercise == 3 ? std::unique_ptr<rivek::Story>(std::make_unique<rivek::DayOutStory>())
                              : std::make_unique<rivek::CommuteStory>()),
          view(story->data()), flow(view, *story)
    {
        flow.load();
        flow.shown();
    }

    const rivek::StoryData &data() const { return story->data(); }
    int gapCount() const { return int(data().gaps.size()); }
    QString form(int gap, int subject) const
    {
        return data().gaps[std::size_t(gap)].forms[std::size_t(subject)].toString();
    }
    // For exercise 3 only: the cast is unchecked, and on a CommuteStory it is undefined behaviour.
    rivek::PictureStrip &strip() { return static_cast<rivek::DayOutStory &>(*story).strip(); }

    // What the learner does: click into a gap, type, press Enter.
    void answer(int gap, const QString &typed)
    {
        // Set directly, so the click leaves no "focus" entry in the log. The flow must hear of the
        // gap before next(), which checks the gap it holds as current. With subject 1, answer(3,
        // "beülnek") beeps and answer(3, "beülünk") locks gap 3.
        view.focused = gap;
        flow.gapFocused(gap);
        view.texts[gap] = typed;
        flow.next();
    }

    // Members are built in this order: view needs the story's data, and flow needs both.
    std::unique_ptr<rivek::Story> story;
    FakeGapView view;
    rivek::GapFill flow;
};
