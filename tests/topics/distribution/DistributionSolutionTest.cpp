/*
 * Drives SOLVE (Command2_Click) on the distribution window and compares the lines typed into
 * EqText's box, and the messages collected by the fixture, with the expected texts. The rows cover
 * binomial and Poisson questions for exactly, fewer and more, the mean block, fractional or
 * out-of-range y, values too large to compute, and requests with no question. Further slots check
 * that refused input types nothing, that STOP pressed during the first pause ends the request
 * quietly, and that leaving and reopening the window during a pause lets SOLVE work the new
 * exercise. Timing is controlled through General::StepDelay and the Events yield and clock hooks.
 */
#include "DistributionFixture.h"
#include "TestRegistry.h"

#include "shared/EqTextControl.h"

#include <QPushButton>
#include <QTest>
#include <QTextEdit>

namespace {

// The prefix of each continuation line in the working: sixteen spaces followed by "= ".
const QString I = QString(16, QLatin1Char(' ')) + QStringLiteral("= ");

// The message expected when SOLVE runs with data but no question ticked.
const QString NoQuestion =
    QStringLiteral("No question is requested! Please select the desired question and try again.");

// The whole content of the solution box, used to compare against lines().
QString typed(DistributionFrm &f)
{
    return f.EqText->TextBox()->toPlainText();
}

// The box holds every typed line followed by its line break.
QString lines(const QStringList &l)
{
    // For example, {"a", "b"} gives "a\nb\n".
    return l.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

} // namespace

// Tests the typed solution and the button's return to SOLVE on one shared fixture.
class DistributionSolutionTest : public QObject
{
    Q_OBJECT

    DistributionFixture fixture;

private slots:
    // Closes the window after every slot, so each row starts from a new load.
    void cleanup() { fixture.close(); }

    // Each row gives the inputs, the expected typed lines and the expected messages. A solution
    // runs: "Data given:", the data line, a blank line, the distribution line, a blank line, then
    // each question block followed by a blank line, and finally "DONE.".
    void solution_data()
    {
        QTest::addColumn<DistributionInputs>("inputs");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<QStringList>("messages");

        using F = DistributionFixture;
        const QString binomial =
            QStringLiteral("Given data indicates that this is a Binomial distribution;");
        const QString poisson =
            QStringLiteral("Given data indicates that this is a Poisson distribution;");
        // For n = 10 and p = 0.3: the mean is 10 × 0.3 = 3 and the variance is 10 × 0.3 × 0.7 =
        // 2.1. The standard deviation is √2.1 = 1.44914, shown as 1.449.
        const QStringList binomialMean = {"mean = np = 10(0.3) = 3",
                                          "variance = npq = 10(0.3)(0.7) = 2.1",
                                          "standard deviation = root(variance) = 1.449", ""};
        // For a Poisson rate of 2.5, the mean and the variance are both 2.5, and √2.5 = 1.58114 is
        // shown as 1.581.
        const QStringList poissonMean = {"mean = E(Y) = rate = 2.5", "variance = rate = 2.5",
                                         "standard deviation = root(variance) = 1.581", ""};
        // C(10, 3) = 120, 0.3³ = 0.027 and 0.7⁷ = 0.0823543, so the product is 0.26683, shown as
        // 0.267.
        const QStringList exactly3 = {"P(y = 3) = C(n, y)p^(y).q^(n-y)",
                                      I + "C(10, 3)0.3^(3).0.7^(7)",
                                      I + "(10!)/(3!7!)0.3^(3).0.7^(7)",
                                      I + "(120)0.3^(3).0.7^(7)",
                                      I + "0.267",
                                      ""};

        QTest::newRow("binomial exactly")
            << F::binomial("10", "30", 0, "3")
            << QStringList{"Data given:", "n = 10, p = 0.3, P(y = 3) = ?;", "", binomial, ""} +
                   exactly3 + QStringList{"DONE."}
            << QStringList();
        QTest::newRow("binomial exactly with the mean")
            << F::binomial("10", "30", 0, "3", true)
            << QStringList{"Data given:", "n = 10, p = 0.3, P(y = 3) = ?;", "", binomial, ""} +
                   exactly3 + binomialMean + QStringList{"DONE."}
            << QStringList();
        // The terms round to 0.028, 0.121 and 0.233, and the total is the sum of those rounded
        // terms, 0.382. The exact sum, 0.38278, would have shown 0.383.
        QTest::newRow("binomial fewer") << F::binomial("10", "30", 1, "3")
                                        << QStringList{"Data given:",
                                                       "n = 10, p = 0.3, P(y < 3) = ?;",
                                                       "",
                                                       binomial,
                                                       "",
                                                       "P(y < 3) = P(y = 0) + P(y = 1) + P(y = 2)",
                                                       I + "0.028 + 0.121 + 0.233",
                                                       I + "0.382",
                                                       "",
                                                       "DONE."}
                                        << QStringList();
        // The complement subtracts the four rounded terms: 1 − 0.028 − 0.121 − 0.233 − 0.267 =
        // 0.351.
        QTest::newRow("binomial more through the complement, with the mean")
            << F::binomial("10", "30", 2, "3", true)
            << QStringList{"Data given:",
                           "n = 10, p = 0.3, P(y > 3) = ?;",
                           "",
                           binomial,
                           "",
                           "P(y > 3) = 1 - P(y = 0) - P(y = 1) - P(y = 2) - P(y = 3)",
                           I + "1 - 0.028 - 0.121 - 0.233 - 0.267",
                           I + "0.351",
                           ""} +
                   binomialMean + QStringList{"DONE."}
            << QStringList();
        // The mean block alone follows the distribution line directly.
        QTest::newRow("binomial mean only")
            << F::binomial("10", "30", -1, QString(), true)
            << QStringList{"Data given:", "n = 10, p = 0.3;", "", binomial, ""} + binomialMean +
                   QStringList{"DONE."}
            << QStringList();

        // The Y question without an option types no block and no message; the solution goes
        // straight to "DONE.".
        DistributionInputs noOption = F::binomial("10", "30");
        noOption.yQuestion = true;
        QTest::newRow("y question without an option")
            << noOption << QStringList{"Data given:", "n = 10, p = 0.3;", "", binomial, "", "DONE."}
            << QStringList();

        // A fractional y or a y beyond n is no outcome of n attempts: the
        // working is shown as asked and the probability is 0.
        QTest::newRow("binomial fractional y")
            << F::binomial("10", "30", 0, "2.5")
            << QStringList{"Data given:",
                           "n = 10, p = 0.3, P(y = 2.5) = ?;",
                           "",
                           binomial,
                           "",
                           "P(y = 2.5) = C(n, y)p^(y).q^(n-y)",
                           I + "C(10, 2.5)0.3^(2.5).0.7^(7.5)",
                           I + "(10!)/(2.5!7.5!)0.3^(2.5).0.7^(7.5)",
                           I + "(360)0.3^(2.5).0.7^(7.5)",
                           I + "0",
                           "",
                           "DONE."}
            << QStringList();
        // y = 12 is beyond n = 10, so the working is typed as asked and the value shown is 0.
        QTest::newRow("binomial y beyond n") << F::binomial("10", "30", 0, "12")
                                             << QStringList{"Data given:",
                                                            "n = 10, p = 0.3, P(y = 12) = ?;",
                                                            "",
                                                            binomial,
                                                            "",
                                                            "P(y = 12) = C(n, y)p^(y).q^(n-y)",
                                                            I + "C(10, 12)0.3^(12).0.7^(-2)",
                                                            I + "(10!)/(12!-2!)0.3^(12).0.7^(-2)",
                                                            I + "(0.008)0.3^(12).0.7^(-2)",
                                                            I + "0",
                                                            "",
                                                            "DONE."}
                                             << QStringList();
        // The whole values below 2.5 are 0, 1 and 2, so the lines match those for y < 3.
        QTest::newRow("binomial fewer, fractional y counts the whole values below")
            << F::binomial("10", "30", 1, "2.5")
            << QStringList{"Data given:",
                           "n = 10, p = 0.3, P(y < 2.5) = ?;",
                           "",
                           binomial,
                           "",
                           "P(y < 2.5) = P(y = 0) + P(y = 1) + P(y = 2)",
                           I + "0.028 + 0.121 + 0.233",
                           I + "0.382",
                           "",
                           "DONE."}
            << QStringList();
        // The complement subtracts the terms for 0 to 2: 1 − 0.382 = 0.618.
        QTest::newRow("binomial more, fractional y by the complement")
            << F::binomial("10", "30", 2, "2.5")
            << QStringList{"Data given:",
                           "n = 10, p = 0.3, P(y > 2.5) = ?;",
                           "",
                           binomial,
                           "",
                           "P(y > 2.5) = 1 - P(y = 0) - P(y = 1) - P(y = 2)",
                           I + "1 - 0.028 - 0.121 - 0.233",
                           I + "0.618",
                           "",
                           "DONE."}
            << QStringList();
        // The nearest single-precision value to 3.00000001 is 3, so the row reads exactly like the
        // one for y = 3.
        QTest::newRow("y with more digits than a single keeps")
            << F::binomial("10", "30", 0, "3.00000001")
            << QStringList{"Data given:", "n = 10, p = 0.3, P(y = 3) = ?;", "", binomial, ""} +
                   exactly3 + QStringList{"DONE."}
            << QStringList();
        // The working lists P(y = 99) and P(y = 100) directly. Each rounds to 0 at three places,
        // so the total shown is 0.
        QTest::newRow("complement of many rounded terms shows 0, not a negative")
            << F::binomial("100", "1", 2, "98")
            << QStringList{"Data given:",
                           "n = 100, p = 0.01, P(y > 98) = ?;",
                           "",
                           binomial,
                           "",
                           "P(y > 98) = P(y = 99) + P(y = 100)",
                           I + "0 + 0",
                           I + "0",
                           "",
                           "DONE."}
            << QStringList();

        // Beyond 170! the request ends quietly at the line being built.
        QTest::newRow("n = 171 exactly") << F::binomial("171", "30", 0, "3")
                                         << QStringList{"Data given:",
                                                        "n = 171, p = 0.3, P(y = 3) = ?;",
                                                        "",
                                                        binomial,
                                                        "",
                                                        "P(y = 3) = C(n, y)p^(y).q^(n-y)",
                                                        I + "C(171, 3)0.3^(3).0.7^(168)",
                                                        I + "(171!)/(3!168!)0.3^(3).0.7^(168)"}
                                         << QStringList();
        // The fewer block types none of its lines for n = 171, whose factorial exceeds the largest
        // double. The solution ends after the distribution line, with neither a "DONE." nor a
        // message.
        QTest::newRow("n = 171 fewer")
            << F::binomial("171", "30", 1, "3")
            << QStringList{"Data given:", "n = 171, p = 0.3, P(y < 3) = ?;", "", binomial, ""}
            << QStringList();
        // A block whose values cannot be computed ends before any of it is
        // typed, not after minutes of typing its list of terms.
        QTest::newRow("poisson list of 1000 terms whose values overflow")
            << F::poisson("2", 1, "1000")
            << QStringList{"Data given:", "rate = 2, P(y < 1000) = ?;", "", poisson, ""}
            << QStringList();
        // Here too the fewer block ends before its first line, leaving no working and no message.
        QTest::newRow("binomial n = 32767 fewer")
            << F::binomial("32767", "30", 1, "4000")
            << QStringList{"Data given:", "n = 32767, p = 0.3, P(y < 4000) = ?;", "", binomial, ""}
            << QStringList();
        // The mean needs no factorial, so it still works at n = 171: 171 × 0.5 = 85.5, 171 × 0.25
        // = 42.75 and √42.75 = 6.538.
        QTest::newRow("n = 171 mean still works")
            << F::binomial("171", "50", -1, QString(), true)
            << QStringList{"Data given:",
                           "n = 171, p = 0.5;",
                           "",
                           binomial,
                           "",
                           "mean = np = 171(0.5) = 85.5",
                           "variance = npq = 171(0.5)(0.5) = 42.75",
                           "standard deviation = root(variance) = 6.538",
                           "",
                           "DONE."}
            << QStringList();

        // 2.5³ = 15.625, and 15.625 / 3! = 2.60417. Multiplied by e^(−2.5) = 0.082085, this gives
        // 0.21376, shown as 0.214.
        QTest::newRow("poisson exactly") << F::poisson("2.5", 0, "3")
                                         << QStringList{"Data given:",
                                                        "rate = 2.5, P(y = 3) = ?;",
                                                        "",
                                                        poisson,
                                                        "",
                                                        "P(y = 3) = ((rate)^(y)/y!)e^(-rate)",
                                                        I + "((2.5)^(3)/6)e^(-2.5)",
                                                        I + "0.214",
                                                        "",
                                                        "DONE."}
                                         << QStringList();
        // The rounded terms for 0 to 2 sum to 0.082 + 0.205 + 0.257 = 0.544.
        QTest::newRow("poisson fewer with the mean")
            << F::poisson("2.5", 1, "3", true)
            << QStringList{"Data given:",
                           "rate = 2.5, P(y < 3) = ?;",
                           "",
                           poisson,
                           "",
                           "P(y < 3) = P(y = 0) + P(y = 1) + P(y = 2)",
                           I + "0.082 + 0.205 + 0.257",
                           I + "0.544",
                           ""} +
                   poissonMean + QStringList{"DONE."}
            << QStringList();
        // The complement subtracts the four rounded terms: 1 − 0.758 = 0.242.
        QTest::newRow("poisson more")
            << F::poisson("2.5", 2, "3")
            << QStringList{"Data given:",
                           "rate = 2.5, P(y > 3) = ?;",
                           "",
                           poisson,
                           "",
                           "P(y > 3) = 1 - P(y = 0) - P(y = 1) - P(y = 2) - P(y = 3)",
                           I + "1 - 0.082 - 0.205 - 0.257 - 0.214",
                           I + "0.242",
                           "",
                           "DONE."}
            << QStringList();
        QTest::newRow("poisson mean only")
            << F::poisson("2.5", -1, QString(), true)
            << QStringList{"Data given:", "rate = 2.5;", "", poisson, ""} + poissonMean +
                   QStringList{"DONE."}
            << QStringList();
        // The formula line is typed, but the solution stops before the substituted line because
        // 171! cannot be held in a double.
        QTest::newRow("poisson y = 171") << F::poisson("2", 0, "171")
                                         << QStringList{"Data given:",
                                                        "rate = 2, P(y = 171) = ?;",
                                                        "",
                                                        poisson,
                                                        "",
                                                        "P(y = 171) = ((rate)^(y)/y!)e^(-rate)"}
                                         << QStringList();

        // Without a question, SOLVE types the data and then shows NoQuestion instead of the
        // distribution line and "DONE.".
        QTest::newRow("data but no question")
            << F::binomial("10", "30") << QStringList{"Data given:", "n = 10, p = 0.3;", ""}
            << QStringList{NoQuestion};
        // With nothing ticked, the data line holds only its closing ";".
        QTest::newRow("nothing ticked")
            << DistributionInputs() << QStringList{"Data given:", ";", ""}
            << QStringList{NoQuestion};
        QTest::newRow("rate alone")
            << F::poisson("2") << QStringList{"Data given:", "rate = 2;", ""}
            << QStringList{NoQuestion};
    }

    void solution()
    {
        QFETCH(DistributionInputs, inputs);
        QFETCH(QStringList, expected);
        QFETCH(QStringList, messages);
        DistributionFrm &f = fixture.open();
        DistributionFixture::enter(f, inputs);
        // The box is prefilled so the compare proves that SOLVE clears earlier text before typing.
        f.EqText->TextBox()->setPlainText(QStringLiteral("an earlier solution"));
        f.Command2_Click();
        QCOMPARE(typed(f), lines(expected));
        QCOMPARE(fixture.messages, messages);
        // Once the request ends, the button's caption is back to SOLVE and no request is marked as
        // running.
        QCOMPARE(f.Command2->text(), QStringLiteral("SOLVE"));
        QVERIFY(!f.RequestRunning());
    }

    void refusedInputsTypeNothing()
    {
        // n = 0 is refused before anything is typed: the box is cleared and exactly one message
        // names the field.
        DistributionFrm &f = fixture.open();
        DistributionFixture::enter(f, DistributionFixture::binomial("0", "30", 0, "3"));
        f.EqText->TextBox()->setPlainText(QStringLiteral("an earlier solution"));
        f.Command2_Click();
        QVERIFY(typed(f).isEmpty());
        QCOMPARE(fixture.messages,
                 QStringList{QStringLiteral("'Number of attempts' cannot be less than 1")});
        QCOMPARE(f.Command2->text(), QStringLiteral("SOLVE"));
    }

    void stopAfterTheDataEndsTheRequest_data()
    {
        // Each row gives the inputs and the data line after which STOP is pressed.
        QTest::addColumn<DistributionInputs>("inputs");
        QTest::addColumn<QString>("dataLine");
        QTest::newRow("binomial question") << DistributionFixture::binomial("10", "30", 0, "3")
                                           << "n = 10, p = 0.3, P(y = 3) = ?;";
        // The refusal of a request without a question comes after the first
        // pause, so a STOP there means no message at all.
        QTest::newRow("no question")
            << DistributionFixture::binomial("10", "30") << "n = 10, p = 0.3;";
    }

    void stopAfterTheDataEndsTheRequest()
    {
        QFETCH(DistributionInputs, inputs);
        QFETCH(QString, dataLine);
        DistributionFrm &f = fixture.open();
        DistributionFixture::enter(f, inputs);
        // A pause of a second; STOP is pressed as soon as the data are typed,
        // and the first pause watches it, so nothing waits.
        General::StepDelay = 1;
        const QString data = lines({QStringLiteral("Data given:"), dataLine, QString()});
        bool stopped = false;
        // The hook fires on the first yield at which the box holds exactly the data lines. It
        // presses the button a second time, as STOP, and the stopped flag keeps it from pressing
        // again.
        Events::SetYieldHook([&]() {
            if (!stopped && typed(f) == data) {
                stopped = true;
                f.Command2_Click();
            }
        });
        f.Command2_Click();
        QVERIFY(stopped);
        QCOMPARE(typed(f), data);
        // Neither row leaves a message, including the no-question row whose refusal would have
        // come after the pause.
        QVERIFY(fixture.messages.isEmpty());
        QCOMPARE(f.Command2->text(), QStringLiteral("SOLVE"));
        QVERIFY(!f.RequestRunning());
    }

    // BACK while the solution rests in a pause that does not watch STOP, then
    // the window opened again at once: SOLVE works the new exercise.
    void backDuringAPauseThenReopenSolvesAgain()
    {
        DistributionFrm &f = fixture.open();
        DistributionFixture::enter(f, DistributionFixture::binomial("10", "30", 0, "3"));
        // A fake clock that advances 0.01 on each yield, so the three-second pause is measured in
        // yields rather than in real time.
        double now = 0;
        Events::SetClockHook([&now]() { return now; });
        General::StepDelay = 3;
        // The hook acts once the box ends with the distribution line and its blank line, which is
        // where the three-second pause happens.
        const QString inPause = QStringLiteral("Binomial distribution;\n\n");
        bool reopened = false;
        double secondDone = 0;
        QString second;
        // Fires the window's timers from the yield hook, so they advance while the first request
        // is still running.
        const auto tick = [&f]() {
            if (f.Timer4->Enabled())
                f.Timer4->Tick();
            if (f.Timer10->Enabled())
                f.Timer10->Tick();
        };
        Events::SetYieldHook([&]() {
            now += 0.01;
            tick();
            if (reopened || !typed(f).endsWith(inPause))
                return;
            reopened = true;
            // Command1 is BACK; clicking it unloads the window while the first request rests in
            // its pause.
            f.Command1->click();
            QVERIFY(!f.Loaded());
            f.Load();
            // Finishes the reveal by hand, with at most 100 ticks, before the new inputs are
            // entered.
            for (int i = 0; i < 100 && f.Timer4->Enabled(); ++i)
                f.Timer4->Tick();
            DistributionFixture::enter(f, DistributionFixture::poisson("2.5", 0, "3"));
            // With no delay, the whole second request runs inside this nested click, and its text
            // and finishing time are recorded here.
            General::StepDelay = 0;
            f.Command2->click();
            second = typed(f);
            secondDone = now;
        });
        // Starts the first request; everything above happens inside its yields.
        f.Command2->click();
        // Clears the clock hook so the fake clock ends with this test.
        Events::SetClockHook(nullptr);
        QVERIFY(reopened);
        // Typing moves the test clock too; once the new request is done, the
        // abandoned one must not rest out the rest of its three seconds.
        QVERIFY2(now - secondDone < 0.5, "the abandoned pause ran on");
        QCOMPARE(second, lines({"Data given:", "rate = 2.5, P(y = 3) = ?;", "",
                                "Given data indicates that this is a Poisson distribution;", "",
                                "P(y = 3) = ((rate)^(y)/y!)e^(-rate)", I + "((2.5)^(3)/6)e^(-2.5)",
                                I + "0.214", "", "DONE."}));
        // The box still holds the second solution after the first request unwinds, so the
        // abandoned request typed nothing more.
        QCOMPARE(typed(f), second);
        QCOMPARE(f.Command2->text(), QStringLiteral("SOLVE"));
        QVERIFY(!f.RequestRunning());
    }
};

QF_REGISTER_TEST(DistributionSolutionTest)
#include "DistributionSolutionTest.moc"
