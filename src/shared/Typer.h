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

// Puts a long line that is being typed back into one paragraph, so that its
// text reads as the box shows it; typing goes on as before. For whatever
// reads the solution box's text while a request may be typing.
void JoinLines();

} // namespace Typer
