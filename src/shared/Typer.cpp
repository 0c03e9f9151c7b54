#include "Typer.h"

#include "General.h"
#include "platform/Events.h"
#include "platform/RuntimeError.h"

#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextEdit>
#include <QTextLayout>

namespace Typer {
namespace {

// A paragraph is laid out whole again after every character typed into it.
// By default its layout then throws its shaped text away, and drawing the
// paragraph and placing the caret work the whole paragraph out twice more.
// Kept for the paragraph being typed, that leaves one pass per character;
// the paragraph left behind drops them at its next layout.
void keepShapes(const QTextCursor &cursor, bool keep)
{
    if (QTextLayout *layout = cursor.block().layout())
        layout->setCacheEnabled(keep);
}

} // namespace

bool StopTyping = false;
QTextEdit *TypingTarget = nullptr;

void TypeText(QString &text, bool newLine)
{
    if (!TypingTarget)
        throw RuntimeError(91);
    QTextCharFormat yellow;
    yellow.setForeground(QColor(255, 255, 0));

    QString line = text;
    if (newLine)
        line += QStringLiteral("\r\n");
    const int n = line.size();
    for (int i = 0; i < n; ++i) {
        if (StopTyping)
            throw RuntimeError(RuntimeError::Stopped);
        QTextEdit *box = TypingTarget;
        if (!box)
            throw RuntimeError(91);
        const QChar ch = line.at(i);
        QTextCursor cursor = box->textCursor();
        if (ch == QLatin1Char('\r')) {
            // CR LF is one line break in the box; each half still costs its wait.
            keepShapes(cursor, false);
            cursor.insertBlock();
            box->setTextCursor(cursor);
        } else if (ch == QLatin1Char('\n')) {
            if (i == 0 || line.at(i - 1) != QLatin1Char('\r')) {
                keepShapes(cursor, false);
                cursor.insertBlock();
                box->setTextCursor(cursor);
            }
        } else {
            keepShapes(cursor, true);
            cursor.insertText(QString(ch), yellow);
            cursor.movePosition(QTextCursor::End);
            box->setTextCursor(cursor);
        }
        Events::DoEvents();
        Events::Wait(General::TypingDelay);
    }
    // Only a line typed to its end is taken from the caller.
    text.clear();
}

} // namespace Typer
