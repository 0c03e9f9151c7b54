/*
 * Drives the difference-of-means window through its SOLVE button and checks what lands in the
 * solution box. The helpers firstTwoBlocks, tBlockUpToT and solution build the expected text line
 * by line from one list of values. That list is in the order the worked solution shows them, so a
 * single list serves both the layout and the conclusion. Each test opens a fresh window from the
 * shared fixture, enters data and calls Command2_Click. It then checks the typed text, the
 * messages recorded by the fixture, the button's caption and colour, and that no request is left
 * running. The stop test replaces the clock and the yield step with hooks, so pauses pass in
 * simulated time.
 */
#include "DiffFixture.h"
#include "SolutionBoxLayout.h"
#include "TestRegistry.h"

#include "shared/EqTextControl.h"

#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>

namespace {

// The whole plain text of the solution box is compared at once, so any extra or missing line break
// fails the test.
QString typed(DiffFrm &f)
{
    return f.EqText->TextBox()->toPlainText();
}

// The box holds every typed line followed by its line break.
QString lines(const QStringList &l)
{
    return l.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

// Padding and fraction bars are built by count, so each expected line keeps the exact column
// layout of the typed solution.
QString blanks(int n)
{
    return QString(n, QLatin1Char(' '));
}

QString dashes(int n)
{
    return QString(n, QLatin1Char('-'));
}

// Lines 1 to 15: the given data and the pooled variance.
QStringList firstTwoBlocks(const QStringList &v)
{
    // v: y1, s1, n1, y2, s2, n2, n1-1, n2-1, (Sp)^2, Sp
    return {"For A:",
            blanks(5) + "y1 = " + v[0] + ", (s1)^2 = " + v[1] + ", n1 = " + v[2],
            "For B:",
            blanks(5) + "y2 = " + v[3] + ", (s2)^2 = " + v[4] + ", n2 = " + v[5],
            "",
            blanks(17) + "(n1-1)(s1)^2 + (n2-1)(s2)^2",
            "(Sp)^2 = " + dashes(36),
            blanks(29) + "n1 + n2 - 2",
            blanks(17) + v[6] + "(" + v[1] + ") + " + v[7] + "(" + v[4] + ")",
            blanks(13) + "= " + dashes(36),
            blanks(29) + v[2] + " + " + v[5] + " - 2",
            blanks(13) + "= " + v[8],
            "",
            "Thus, Sp = " + v[9],
            ""};
}

// Lines 16 to 22, up to the t value.
QStringList tBlockUpToT(const QStringList &v)
{
    // The fraction is laid out three lines high: numerator, bar, denominator, first in symbols and
    // then with the values put in. For the example this gives "|10 - 8|" over "2*root(1/5 + 1/5)".
    return {"The value of the test statistic:",
            blanks(21) + "|y1 - y2|",
            "t" + blanks(4) + "= " + dashes(34),
            blanks(13) + "Sp*root(1/n1 + 1/n2)",
            blanks(17) + "|" + v[0] + " - " + v[3] + "|",
            blanks(5) + "= " + dashes(36),
            blanks(13) + v[9] + "*root(1/" + v[2] + " + 1/" + v[5] + ")"};
}

// The whole solution: v as for firstTwoBlocks, then t, a, df, a/2, T.
QStringList solution(const QStringList &v, bool rejects)
{
    // Indexes 10 to 14 follow the ten values of the first blocks: t, a, df, a/2 and the critical
    // value T.
    const QString t = v[10];
    const QString T = v[14];
    // The wording is chosen by the rejects flag, not by comparing the strings. This lets a tie,
    // where t equals T, still read "less than".
    const QString conclusion =
        rejects ? "Since our observed value of the test statistic (" + t + ") is more than " + T +
                      ", we have sufficient evidence to reject the null hypothesis."
                : "Since our observed value of the test statistic (" + t + ") is less than " + T +
                      ", we do not have sufficient evidence to reject the null hypothesis.";
    // 15 lines of data and pooled variance, 7 of the t fraction and 8 closing lines make the 30
    // lines the stop test counts on.
    return firstTwoBlocks(v) + tBlockUpToT(v) +
           QStringList{blanks(5) + "= " + t,
                       "",
                       "Using a significance level of " + v[11],
                       "t(n1+n2-2,a/2) = t(" + v[12] + "," + v[13] + ") = " + T,
                       "",
                       conclusion,
                       "",
                       "DONE."};
}

} // namespace

class DiffSolutionTest : public QObject
{
    Q_OBJECT

    DiffFixture fixture;

private slots:
    // QtTest calls cleanup after every run, including each data row, so each run opens a fresh
    // window.
    void cleanup() { fixture.close(); }

    void wholeSolution_data()
    {
        QTest::addColumn<DiffInputs>("inputs");
        QTest::addColumn<QStringList>("expected");

        using F = DiffFixture;
        // Worked example: (Sp)^2 = (4*4 + 4*4)/(5+5-2) = 32/8 = 4, so Sp = 2. Then t =
        // |10-8|/(2*root(0.4)) = 2/1.2649 = 1.581, below 2.306.
        QTest::newRow("equal groups") << F::example()
                                      << solution({"10", "4", "5", "8", "4", "5", "4", "4", "4",
                                                   "2", "1.581", "0.05", "8", "0.025", "2.306"},
                                                  false);
        QTest::newRow("unequal groups reject")
            << F::make("25.3", "3.1", "7", "22.8", "5.6", "12")
            << solution({"25.3", "3.1", "7", "22.8", "5.6", "12", "6", "11", "4.718", "2.172014",
                         "2.42", "0.05", "17", "0.025", "2.11"},
                        true);
        // The level typed as "0.010" appears as 0.01 and is halved to 0.005. At 8 degrees of
        // freedom that gives 3.355, which t = 2.446 does not pass.
        QTest::newRow("0.010 shown as 0.01")
            << F::make("3.5", "1.25", "4", "5.75", "2.5", "6", "0.010")
            << solution({"3.5", "1.25", "4", "5.75", "2.5", "6", "3", "5", "2.031", "1.425219",
                         "2.446", "0.01", "8", "0.005", "3.355"},
                        false);
        // |10 - 7.0831| = 2.9169 and 2.9169/1.2649 rounds to 2.306, exactly T, so the solution
        // ends without rejecting.
        QTest::newRow("a tie is less than")
            << F::make("10", "4", "5", "7.0831", "4", "5")
            << solution({"10", "4", "5", "7.0831", "4", "5", "4", "4", "4", "2", "2.306", "0.05",
                         "8", "0.025", "2.306"},
                        false);
        // Sp = 0 cannot divide: the request ends quietly at the t line.
        QTest::newRow("both variances 0")
            << F::make("10", "0", "5", "8", "0", "5")
            << firstTwoBlocks({"10", "0", "5", "8", "0", "5", "4", "4", "0", "0"}) +
                   tBlockUpToT({"10", "0", "5", "8", "0", "5", "4", "4", "0", "0"});
    }

    void wholeSolution()
    {
        QFETCH(DiffInputs, inputs);
        QFETCH(QStringList, expected);
        DiffFrm &f = fixture.open();
        DiffFixture::enter(f, inputs);
        // Seeding the box with older text checks that a new request replaces the box's content
        // rather than adding to it.
        f.EqText->TextBox()->setPlainText(QStringLiteral("an earlier solution"));
        f.Command2_Click();
        // lines() appends a break after the last line too, matching how the box holds each typed
        // line.
        QCOMPARE(typed(f), lines(expected));
        QVERIFY(fixture.messages.isEmpty());
        // Once the request finishes, the button must be back to SOLVE with the same colour as
        // Command1, and no request may remain.
        QCOMPARE(f.Command2->text(), QStringLiteral("SOLVE"));
        QCOMPARE(TopicFrm::BackColor(f.Command2), TopicFrm::BackColor(f.Command1));
        QVERIFY(!f.RequestRunning());
    }

    void numberLinesStayOnOneLine_data()
    {
        QTest::addColumn<DiffInputs>("inputs");
        QTest::addColumn<QStringList>("expected");

        using F = DiffFixture;
        QTest::newRow("two-digit sizes, 2.3456")
            << F::make("26.75", "2.3456", "15", "24.5", "3.1416", "12")
            << QStringList{"     y1 = 26.75, (s1)^2 = 2.3456, n1 = 15",
                           "     y2 = 24.5, (s2)^2 = 3.1416, n2 = 12",
                           blanks(17) + "14(2.3456) + 11(3.1416)",
                           "t(n1+n2-2,a/2) = t(25,0.025) = 2.06"};
        QTest::newRow("two-digit sizes, 23.45")
            << F::make("26.75", "23.45", "99", "24.5", "23.45", "98")
            << QStringList{"     y1 = 26.75, (s1)^2 = 23.45, n1 = 99",
                           "     y2 = 24.5, (s2)^2 = 23.45, n2 = 98",
                           blanks(17) + "98(23.45) + 97(23.45)",
                           "t(n1+n2-2,a/2) = t(195,0.025) = 1.972"};
        // 600 + 402 - 2 = 1000 degrees of freedom, and the level 0.025 is looked up at 0.0125,
        // giving the widest critical value line.
        QTest::newRow("three-digit sizes, 2.3456, 1000 degrees of freedom")
            << F::make("26.75", "2.3456", "600", "24.5", "2.3456", "402", "0.025")
            << QStringList{"     y1 = 26.75, (s1)^2 = 2.3456, n1 = 600",
                           "     y2 = 24.5, (s2)^2 = 2.3456, n2 = 402",
                           blanks(17) + "599(2.3456) + 401(2.3456)",
                           "t(n1+n2-2,a/2) = t(1000,0.0125) = 2.245"};
        QTest::newRow("three-digit sizes, 23.45, 1000 degrees of freedom")
            << F::make("126.75", "23.45", "600", "124.5", "23.45", "402", "0.025")
            << QStringList{"     y1 = 126.75, (s1)^2 = 23.45, n1 = 600",
                           "     y2 = 124.5, (s2)^2 = 23.45, n2 = 402",
                           blanks(17) + "599(23.45) + 401(23.45)",
                           "t(n1+n2-2,a/2) = t(1000,0.0125) = 2.245"};
    }

    // The given data of both groups, the numerator of the pooled variance and
    // the critical value each fit the box's width beside its scroll bar.
    void numberLinesStayOnOneLine()
    {
        QFETCH(DiffInputs, inputs);
        QFETCH(QStringList, expected);
        DiffFrm &f = fixture.open();
        DiffFixture::enter(f, inputs);
        f.Command2_Click();
        QVERIFY(fixture.messages.isEmpty());
        QTextEdit *box = f.EqText->TextBox();
        // The box is shown and its scroll bar is required to be visible, so the width measured is
        // the one left beside the scroll bar.
        SolutionBoxLayout::Show(box);
        QVERIFY(box->verticalScrollBar()->isVisible());

        const QList<QTextBlock> paragraphs = SolutionBoxLayout::Paragraphs(box);
        // These are 1-based line numbers: the y1 line, the y2 line, the pooled-variance numerator
        // with values, and the t(df, a/2) line. 15 + 7 + 4 = 26.
        const QList<int> lines{2, 4, 9, 26};
        for (int i = 0; i < lines.size(); ++i) {
            const QTextBlock line = paragraphs.at(lines.at(i) - 1);
            QCOMPARE(line.text(), expected.at(i));
            // A count of one display line means the paragraph did not wrap; the text is given as
            // the failure message to show which line broke.
            QVERIFY2(SolutionBoxLayout::DisplayLines(line) == 1, qPrintable(line.text()));
        }
    }

    void refusalLeavesTheBoxEmpty_data()
    {
        QTest::addColumn<DiffInputs>("inputs");
        QTest::addColumn<QString>("message");
        // n1 = 0 fails validation, while both sizes 1 pass validation but leave 0 degrees of
        // freedom, which the table has no row for.
        QTest::newRow("bad size") << DiffFixture::make("10", "4", "0", "8", "4", "5")
                                  << "'Sample size' cannot be less than one";
        QTest::newRow("no table row")
            << DiffFixture::make("10", "4", "1", "8", "4", "1")
            << "No critical value in the T-Table for 0 degrees of freedom and alpha 0.05! "
               "Please change the data and try again.";
    }

    void refusalLeavesTheBoxEmpty()
    {
        QFETCH(DiffInputs, inputs);
        QFETCH(QString, message);
        DiffFrm &f = fixture.open();
        DiffFixture::enter(f, inputs);
        f.EqText->TextBox()->setPlainText(QStringLiteral("an earlier solution"));
        f.Command2_Click();
        // Even with earlier text in the box, a refused request leaves it empty and records exactly
        // one message.
        QVERIFY(typed(f).isEmpty());
        QCOMPARE(fixture.messages, QStringList{message});
        QCOMPARE(f.Command2->text(), QStringLiteral("SOLVE"));
        QVERIFY(!f.RequestRunning());

        // The next click starts a new request.
        fixture.messages.clear();
        // The following click must start a full new request and end with "DONE.", so the refusal
        // left no request running.
        DiffFixture::enter(f, DiffFixture::example());
        f.Command2_Click();
        QVERIFY(typed(f).endsWith(QStringLiteral("DONE.\n")));
        QVERIFY(fixture.messages.isEmpty());
    }

    void stopDuringAPause_data()
    {
        QTest::addColumn<int>("typedLines");
        QTest::addColumn<int>("pauseNumber");
        // The example's whole solution is 30 lines; the pauses follow lines
        // 5, 15, 24 and 27.
        QTest::newRow("first pause") << 5 << 1;
        // Each row pairs the number of lines typed before a pause with that pause's 1-based
        // position.
        QTest::newRow("second pause") << 15 << 2;
        QTest::newRow("third pause") << 24 << 3;
        QTest::newRow("fourth pause") << 27 << 4;
    }

    void stopDuringAPause()
    {
        QFETCH(int, typedLines);
        QFETCH(int, pauseNumber);
        DiffFrm &f = fixture.open();
        DiffFixture::enter(f, DiffFixture::example());
        // Pauses of a second on a test clock that moves a tenth at each
        // yield; STOP is pressed once the block before the pause is typed, so
        // the pauses before it have run their course and this one ends at once.
        General::StepDelay = 1;
        double now = 0;
        // The test clock moves only when the yield hook adds 0.1, so one second of pause takes ten
        // yields.
        Events::SetClockHook([&now]() { return now; });
        const QStringList whole = solution({"10", "4", "5", "8", "4", "5", "4", "4", "4", "2",
                                            "1.581", "0.05", "8", "0.025", "2.306"},
                                           false);
        // The text expected when STOP is pressed: the first typedLines lines of the example, each
        // with its break.
        const QString upToPause = lines(whole.mid(0, typedLines));
        bool stopped = false;
        double stoppedAt = 0;
        // The typewriter yields after the CR and after the LF of the last
        // line; the third yield with that text is the pause's own.
        int yieldsAtPause = 0;
        Events::SetYieldHook([&]() {
            now += 0.1;
            // The stop is triggered only once, on the third yield that sees exactly the text
            // before this pause.
            if (!stopped && typed(f) == upToPause && ++yieldsAtPause == 3) {
                stopped = true;
                stoppedAt = now;
                f.Command2_Click();
            }
        });
        f.Command2_Click();
        QVERIFY(stopped);
        // Every earlier pause ran its full second of simulated time, so the stop comes after
        // pauseNumber - 1 seconds. For the third pause it comes after more than 2.
        QVERIFY(stoppedAt > pauseNumber - 1);
        // Less than 0.15 means at most one more 0.1 yield followed the stop, so the current pause
        // did not run its second.
        QVERIFY(now - stoppedAt < 0.15);
        // Nothing after the pause was typed once STOP was pressed.
        QCOMPARE(typed(f), upToPause);
        QVERIFY(fixture.messages.isEmpty());
        QCOMPARE(f.Command2->text(), QStringLiteral("SOLVE"));
        QVERIFY(!f.RequestRunning());
    }
};

// Registers the class with the test registry, which runs it with the other topic tests.
QF_REGISTER_TEST(DiffSolutionTest)
#include "DiffSolutionTest.moc"
