// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#pragma once

#include "shared/random.h"
#include "verbdrill/drillview.h"

#include <QMap>
#include <QStringList>
#include <vector>

// Stands in for the verb drill window: keeps the state a window would show
// and records every beep and message in order.
class FakeDrillView : public rivek::DrillView
{
public:
    using Ctl = rivek::DrillControl;

    struct Message
    {
        rivek::MessageIcon icon;
        QString title;
        QString text;
    };

    FakeDrillView()
    {
        // The window as it is built, before the load.
        texts[Ctl::Start] = QStringLiteral("&Start");
        for (Ctl c : {Ctl::Next, Ctl::Solution})
            enabled[c] = false;
        for (Ctl c : {Ctl::Picture, Ctl::DrawCount})
            visible[c] = false;
        defaults[Ctl::Next] = true;
    }

    void setText(Ctl ctl, const QString &text) override { texts[ctl] = text; }
    QString text(Ctl ctl) const override { return texts.value(ctl); }
    void appendText(Ctl ctl, const QString &text) override
    {
        texts[ctl] += text;
        appended.append(text);
    }
    void setVisible(Ctl ctl, bool v) override { visible[ctl] = v; }
    bool isVisible(Ctl ctl) const override { return visible.value(ctl, true); }
    void setEnabled(Ctl ctl, bool e) override { enabled[ctl] = e; }
    bool isEnabled(Ctl ctl) const { return enabled.value(ctl, true); }
    void setDefault(Ctl ctl, bool d) override { defaults[ctl] = d; }
    void setPicture(int icon) override { picture = icon; }
    void setPictureBorder(bool b) override { border = b; }
    void focus(Ctl ctl) override { focused = ctl; }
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

    // What the learner does: type into the answer box.
    void type(const QString &answer) { texts[Ctl::Answer] = answer; }

    QMap<Ctl, QString> texts;
    QMap<Ctl, bool> visible;
    QMap<Ctl, bool> enabled;
    QMap<Ctl, bool> defaults;
    QStringList appended;
    QStringList log;
    std::vector<Message> messages;
    int picture = 0;
    bool border = false;
    Ctl focused = Ctl::Start;
    int beeps = 0;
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
inline double pick(int value, int low, int high) { return (value - low + 0.5) / (high - low + 1); }
