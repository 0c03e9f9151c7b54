#pragma once

#include <QString>

class QTextEdit;

// The typewriter that writes worked solutions one character at a time.
namespace Typer {

// The STOP signal: False while a request may type, True otherwise.
extern bool StopTyping;
// The solution box of the request that is running.
extern QTextEdit *TypingTarget;

// Types text (and a line break when newLine) into TypingTarget in yellow,
// waiting TypingDelay ms after each character, then empties text. Throws
// RuntimeError(Stopped) before a character when StopTyping is set, leaving
// text as it was.
void TypeText(QString &text, bool newLine);

} // namespace Typer
