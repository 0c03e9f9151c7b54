#include "Typer.h"

#include "General.h"
#include "platform/Events.h"
#include "platform/RuntimeError.h"

#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextEdit>

namespace Typer {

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
            cursor.insertBlock();
            box->setTextCursor(cursor);
        } else if (ch == QLatin1Char('\n')) {
            if (i == 0 || line.at(i - 1) != QLatin1Char('\r')) {
                cursor.insertBlock();
                box->setTextCursor(cursor);
            }
        } else {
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
