/*
 * Tests Typer::TypeText, which types a string one character at a time into Typer::TypingTarget and
 * yields through Events after each character. init makes a PasteSafeTextEdit wired as the solution
 * box: its BeforeCopy joins lines, and it is set as the target. The yield hook counts yields and
 * runs onYield, so a test can stop typing, click, read or copy at a chosen character. The tests
 * cover the yield counts, the yellow colour, emptying of the variable on success and keeping it on
 * a stop, caret clicks, and long lines. A long line is held as several paragraphs while it is
 * typed but must look and end as one.
 */
#include "TestRegistry.h"

#include "platform/Events.h"
#include "platform/FormTimer.h"
#include "platform/PasteSafeText.h"
#include "platform/RuntimeError.h"
#include "shared/General.h"
#include "shared/Typer.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <functional>
#include <memory>

namespace {

// A list of terms as a cumulative probability types it: one long line.
QString terms(int length)
{
    // Appends terms until the string is at least length long, then cuts it to exactly length. For
    // example, length 10 gives "P(y = 0) +" from the first 11-character term.
    QString s;
    for (int y = 0; s.size() < length; ++y)
        s += QStringLiteral("P(y = %1) + ").arg(y);
    s.truncate(length);
    return s;
}

} // namespace

class TyperTest : public QObject
{
    Q_OBJECT

    // The box on screen, at the solution box's size and without undo like
    // it, so that it lays out its text as it would there.
    void showBox()
    {
        // A zero cursor width keeps the caret out of the screenshots, and processEvents lets the
        // box lay out before typing starts.
        box->setUndoRedoEnabled(false);
        box->resize(249, 169);
        box->setCursorWidth(0);
        box->show();
        QCoreApplication::processEvents();
    }

    std::unique_ptr<QTextEdit> box;
    // Counts yields since the last reset; TypeText yields once after each character it types.
    int yields = 0;
    // Called from the yield hook after the count is raised, so it sees the number of the yield in
    // progress.
    std::function<void()> onYield;

private slots:
    void init()
    {
        // With no typing delay, each character costs only its yield.
        General::TypingDelay = 0;
        FormTimer::SetManualMode(true);
        // The solution box's own kind of box, wired as the solution box is.
        auto solutionBox = std::make_unique<PasteSafeTextEdit>();
        // Copying from the box first joins the lines that typing holds apart; the "copy" row of
        // longLineEnds relies on this.
        solutionBox->BeforeCopy = [] { Typer::JoinLines(); };
        box = std::move(solutionBox);
        Typer::TypingTarget = box.get();
        // A stop left over from an earlier test would otherwise raise before the first character.
        Typer::StopTyping = false;
        yields = 0;
        onYield = nullptr;
        Events::SetYieldHook([this]() {
            ++yields;
            if (onYield)
                onYield();
        });
    }

    void cleanup()
    {
        Events::SetYieldHook(nullptr);
        Typer::TypingTarget = nullptr;
        // StopTyping is left set so that any typing outside these tests stops at once.
        Typer::StopTyping = true;
        box.reset();
    }

    void emptyLineTypesOneBreakAtTheCostOfTwo()
    {
        QString text;
        Typer::TypeText(text, true);
        QCOMPARE(box->toPlainText(), QStringLiteral("\n"));
        QCOMPARE(box->document()->blockCount(), 2);
        QVERIFY(text.isEmpty());
        // Carriage return and line feed each take their turn.
        QCOMPARE(yields, 2);
    }

    void linesAreTypedInYellowAndTheVariableEmptied()
    {
        QString first = QStringLiteral("Mean = 4");
        QString second = QStringLiteral("DONE.");
        Typer::TypeText(first, true);
        Typer::TypeText(second, true);
        QCOMPARE(box->toPlainText(), QStringLiteral("Mean = 4\nDONE.\n"));
        QVERIFY(first.isEmpty());
        QVERIFY(second.isEmpty());
        // Each character yields once and each line break twice: 8 for "Mean = 4", 5 for "DONE."
        // and 2 per line end.
        QCOMPARE(yields, 8 + 2 + 5 + 2);
        QTextCursor c(box->document());
        // Position 3 lies inside "Mean", so the check reads the format that typing gave a
        // character.
        c.setPosition(3);
        QCOMPARE(c.charFormat().foreground().color(), QColor(255, 255, 0));
    }

    void stopAlreadySetRaisesBeforeTheFirstCharacter()
    {
        QString done = QStringLiteral("earlier");
        Typer::TypeText(done, true);
        Typer::StopTyping = true;
        QString text = QStringLiteral("not typed");
        try {
            Typer::TypeText(text, true);
            QFAIL("expected the STOP error");
        } catch (const RuntimeError &e) {
            // Error 101 is what a stop raises; the string keeps its text and the box keeps only
            // the earlier line.
            QCOMPARE(e.number(), 101);
        }
        QCOMPARE(text, QStringLiteral("not typed"));
        QCOMPARE(box->toPlainText(), QStringLiteral("earlier\n"));
    }

    void stopDuringALineKeepsWhatWasTyped()
    {
        onYield = [this]() {
            // The stop is set at the third yield, after 'c', so the check before 'd' raises with
            // "abc" in the box and the variable still whole.
            if (yields == 3)
                Typer::StopTyping = true;
        };
        QString text = QStringLiteral("abcdef");
        QVERIFY_THROWS_EXCEPTION(RuntimeError, Typer::TypeText(text, true));
        QCOMPARE(box->toPlainText(), QStringLiteral("abc"));
        QCOMPARE(text, QStringLiteral("abcdef"));
    }

    void clickIntoTheBoxMovesTheNextCharacter()
    {
        QString first = QStringLiteral("first line");
        Typer::TypeText(first, true);
        // After "AB" the user clicks before the first character.
        onYield = [this]() {
            // Only the character after the click goes in at the caret: 'C' lands at position 0,
            // and 'D' and the line break go back to the end.
            if (yields == 2) {
                QTextCursor c = box->textCursor();
                c.setPosition(0);
                box->setTextCursor(c);
            }
        };
        // The first line's yields are dropped, so the count 2 means after "AB".
        yields = 0;
        QString text = QStringLiteral("ABCD");
        Typer::TypeText(text, true);
        QCOMPARE(box->toPlainText(), QStringLiteral("Cfirst line\nABD\n"));
    }

    void lineBreaksAfterAClickStayAtTheCaret()
    {
        QString first = QStringLiteral("first");
        Typer::TypeText(first, true);
        QTextCursor c = box->textCursor();
        c.setPosition(2);
        box->setTextCursor(c);
        // The break goes in at the click, and the caret stays behind it
        // until the next other character sends it back to the end.
        QString empty;
        Typer::TypeText(empty, true);
        QString z = QStringLiteral("Z");
        Typer::TypeText(z, true);
        QString tail = QStringLiteral("T");
        Typer::TypeText(tail, false);
        // The break splits "first" into "fi" and "rst", and Z goes in just after it. Z's own break
        // and T then go to the end.
        QCOMPARE(box->toPlainText(), QStringLiteral("fi\nZrst\n\nT"));
    }

    // A long line shows, character by character, exactly what the same text
    // typed into the box in one piece shows, and ends as one paragraph.
    void longLineLooksAsOnePieceWhileTyped()
    {
        showBox();
        // 3000 characters and no line break, so after k yields exactly the first k characters are
        // typed.
        const QString line = terms(3000);
        QTextEdit whole;
        whole.resize(box->size());
        whole.setCursorWidth(0);
        whole.show();
        QTextCharFormat yellow;
        yellow.setForeground(QColor(255, 255, 0));
        int mostParagraphs = 0;
        int compared = 0;
        onYield = [&]() {
            // Sampled on every yield, so it records the most paragraphs the box held at any point
            // during typing.
            mostParagraphs = qMax(mostParagraphs, box->document()->blockCount());
            // Comparing every 250 yields, from 250 to 3000, gives the 12 comparisons checked
            // below.
            if (yields % 250 != 0)
                return;
            whole.clear();
            // The reference box gets the same prefix in one insertion, in the same yellow and at
            // the same size.
            QTextCursor(whole.document()).insertText(line.left(yields), yellow);
            whole.moveCursor(QTextCursor::End);
            // Both boxes lay out before they are grabbed, so the pixel comparison sees finished
            // layouts.
            QCoreApplication::processEvents();
            QCOMPARE(box->viewport()->grab().toImage(), whole.viewport()->grab().toImage());
            ++compared;
        };
        QString text = line;
        Typer::TypeText(text, false);
        QCOMPARE(compared, 12);
        // Typing held the finished lines apart, which is what keeps it fast.
        QVERIFY(mostParagraphs > 2);
        QCOMPARE(box->toPlainText(), line);
        QCOMPARE(box->document()->blockCount(), 1);
    }

    void longLineEnds_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("stopped") << "stop";
        QTest::newRow("text read while typing") << "read";
        QTest::newRow("click into the line") << "click";
        QTest::newRow("line break") << "break";
        QTest::newRow("copied from the box while typing") << "copy";
    }

    // However a long line ends or is read, the box holds it as one paragraph
    // with the text as typed.
    void longLineEnds()
    {
        QFETCH(QString, how);
        showBox();
        // At 2500 characters, the action at yield 2000 falls inside the line, with 500 characters
        // still to come.
        const QString line = terms(2500);
        QString readWhileTyping;
        onYield = [&]() {
            if (yields != 2000)
                return;
            if (how == QLatin1String("stop")) {
                // The stop raises at the next character, so the box keeps exactly the first 2000.
                Typer::StopTyping = true;
            } else if (how == QLatin1String("read")) {
                // Reading must join the lines first; the text read is then the first 2000
                // characters as one paragraph.
                Typer::JoinLines();
                readWhileTyping = box->toPlainText();
            } else if (how == QLatin1String("copy")) {
                box->selectAll();
                // The copy goes through BeforeCopy, so the clipboard gets the joined text. Moving
                // the caret back to the end undoes the selectAll so typing goes on at the end.
                box->copy();
                readWhileTyping = QGuiApplication::clipboard()->text();
                QTextCursor c = box->textCursor();
                c.movePosition(QTextCursor::End);
                box->setTextCursor(c);
            } else if (how == QLatin1String("click")) {
                QTextCursor c = box->textCursor();
                // Character 2000 goes in after the first five, and the rest goes back to the end.
                // That gives left(5) + at(2000) + characters 5 to 1999 + the rest from 2001.
                c.setPosition(5);
                box->setTextCursor(c);
            }
        };
        QString text = line;
        // Only the "break" row ends the line, which adds one newline and a second paragraph.
        const bool newLine = how == QLatin1String("break");
        if (how == QLatin1String("stop"))
            QVERIFY_THROWS_EXCEPTION(RuntimeError, Typer::TypeText(text, newLine));
        else
            Typer::TypeText(text, newLine);

        QString expected = line;
        if (how == QLatin1String("stop"))
            expected = line.left(2000);
        else if (how == QLatin1String("click"))
            expected = line.left(5) + line.at(2000) + line.mid(5, 1995) + line.mid(2001);
        else if (how == QLatin1String("break"))
            expected += QLatin1Char('\n');
        if (how == QLatin1String("read") || how == QLatin1String("copy"))
            QCOMPARE(readWhileTyping, line.left(2000));
        QCOMPARE(box->toPlainText(), expected);
        QCOMPARE(box->document()->blockCount(), newLine ? 2 : 1);
    }

    void noTargetIsAnError()
    {
        Typer::TypingTarget = nullptr;
        QString text = QStringLiteral("x");
        // With no target, TypeText raises and leaves the string untouched.
        QVERIFY_THROWS_EXCEPTION(RuntimeError, Typer::TypeText(text, true));
        QCOMPARE(text, QStringLiteral("x"));
    }
};

QF_REGISTER_TEST(TyperTest)
#include "TyperTest.moc"
