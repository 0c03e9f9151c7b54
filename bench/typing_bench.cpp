// How fast the typewriter writes into the solution box when the wait after
// each character is 0: insert, caret move and yield per character, with the
// box already holding 0, 5,000 and 20,000 characters; then one line typed
// without a break (a long list of terms, as a cumulative probability types
// it), with the cost per character at points along it.
//
// Arguments: characters typed per case (3000), "undo" or "-" (undo off), the
// length of the long line (100000; 0 skips that case).

#include "PaintCounter.h"
#include "platform/Events.h"
#include "platform/Fonts.h"
#include "shared/EqTextControl.h"
#include "shared/General.h"
#include "shared/Typer.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextEdit>
#include <QTextLayout>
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

    // One line typed in one go, as a solution types it. The yield after each
    // character reads the clock: each figure is the mean over the thousand
    // characters that end at that point.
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
        terms.truncate(lineLength);
        QElapsedTimer total;
        total.start();
        int typed = 0;
        qint64 windowStart = 0;
        int paintsBefore = 0;
        qint64 lastCharacter = 0;
        Events::SetYieldHook([&]() {
            ++typed;
            lastCharacter = total.nsecsElapsed();
            if (typed % 1000 != 0)
                return;
            const qint64 now = total.nsecsElapsed();
            if (typed == 1000 || typed == 10000 || typed == 32000 || typed % 20000 == 0 ||
                typed == lineLength) {
                std::printf("%10d %14.4f %10d\n", typed, (now - windowStart) / 1e6 / 1000,
                            counter.paints - paintsBefore);
                std::fflush(stdout);
            }
            windowStart = total.nsecsElapsed();
            paintsBefore = counter.paints;
        });
        Typer::TypeText(terms, false);
        const double endOfLine = (total.nsecsElapsed() - lastCharacter) / 1e6;
        QApplication::processEvents();
        Events::SetYieldHook(nullptr);
        int lines = 0;
        for (QTextBlock b = box->document()->begin(); b.isValid(); b = b.next())
            lines += b.layout() ? b.layout()->lineCount() : 0;
        std::printf("whole line: %.1f s, %d repaints; after the last character %.1f ms; the "
                    "box shows it in %d lines\n",
                    total.nsecsElapsed() / 1e9, counter.paints, endOfLine, lines);
    }
    Typer::StopTyping = true;
    return 0;
}
