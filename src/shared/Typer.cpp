#include "Typer.h"

#include "General.h"
#include "platform/Events.h"
#include "platform/RuntimeError.h"

#include <QPointer>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>

namespace Typer {
namespace {

// A paragraph is laid out whole again after every character typed into it,
// so typing a long one costs more with every character. While the typewriter
// types, the finished display lines of a long paragraph are split off into
// paragraphs of their own, marked as continuing the one before. Line
// breaking is greedy (text typed later never moves an earlier line's break),
// so the pieces break exactly where the whole paragraph did and the box looks
// the same, while a character lays out only the last few lines. The pieces
// are joined back into one paragraph when the typewriter leaves the line,
// and before anyone reads the box's text.
constexpr int ContinuedParagraph = QTextFormat::UserProperty + 0x7e1;
// Lines the last piece may reach before its finished lines are split off.
constexpr int LinesPerPiece = 12;

QPointer<QTextDocument> splitDocument;
// At the start of the last piece split off.
QTextCursor lastPiece;

void joinPieces()
{
    if (splitDocument) {
        // One edit, so that the paragraph is laid out once, not once a piece.
        QTextCursor join(splitDocument);
        join.beginEditBlock();
        QTextBlock piece = lastPiece.block();
        while (piece.isValid() && piece.blockFormat().hasProperty(ContinuedParagraph)) {
            const QTextBlock previous = piece.previous();
            join.setPosition(piece.position());
            join.deletePreviousChar();
            piece = previous;
        }
        join.endEditBlock();
    }
    splitDocument = nullptr;
    lastPiece = QTextCursor();
}

// After a character typed at the end of the document.
void splitFinishedLines(const QTextCursor &end)
{
    const QTextBlock block = end.block();
    QTextLayout *layout = block.layout();
    if (!layout || layout->lineCount() < LinesPerPiece)
        return;
    // A box that can undo would offer the pieces and their joining as steps.
    if (end.document()->isUndoRedoEnabled())
        return;
    // The last line of a justified paragraph is not stretched, so a piece
    // would show its last line differently.
    QTextBlockFormat format = block.blockFormat();
    if (format.alignment() & Qt::AlignJustify)
        return;
    QTextDocument *document = end.document();
    if (splitDocument && splitDocument != document)
        joinPieces();
    // Pieces start only where a word starts: a word broken across lines is
    // shaped as one, and its parts shaped apart could be placed differently.
    const QString text = block.text();
    int splitAt = 0;
    for (int k = layout->lineCount() - 1; k > 0 && splitAt == 0; --k) {
        const int start = layout->lineAt(k).textStart();
        if (start > 0 && text.at(start - 1).isSpace())
            splitAt = start;
    }
    if (splitAt == 0)
        return;
    QTextCursor split(document);
    split.setPosition(block.position() + splitAt);
    format.setProperty(ContinuedParagraph, true);
    split.insertBlock(format);
    splitDocument = document;
    lastPiece = QTextCursor(split.block());
}

// The paragraph being typed keeps its shaped text between layouts; by
// default a layout throws it away, and drawing the paragraph and placing the
// caret then work it out again. The paragraph left behind drops it at its
// next layout.
void keepShapes(const QTextCursor &cursor, bool keep)
{
    if (QTextLayout *layout = cursor.block().layout())
        layout->setCacheEnabled(keep);
}

// Joins the pieces however the typing ends, a STOP included.
struct PiecesJoiner
{
    PiecesJoiner() = default;
    PiecesJoiner(const PiecesJoiner &) = delete;
    PiecesJoiner &operator=(const PiecesJoiner &) = delete;
    ~PiecesJoiner() { joinPieces(); }
};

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
    const PiecesJoiner joiner;
    const int n = line.size();
    for (int i = 0; i < n; ++i) {
        if (StopTyping)
            throw RuntimeError(RuntimeError::Stopped);
        QTextEdit *box = TypingTarget;
        if (!box)
            throw RuntimeError(91);
        const QChar ch = line.at(i);
        QTextCursor cursor = box->textCursor();
        const bool atEnd = cursor.atEnd() && box->document() == splitDocument;
        if (splitDocument && (!atEnd || ch == QLatin1Char('\r') || ch == QLatin1Char('\n'))) {
            // A line break, or a character put in where the user clicked,
            // needs the paragraph whole.
            joinPieces();
            cursor = box->textCursor();
        }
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
            const bool typedAtEnd = cursor.atEnd();
            keepShapes(cursor, true);
            cursor.insertText(QString(ch), yellow);
            cursor.movePosition(QTextCursor::End);
            if (typedAtEnd)
                splitFinishedLines(cursor);
            box->setTextCursor(cursor);
        }
        Events::DoEvents();
        Events::Wait(General::TypingDelay);
    }
    // Only a line typed to its end is taken from the caller.
    text.clear();
}

void JoinLines()
{
    joinPieces();
}

} // namespace Typer
