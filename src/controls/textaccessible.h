// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#pragma once

#include <QString>

class QAccessibleInterface;
class QObject;
class QWidget;

namespace rivek::ui {

// The language of the program's own texts without a translation.
inline constexpr char programLanguage[] = "en";

// The text of every one-line and multi-line text box as a screen reader
// reads it: the whole text in one attribute run that carries its language,
// so the reader neither drops the end of the text nor speaks Hungarian with
// the English voice. A factory for QAccessible::installFactory.
QAccessibleInterface *accessibleTextBox(const QString &className, QObject *object);

// A screen reader's paste at the offset of a box's text, told before Qt's
// own handling of it reads the clipboard: the text is asked for without
// waiting and goes in when it comes, and what Qt's handling reads is dropped.
// Any other object is left to Qt.
void pasteForReader(QAccessibleInterface *box, int offset);

// The box's text is Hungarian: read in the Hungarian voice. Any other box
// is read in the language of the interface.
void markHungarian(QWidget *box);

// Knows the language the interface's texts are shown in: the
// translations, and every window of the program, which has it from them.
class InterfaceLanguage
{
public:
    virtual ~InterfaceLanguage() = default;
    // "de"; empty for the program's own texts, untranslated.
    virtual QString interfaceLanguage() const = 0;
};

// The part of a text a screen reader asks for; an end of -1 is the end of
// the text, as screen readers ask for it.
QString textRange(const QString &all, int startOffset, int endOffset);

// The language a screen reader is told for the box's text ("hu", "en"):
// Hungarian where the box is marked so, else the interface's language as
// the box's window knows it.
QString textLanguage(const QWidget *box);

} // namespace rivek::ui
