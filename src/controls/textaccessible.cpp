// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Rivek! developers
#include "controls/textaccessible.h"

#include "controls/modality.h"
#include "controls/pastedtext.h"
#include "controls/textboundaries.h"
#include "controls/textbox.h"
#include "platform/selectiontext.h"

#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QLineEdit>
#include <QLocale>
#include <QPointer>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QTextLayout>
#include <algorithm>
#include <memory>
#include <vector>

namespace rivek::ui {

namespace {

// What both kinds of box share: the role, the states, the value and the
// attribute run. The kinds say how their text, caret and selection are had.
class TextBoxInterface : public QAccessibleWidget,
                         public QAccessibleTextInterface,
                         public QAccessibleEditableTextInterface
{
public:
    explicit TextBoxInterface(QWidget *box) : QAccessibleWidget(box, QAccessible::EditableText) {}

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        if (type == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.selectableText = true;
        s.readOnly = isReadOnly();
        s.editable = !isReadOnly();
        return s;
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return wholeText();
        return QAccessibleWidget::text(t);
    }

    QString text(int startOffset, int endOffset) const override
    {
        return textRange(wholeText(), startOffset, endOffset);
    }

    int characterCount() const override { return int(wholeText().size()); }

    // Words, sentences and lines from our own boundaries: Qt's own walk never
    // ends for a word at either end of the text, nor a sentence at its end.
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int *startOffset,
                             int *endOffset) const override
    {
        return answer(TextItemSide::Before, offset, boundary, startOffset, endOffset);
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int *startOffset,
                         int *endOffset) const override
    {
        return answer(TextItemSide::At, offset, boundary, startOffset, endOffset);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int *startOffset,
                            int *endOffset) const override
    {
        return answer(TextItemSide::After, offset, boundary, startOffset, endOffset);
    }

    // One run for the whole text: from 0 to its end, also asked at the end
    // itself, where a reader asks for the attributes of what it types next.
    QString attributes(int offset, int *startOffset, int *endOffset) const override
    {
        const int length = characterCount();
        if (offset < 0 || offset > length) {
            *startOffset = *endOffset = -1;
            return {};
        }
        *startOffset = 0;
        *endOffset = length;
        return QStringLiteral("language:%1;").arg(textLanguage(widget()));
    }

    void selection(int selectionIndex, int *startOffset, int *endOffset) const override
    {
        const auto [start, end] = selected();
        if (selectionIndex != 0 || start == end) {
            *startOffset = *endOffset = 0;
            return;
        }
        *startOffset = start;
        *endOffset = end;
    }
    int selectionCount() const override
    {
        const auto [start, end] = selected();
        return start == end ? 0 : 1;
    }
    // A box has one selection at most: adding one replaces it.
    void addSelection(int startOffset, int endOffset) override { select(startOffset, endOffset); }
    void removeSelection(int selectionIndex) override
    {
        if (selectionIndex == 0)
            setCursorPosition(cursorPosition());
    }
    void setSelection(int selectionIndex, int startOffset, int endOffset) override
    {
        if (selectionIndex == 0)
            select(startOffset, endOffset);
    }

    void scrollToSubstring(int startIndex, int) override { setCursorPosition(startIndex); }

    // The focus, too, only where a click could give it.
    void doAction(const QString &action) override
    {
        if (takesScreenReaderAction(widget()))
            QAccessibleWidget::doAction(action);
    }

    // A box the learner cannot type in takes no text from a reader either,
    // nor does a hidden one or one below a modal box, which Qt keeps the
    // keys from.
    void deleteText(int startOffset, int endOffset) override
    {
        replaceText(startOffset, endOffset, QString());
    }
    void insertText(int offset, const QString &text) override
    {
        // What Qt's own handling of a reader's paste read: the paste is
        // already asked for, without waiting (see pasteForReader).
        if (m_qtPastesDue > 0) {
            if (--m_qtPastesDue == 0)
                m_qtWaitCut.reset();
            return;
        }
        replaceText(offset, offset, text);
    }
    void replaceText(int startOffset, int endOffset, const QString &text) override
    {
        const int length = characterCount();
        if (isReadOnly() || !takesScreenReaderAction(widget()) || startOffset < 0 ||
            startOffset > endOffset || endOffset > length)
            return;
        replace(startOffset, endOffset, text);
    }

    // A reader's paste, seen before Qt's own handling of it, which reads the
    // clipboard while the window waits and then inserts what it read here.
    void pasteForReader(int offset)
    {
        ++m_qtPastesDue;
        if (!m_qtWaitCut)
            m_qtWaitCut = std::make_unique<QtClipboardWaitCut>();
        QPointer<QWidget> box = widget();
        pasteInto(box, QClipboard::Clipboard, [box, offset](const QString &text) {
            auto *own =
                dynamic_cast<TextBoxInterface *>(QAccessible::queryAccessibleInterface(box));
            if (own && !text.isEmpty())
                own->replaceText(offset, offset, text);
        });
    }

protected:
    virtual QString wholeText() const = 0;
    // Where the box wraps its text into lines, 0 first; empty for one line.
    virtual std::vector<int> lineStarts() const { return {}; }
    virtual bool isReadOnly() const = 0;
    virtual std::pair<int, int> selected() const = 0;
    virtual void select(int startOffset, int endOffset) = 0;
    virtual void replace(int startOffset, int endOffset, const QString &text) = 0;

    int clamped(int offset) const { return std::clamp(offset, 0, characterCount()); }

private:
    int m_qtPastesDue = 0;
    std::unique_ptr<QtClipboardWaitCut> m_qtWaitCut;
    QString answer(TextItemSide side, int offset, QAccessible::TextBoundaryType boundary,
                   int *startOffset, int *endOffset) const
    {
        return answerTextItem(
            wholeText(), cursorPosition(), boundary, side, offset, startOffset, endOffset,
            boundary == QAccessible::LineBoundary ? lineStarts() : std::vector<int>{});
    }
};

class LineEditInterface : public TextBoxInterface
{
public:
    explicit LineEditInterface(QLineEdit *box) : TextBoxInterface(box) {}

    QAccessible::State state() const override
    {
        QAccessible::State s = TextBoxInterface::state();
        s.passwordEdit = box()->echoMode() != QLineEdit::Normal;
        return s;
    }

    int cursorPosition() const override { return box()->cursorPosition(); }
    void setCursorPosition(int position) override { box()->setCursorPosition(clamped(position)); }

    // From the caret's place and the widths of the letters up to the offset:
    // the box lays its text out in one line in its own font. The caret's
    // rectangle is wider than its line, centred on it.
    QRect characterRect(int offset) const override
    {
        const QString all = wholeText();
        if (offset < 0 || offset >= all.size())
            return {};
        const QRect caret = box()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        const QFontMetrics metrics(box()->font());
        const int caretAt = box()->cursorPosition();
        const int caretX = (caret.left() + caret.right() + 1) / 2;
        const int x = caretX + metrics.horizontalAdvance(all.left(offset)) -
                      metrics.horizontalAdvance(all.left(caretAt));
        const QRect local(x, caret.y(), metrics.horizontalAdvance(all.at(offset)), caret.height());
        return QRect(box()->mapToGlobal(local.topLeft()), local.size());
    }
    int offsetAtPoint(const QPoint &point) const override
    {
        const QPoint local = box()->mapFromGlobal(point);
        if (!box()->rect().contains(local))
            return -1;
        return box()->cursorPositionAt(local);
    }

protected:
    QString wholeText() const override { return box()->displayText(); }
    bool isReadOnly() const override { return box()->isReadOnly(); }
    std::pair<int, int> selected() const override
    {
        if (!box()->hasSelectedText())
            return {0, 0};
        return {box()->selectionStart(), box()->selectionEnd()};
    }
    void select(int startOffset, int endOffset) override
    {
        const int start = clamped(startOffset);
        box()->setSelection(start, clamped(endOffset) - start);
    }
    void replace(int startOffset, int endOffset, const QString &text) override
    {
        if (startOffset == endOffset)
            box()->setCursorPosition(startOffset);
        else
            box()->setSelection(startOffset, endOffset - startOffset);
        box()->insert(text);
    }

private:
    QLineEdit *box() const { return static_cast<QLineEdit *>(widget()); }
};

class TextEditInterface : public TextBoxInterface
{
public:
    explicit TextEditInterface(QTextEdit *box) : TextBoxInterface(box) {}

    QAccessible::State state() const override
    {
        QAccessible::State s = TextBoxInterface::state();
        s.multiLine = true;
        return s;
    }

    int cursorPosition() const override { return box()->textCursor().position(); }
    void setCursorPosition(int position) override
    {
        QTextCursor cursor = box()->textCursor();
        cursor.setPosition(clamped(position));
        box()->setTextCursor(cursor);
    }

    QRect characterRect(int offset) const override
    {
        if (offset < 0 || offset >= characterCount())
            return {};
        QTextCursor cursor(box()->document());
        cursor.setPosition(offset);
        const QRect at = box()->cursorRect(cursor);
        const QTextBlock block = cursor.block();
        const QString letter = block.text().mid(offset - block.position(), 1);
        const QRect local(at.x(), at.y(), QFontMetrics(box()->font()).horizontalAdvance(letter),
                          at.height());
        return QRect(box()->viewport()->mapToGlobal(local.topLeft()), local.size());
    }
    int offsetAtPoint(const QPoint &point) const override
    {
        const QPoint local = box()->viewport()->mapFromGlobal(point);
        if (!box()->viewport()->rect().contains(local))
            return -1;
        return box()->cursorForPosition(local).position();
    }

protected:
    // Document positions count a paragraph's end as one character, as the
    // line break of the plain text does.
    QString wholeText() const override { return box()->toPlainText(); }
    // The lines as the box shows them, wrapped at its width; a paragraph
    // not laid out yet is one line.
    std::vector<int> lineStarts() const override
    {
        std::vector<int> starts;
        for (QTextBlock block = box()->document()->begin(); block.isValid(); block = block.next()) {
            const QTextLayout *layout = block.layout();
            const int lines = layout ? layout->lineCount() : 0;
            starts.push_back(block.position());
            for (int i = 1; i < lines; ++i)
                starts.push_back(block.position() + layout->lineAt(i).textStart());
        }
        return starts;
    }
    bool isReadOnly() const override { return box()->isReadOnly(); }
    std::pair<int, int> selected() const override
    {
        const QTextCursor cursor = box()->textCursor();
        return {cursor.selectionStart(), cursor.selectionEnd()};
    }
    void select(int startOffset, int endOffset) override
    {
        QTextCursor cursor = box()->textCursor();
        cursor.setPosition(clamped(startOffset));
        cursor.setPosition(clamped(endOffset), QTextCursor::KeepAnchor);
        box()->setTextCursor(cursor);
    }
    // Into a text box, no more than the learner could type there.
    void replace(int startOffset, int endOffset, const QString &text) override
    {
        QString added = text;
        if (qobject_cast<const TextBox *>(box())) {
            const int room = TextBox::maximumTyped - characterCount() + (endOffset - startOffset);
            added.truncate(std::max(0, room));
        }
        QTextCursor cursor = box()->textCursor();
        cursor.setPosition(startOffset);
        cursor.setPosition(endOffset, QTextCursor::KeepAnchor);
        cursor.insertText(added);
        box()->setTextCursor(cursor);
    }

private:
    QTextEdit *box() const { return static_cast<QTextEdit *>(widget()); }
};

} // namespace

QAccessibleInterface *accessibleTextBox(const QString &className, QObject *object)
{
    // Asked once for each class up the hierarchy: answer for the object's own.
    if (className != QLatin1String(object->metaObject()->className()))
        return nullptr;
    if (auto *line = qobject_cast<QLineEdit *>(object))
        return new LineEditInterface(line);
    if (auto *edit = qobject_cast<QTextEdit *>(object))
        return new TextEditInterface(edit);
    return nullptr;
}

void pasteForReader(QAccessibleInterface *box, int offset)
{
    if (auto *own = dynamic_cast<TextBoxInterface *>(box))
        own->pasteForReader(offset);
}

QString textRange(const QString &all, int startOffset, int endOffset)
{
    const int start = std::clamp(startOffset, 0, int(all.size()));
    const int end =
        endOffset == -1 ? int(all.size()) : std::clamp(endOffset, start, int(all.size()));
    return all.mid(start, end - start);
}

void markHungarian(QWidget *box)
{
    box->setLocale(QLocale(QLocale::Hungarian, QLocale::Hungary));
}

QString textLanguage(const QWidget *box)
{
    // A locale the box inherits is the system's, not its text's.
    if (box->testAttribute(Qt::WA_SetLocale))
        return QLocale::languageToCode(box->locale().language());
    const auto *window = dynamic_cast<const InterfaceLanguage *>(box->window());
    const QString shown = window ? window->interfaceLanguage() : QString();
    return shown.isEmpty() ? QString::fromLatin1(programLanguage) : shown;
}

} // namespace rivek::ui
