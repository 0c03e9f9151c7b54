/*
 * Both edit classes share one test: a paste is offered and accepted only when the data exists, has
 * text, and that text is not empty. The text then goes in as plain text at the cursor.
 */
#include "platform/PasteSafeText.h"

#include <QMimeData>
#include <QTextCursor>

namespace {

bool hasText(const QMimeData *source)
{
    return source && source->hasText() && !source->text().isEmpty();
}

} // namespace

PasteSafeTextEdit::PasteSafeTextEdit(QWidget *parent) : QTextEdit(parent)
{
    setAcceptRichText(false);
}

bool PasteSafeTextEdit::canInsertFromMimeData(const QMimeData *source) const
{
    return hasText(source);
}

void PasteSafeTextEdit::insertFromMimeData(const QMimeData *source)
{
    // A read-only box ignores the paste even when the data has text.
    if (!hasText(source) || isReadOnly())
        return;
    textCursor().insertText(source->text());
    ensureCursorVisible();
}

QMimeData *PasteSafeTextEdit::createMimeDataFromSelection() const
{
    // The hook runs before Qt builds the data, so the copy sees the text the hook leaves.
    if (BeforeCopy)
        BeforeCopy();
    return QTextEdit::createMimeDataFromSelection();
}

PasteSafePlainTextEdit::PasteSafePlainTextEdit(QWidget *parent) : QPlainTextEdit(parent) {}

bool PasteSafePlainTextEdit::canInsertFromMimeData(const QMimeData *source) const
{
    return hasText(source);
}

void PasteSafePlainTextEdit::insertFromMimeData(const QMimeData *source)
{
    if (!hasText(source) || isReadOnly())
        return;
    textCursor().insertText(source->text());
    ensureCursorVisible();
}
