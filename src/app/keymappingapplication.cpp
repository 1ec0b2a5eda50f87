// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#include "app/keymappingapplication.h"

#include "controls/answerbox.h"
#include "shared/keymap.h"

#include <QKeyEvent>
#include <QWidget>
#include <QWindow>
#include <array>

namespace rivek {

namespace {

// The key is changed in place, not sent again as a new event: only the
// window system's own events are spontaneous, and Qt's accessibility bridge
// passes on spontaneous keys alone. A key event keeps what it carries to
// itself; a pointer to one of its members, taken through a class of our
// own, reaches it in any key event.
struct KeyEventParts : QKeyEvent
{
    static constexpr QString QKeyEvent::*text = &KeyEventParts::m_text;
    static constexpr int QKeyEvent::*key = &KeyEventParts::m_key;
    static constexpr quint32 QKeyEvent::*symbol = &KeyEventParts::m_virtualKey;
};

// The X key symbol of a letter: its code up to U+00FF, the Latin-2 symbols
// for the double acute ones.
quint32 keySymbol(QChar letter)
{
    struct Latin2
    {
        char16_t letter;
        quint32 symbol;
    };
    static constexpr std::array<Latin2, 4> doubleAcute{{
        {u'Ő', 0x1d5},
        {u'ő', 0x1f5},
        {u'Ű', 0x1db},
        {u'ű', 0x1fb},
    }};
    if (letter.unicode() <= 0xff)
        return letter.unicode();
    for (const Latin2 &known : doubleAcute) {
        if (known.letter == letter.unicode())
            return known.symbol;
    }
    return 0x01000000 | letter.unicode();
}

// The box a key event is for: the box itself, or the focused box of the
// window the event first goes to.
ui::AnswerBox *typingBox(QObject *receiver)
{
    if (auto *box = qobject_cast<ui::AnswerBox *>(receiver))
        return box;
    auto *window = qobject_cast<QWindow *>(receiver);
    QWidget *focus = QApplication::focusWidget();
    if (!window || !focus || focus->window()->windowHandle() != window)
        return nullptr;
    return qobject_cast<ui::AnswerBox *>(focus);
}

void giveKeyItsLetter(QObject *receiver, QEvent *event)
{
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
        return;
    auto *key = static_cast<QKeyEvent *>(event);
    // With Ctrl, Alt or Meta a key is a command or an access key, which types
    // no letter. The keypad's keys type what they show: its plus and minus
    // are a screen reader's Say All and flat review, which must reach it as
    // they are.
    if (key->text().size() != 1 || (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier |
                                                        Qt::MetaModifier | Qt::KeypadModifier)))
        return;
    const ui::AnswerBox *box = typingBox(receiver);
    if (!box || !box->isKeyMapped() || box->isReadOnly() || !box->isEnabled())
        return;
    char16_t code = key->text().at(0).unicode();
    mapTypedKey(code);
    if (code == key->text().at(0).unicode())
        return;
    const QChar letter(code);
    key->*KeyEventParts::text = QString(letter);
    // Qt's key code of a letter is its capital.
    key->*KeyEventParts::key = letter.toUpper().unicode();
#ifndef Q_OS_WIN
    // The key symbol on X11 and Wayland alike; on Windows this is the key's
    // own virtual key code, which stays.
    key->*KeyEventParts::symbol = keySymbol(letter);
#endif
}

} // namespace

KeyMappingApplication::KeyMappingApplication(int &argc, char **argv) : QApplication(argc, argv) {}

bool KeyMappingApplication::notify(QObject *receiver, QEvent *event)
{
    giveKeyItsLetter(receiver, event);
    return QApplication::notify(receiver, event);
}

} // namespace rivek
