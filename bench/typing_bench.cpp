// How fast the typewriter writes into the solution box when the wait after
// each character is 0: insert, caret move and yield per character, with the
// box already holding 0, 5,000 and 20,000 characters; then one line typed
// without a break (a long list of terms), with the cost per character at
// points along it.
//
// Arguments: characters typed per case (3000), "undo" or "-" (undo off), the
// length of the long line (100000; 0 skips that case).

#include "PaintCounter.h"
#include "platform/Fonts.h"
#include "shared/EqTextControl.h"
#include "shared/General.h"
#include "shared/Typer.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextEdit>
#include <cstdio>

namespace {

// Lines like a worked solution's: a few dozen characters each.
QString solutionLine(int i)
{
    return QStringLiteral("P(y = %1) = C(20, %1) * 0.3^%1 * 0.7^%2 = 0.0%3")
        .arg(i % 21)
        .arg(20 - i % 21)
        .arg(i * 7919 % 10000);
}

void prefill(QTextEdit *box, int chars)
{
    box->clear();
    QTextCharFormat yellow;
    yellow.setForeground(QColor(255, 255, 0));
    QTextCursor c(box->document());
    int i = 0;
    while (box->document()->characterCount() - 1 < chars) {
        c.insertText(solutionLine(i++), yellow);
        c.insertBlock();
    }
    box->moveCursor(QTextCursor::End);
    QApplication::processEvents();
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Fonts::Install();
    General::TypingDelay = 0;

    QWidget window;
    window.resize(640, 440);
    auto *eq = new EqTextControl(&window);
    eq->setGeometry(344, 184, 265, 209);
    window.show();
    QApplication::processEvents();
    QTextEdit *box = eq->TextBox();
    // "undo" as second argument: measure with the box's undo stack on, to see
    // what keeping it off saves.
    if (argc > 2 && QByteArray(argv[2]) == "undo")
        box->setUndoRedoEnabled(true);
    Typer::TypingTarget = box;

    PaintCounter counter;
    box->viewport()->installEventFilter(&counter);

    const int typed = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 3000;
    std::printf("%10s %12s %12s %14s %10s\n", "in box", "typed", "chars/s", "ms per char",
                "repaints");
    for (int already : {0, 5000, 20000}) {
        prefill(box, already);
        Typer::StopTyping = false;
        counter.paints = 0;
        int count = 0;
        QElapsedTimer clock;
        clock.start();
        for (int i = 0; count < typed; ++i) {
            QString line = solutionLine(i);
            count += line.size() + 2;
            Typer::TypeText(line, true);
        }
        const double seconds = clock.nsecsElapsed() / 1e9;
        std::printf("%10d %12d %12.0f %14.4f %10d\n", already, count, count / seconds,
                    seconds * 1000.0 / count, counter.paints);
    }

    // One line, typed in pieces of a thousand characters so that the cost can
    // be read along it: each figure is the mean over the thousand characters
    // that end at that point.
    const int lineLength = argc > 3 ? QString::fromLocal8Bit(argv[3]).toInt() : 100000;
    if (lineLength > 0) {
        box->clear();
        QApplication::processEvents();
        Typer::StopTyping = false;
        counter.paints = 0;
        std::printf("\none line of %d characters\n%10s %14s %10s\n", lineLength, "into line",
                    "ms per char", "repaints");
        QString terms;
        for (int y = 0; terms.size() < lineLength; ++y)
            terms += QStringLiteral("P(y = %1) + ").arg(y);
        const int piece = 1000;
        QElapsedTimer total;
        total.start();
        for (int done = 0; done < lineLength; done += piece) {
            QString text = terms.mid(done, qMin(piece, lineLength - done));
            const int n = text.size();
            const int paintsBefore = counter.paints;
            QElapsedTimer clock;
            clock.start();
            Typer::TypeText(text, false);
            const double ms = clock.nsecsElapsed() / 1e6;
            const int at = done + n;
            if (at == 1000 || at == 10000 || at == 32000 || at % 20000 == 0 || at == lineLength)
                std::printf("%10d %14.4f %10d\n", at, ms / n, counter.paints - paintsBefore);
            std::fflush(stdout);
        }
        std::printf("whole line: %.1f s, %d repaints; the box holds %d lines of text\n",
                    total.nsecsElapsed() / 1e9, counter.paints, box->document()->lineCount());
    }
    Typer::StopTyping = true;
    return 0;
}
