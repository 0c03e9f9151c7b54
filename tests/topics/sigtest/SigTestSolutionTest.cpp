/*
 * Checks the worked solution that the significance-test form types into its text box when Command2
 * is clicked, line for line, against text built from the helpers below. Each data row fixes the
 * inputs through SigTestFixture::test and gives the full expected transcript. Each test function
 * then opens a fresh form, enters the inputs, clicks, and compares SigTestFixture::typed with the
 * joined lines. Other tests cover refusals that must leave an earlier solution untouched, STOP
 * pressed during a step's pause, and a direction clicked while the solution is being typed. Hooks
 * on event yields and on the clock let a test act in the middle of a running request.
 */
#include "SigTestFixture.h"
#include "TestRegistry.h"

#include <QPushButton>
#include <QTest>

namespace {

// Indent of five spaces that the solution puts before each formula and statement line under a step
// heading.
const QString I = QString(5, QLatin1Char(' '));

// The box holds every typed line followed by its line break.
QString lines(const QStringList &l)
{
    // Joining puts breaks only between lines, so one more is appended; for example {"a","b"}
    // becomes "a\nb\n". An empty string in an expected list stands for a blank line in the
    // solution.
    return l.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

// Three lines: the heading, the data summary and a blank line.
QStringList dataLines(const QString &data)
{
    return {"Data given:", data, ""};
}

// Four lines. The alternative carries its own operator, so "> 5" gives "     Ha: u > 5". In the
// edited-alternative rows it differs from u0.
QStringList hypotheses(const QString &u0, const QString &alternative)
{
    return {"Step 1 - State the Hypotheses:", I + "Ho: u = " + u0, I + "Ha: u " + alternative, ""};
}

// Three lines; step 2 is the same for every request.
const QStringList Statistic = {"Step 2 - State the Test Statistic:", I + "t = (y-u0)/(s/root(n))",
                               ""};

// Eight lines when four holds the usual four. There are two fixed lines and a blank, then the rule
// for Ha with the symbolic, tabled and numeric critical values, then a closing blank.
QStringList region(const QStringList &four)
{
    return QStringList{"Step 3 - State the Critical or Rejection Region:",
                       "The critical region depends upon Ha.", ""} +
           four + QStringList{""};
}

// Five lines: the heading, the formula, the substituted values, the rounded t and a blank.
QStringList experiment(const QString &values, const QString &t)
{
    return {"Step 4 - Conduct Experiment and Calculate Test Statistic:",
            I + "t = (y-u0)/(s/root(n))", I + "t = " + values, I + "t = " + t, ""};
}

// Four lines ending in DONE. The refusal test relies on a finished solution ending with "DONE."
// and a line break.
QStringList conclusion(const QString &words)
{
    return {"Step 5 - Reach Conclusions and State in English:", words, "", "DONE."};
}

} // namespace

// Runs against SigTestFrm through the fixture, which opens the form and collects any message boxes
// in fixture.messages.
class SigTestSolutionTest : public QObject
{
    Q_OBJECT

    SigTestFixture fixture;

private slots:
    // Runs after each row, so every row starts from a newly opened form.
    void cleanup() { fixture.close(); }

    void solution_data()
    {
        QTest::addColumn<SigInputs>("inputs");
        QTest::addColumn<QStringList>("expected");

        using F = SigTestFixture;
        // These blocks are shared by rows with n = 10 and a = 0.05, which gives 9 degrees of
        // freedom. The two-tailed block reads the 0.025 column, 2.262.
        const QStringList upperRegion = region({"For Ha: u > 5, we reject Ho if", I + "t > tn-1,a",
                                                I + "t > t(9,0.05)", I + "t > 1.833"});
        const QStringList lowerRegion =
            region({"For Ha: u < 5, we reject Ho if", I + "t < - tn-1,a", I + "t < - t(9,0.05)",
                    I + "t < -1.833"});
        const QStringList twoRegion =
            region({"For Ha: u <> 5, we reject Ho if", I + "|t| > tn-1,a/2", I + "|t| > t(9,0.025)",
                    I + "|t| > 2.262"});

        // t = (5.5-5)/(1/root(10)) = 0.5 × 3.162 = 1.581. That is short of 1.833, so Ho stands and
        // the not-rejected wording is typed.
        QTest::newRow("upper tail, not rejected")
            << F::test("10", "5.5", "1", A05, "5", Upper)
            << dataLines("n = 10, y = 5.5, s = 1, u0 = 5, a = 0.05;") + hypotheses("5", "> 5") +
                   Statistic + upperRegion + experiment("(5.5-5)/(1/root(10))", "1.581") +
                   conclusion("Since it is not true that t > 1.833, we don't have sufficient "
                              "evidence to reject Ho. We therefore accept that the true mean is "
                              "not more than 5.");
        // (6-5) × root(10) = 3.162 > 1.833, so the rejected wording is typed.
        QTest::newRow("upper tail, rejected")
            << F::test("10", "6", "1", A05, "5", Upper)
            << dataLines("n = 10, y = 6, s = 1, u0 = 5, a = 0.05;") + hypotheses("5", "> 5") +
                   Statistic + upperRegion + experiment("(6-5)/(1/root(10))", "3.162") +
                   conclusion("Since t > 1.833, we have sufficient evidence to reject Ho. We "
                              "therefore have enough evidence to suggest that the true mean is "
                              "more than 5.");
        // Mirror of the upper rows: -3.162 lies below -1.833.
        QTest::newRow("lower tail, rejected")
            << F::test("10", "4", "1", A05, "5", Lower)
            << dataLines("n = 10, y = 4, s = 1, u0 = 5, a = 0.05;") + hypotheses("5", "< 5") +
                   Statistic + lowerRegion + experiment("(4-5)/(1/root(10))", "-3.162") +
                   conclusion("Since t < -1.833, we have sufficient evidence to reject Ho. We "
                              "therefore have enough evidence to suggest that the true mean is "
                              "less than 5.");
        QTest::newRow("lower tail, not rejected")
            << F::test("10", "4.5", "1", A05, "5", Lower)
            << dataLines("n = 10, y = 4.5, s = 1, u0 = 5, a = 0.05;") + hypotheses("5", "< 5") +
                   Statistic + lowerRegion + experiment("(4.5-5)/(1/root(10))", "-1.581") +
                   conclusion("Since it is not true that t < -1.833, we don't have sufficient "
                              "evidence to reject Ho. We therefore accept that the true mean is "
                              "not less than 5.");
        // The two-tailed not-rejected wording compares |t| against 2.262 with "<". It does not use
        // the one-sided "it is not true that" form.
        QTest::newRow("two-tailed, not rejected")
            << F::test("10", "5.5", "1", A05, "5", TwoTailed)
            << dataLines("n = 10, y = 5.5, s = 1, u0 = 5, a = 0.05;") + hypotheses("5", "<> 5") +
                   Statistic + twoRegion + experiment("(5.5-5)/(1/root(10))", "1.581") +
                   conclusion("Since |t| < 2.262, we fail to reject Ho. We therefore have "
                              "insufficient evidence to show that the true mean is not 5.");
        // 2.0 lies beyond the one-sided 1.833 but not beyond 2.262.
        QTest::newRow("two-tailed, between the one- and two-sided values")
            << F::test("9", "4.333", "1", A05, "5", TwoTailed)
            << dataLines("n = 9, y = 4.333, s = 1, u0 = 5, a = 0.05;") + hypotheses("5", "<> 5") +
                   Statistic +
                   region({"For Ha: u <> 5, we reject Ho if", I + "|t| > tn-1,a/2",
                           I + "|t| > t(8,0.025)", I + "|t| > 2.306"}) +
                   experiment("(4.333-5)/(1/root(9))", "-2.001") +
                   conclusion("Since |t| < 2.306, we fail to reject Ho. We therefore have "
                              "insufficient evidence to show that the true mean is not 5.");
        // At a = 0.01 the two-tailed block reads half the level, t(9,0.005) = 3.25. Since 1.2 ×
        // root(10) = 3.795 exceeds it, Ho is rejected.
        QTest::newRow("two-tailed at 0.010, rejected")
            << F::test("10", "6.2", "1", A01, "5", TwoTailed)
            << dataLines("n = 10, y = 6.2, s = 1, u0 = 5, a = 0.01;") + hypotheses("5", "<> 5") +
                   Statistic +
                   region({"For Ha: u <> 5, we reject Ho if", I + "|t| > tn-1,a/2",
                           I + "|t| > t(9,0.005)", I + "|t| > 3.25"}) +
                   experiment("(6.2-5)/(1/root(10))", "3.795") +
                   conclusion("Since |t| > 3.25, we succeed to reject Ho. We therefore have "
                              "sufficient evidence to show that the true mean is not 5.");

        // ha is set after test(), so the Ha box holds 505 while u0 stays 500. The hypothesis and
        // region echo 505, but t = 7/(12/5) = 2.917 is still computed against u0, and the
        // conclusion names 500.
        SigInputs own = F::test("25", "507", "12", A10, "500", Upper);
        own.ha = "505";
        QTest::newRow("upper alternative as edited, t against u0")
            << own
            << dataLines("n = 25, y = 507, s = 12, u0 = 500, a = 0.1;") +
                   hypotheses("500", "> 505") + Statistic +
                   region({"For Ha: u > 505, we reject Ho if", I + "t > tn-1,a",
                           I + "t > t(24,0.1)", I + "t > 1.318"}) +
                   experiment("(507-500)/(12/root(25))", "2.917") +
                   conclusion("Since t > 1.318, we have sufficient evidence to reject Ho. We "
                              "therefore have enough evidence to suggest that the true mean is "
                              "more than 500.");

        // The same for the lower tail: -7/2.4 = -2.917 < -1.318. The edited 495 appears only in Ha
        // and in the region.
        SigInputs ownLower = F::test("25", "493", "12", A10, "500", Lower);
        ownLower.ha = "495";
        QTest::newRow("lower alternative as edited, t against u0")
            << ownLower
            << dataLines("n = 25, y = 493, s = 12, u0 = 500, a = 0.1;") +
                   hypotheses("500", "< 495") + Statistic +
                   region({"For Ha: u < 495, we reject Ho if", I + "t < - tn-1,a",
                           I + "t < - t(24,0.1)", I + "t < -1.318"}) +
                   experiment("(493-500)/(12/root(25))", "-2.917") +
                   conclusion("Since t < -1.318, we have sufficient evidence to reject Ho. We "
                              "therefore have enough evidence to suggest that the true mean is "
                              "less than 500.");

        // With s = 0 the transcript ends after the substituted values. There is no t line, no step
        // 5 and no DONE., and solution() still expects no message.
        QTest::newRow("s = 0 stops after the values of step 4")
            << F::test("10", "5.5", "0", A05, "5", Upper)
            << dataLines("n = 10, y = 5.5, s = 0, u0 = 5, a = 0.05;") + hypotheses("5", "> 5") +
                   Statistic + upperRegion +
                   QStringList{"Step 4 - Conduct Experiment and Calculate Test Statistic:",
                               I + "t = (y-u0)/(s/root(n))", I + "t = (5.5-5)/(0/root(10))"};
    }

    void solution()
    {
        QFETCH(SigInputs, inputs);
        QFETCH(QStringList, expected);
        SigTestFrm &f = fixture.open();
        SigTestFixture::enter(f, inputs);
        // Stale text is put in the box, so the comparison below shows that SOLVE clears the box
        // before typing.
        f.EqText->TextBox()->setPlainText(QStringLiteral("an earlier solution"));
        f.Command2_Click();
        QCOMPARE(SigTestFixture::typed(f), lines(expected));
        QVERIFY(fixture.messages.isEmpty());
        // After a finished request the caption returns to SOLVE and RequestRunning reports false.
        QCOMPARE(f.Command2->text(), QStringLiteral("SOLVE"));
        QVERIFY(!f.RequestRunning());
    }

    // Each row is an input the form refuses with exactly one message.
    void refusalLeavesTheEarlierSolution_data()
    {
        QTest::addColumn<SigInputs>("inputs");
        QTest::addColumn<QString>("message");
        using F = SigTestFixture;
        QTest::newRow("sample size 0") << F::test("0", "5.5", "1", A05, "5", Upper)
                                       << QStringLiteral("'Sample size' cannot be less than one");
        // n = 1 gives 0 degrees of freedom, for which the table has no row.
        QTest::newRow("no critical value")
            << F::test("1", "5.5", "1", A05, "5", Upper)
            << QStringLiteral("No critical value in the T-Table for 0 degrees of freedom and "
                              "alpha 0.05! Please change the data and try again.");
        // A default SigInputs has nothing ticked.
        QTest::newRow("nothing asked") << SigInputs()
                                       << QStringLiteral("No question is requested! Please "
                                                         "select the desired question and try "
                                                         "again.");
    }

    void refusalLeavesTheEarlierSolution()
    {
        QFETCH(SigInputs, inputs);
        QFETCH(QString, message);
        SigTestFrm &f = fixture.open();
        // A valid solve comes first, to obtain a finished transcript to preserve.
        SigTestFixture::enter(f, SigTestFixture::test("10", "5.5", "1", A05, "5", Upper));
        f.Command2_Click();
        const QString earlier = SigTestFixture::typed(f);
        QVERIFY(earlier.endsWith(QLatin1String("DONE.\n")));

        // Destroying all forms and opening again gives a second form g. Nothing carries over from
        // f except the text put back by hand.
        Forms::DestroyAll();
        SigTestFrm &g = fixture.open();
        g.EqText->TextBox()->setPlainText(earlier);
        SigTestFixture::enter(g, inputs);
        g.Command2_Click();
        // The refusal must leave the box exactly as it was and show one message. It must also
        // restore the caption, and the button colour must match Command1.
        QCOMPARE(SigTestFixture::typed(g), earlier);
        QCOMPARE(fixture.messages, QStringList{message});
        QCOMPARE(g.Command2->text(), QStringLiteral("SOLVE"));
        QCOMPARE(TopicFrm::BackColor(g.Command2), TopicFrm::BackColor(g.Command1));
    }

    // Every pause watches STOP: a click during a pause ends the request at
    // once, before the next step's heading.
    void stopDuringAPauseEndsTheRequestAtOnce_data()
    {
        // linesBefore counts the lines typed before a pause. By the helper sizes it is 3, then +4,
        // +3, +8 and +5, landing each time on the next step heading.
        QTest::addColumn<int>("linesBefore");
        QTest::addColumn<QString>("nextLine");
        QTest::newRow("after the data") << 3 << "Step 1 - State the Hypotheses:";
        QTest::newRow("after step 1") << 7 << "Step 2 - State the Test Statistic:";
        QTest::newRow("after step 2") << 10 << "Step 3 - State the Critical or Rejection Region:";
        QTest::newRow("after step 3")
            << 18 << "Step 4 - Conduct Experiment and Calculate Test Statistic:";
        QTest::newRow("after step 4") << 23 << "Step 5 - Reach Conclusions and State in English:";
    }

    void stopDuringAPauseEndsTheRequestAtOnce()
    {
        QFETCH(int, linesBefore);
        QFETCH(QString, nextLine);
        SigTestFrm &f = fixture.open();
        SigTestFixture::enter(f, SigTestFixture::test("10", "5.5", "1", A05, "5", Upper));
        const QStringList all =
            dataLines("n = 10, y = 5.5, s = 1, u0 = 5, a = 0.05;") + hypotheses("5", "> 5") +
            Statistic +
            region({"For Ha: u > 5, we reject Ho if", I + "t > tn-1,a", I + "t > t(9,0.05)",
                    I + "t > 1.833"}) +
            experiment("(5.5-5)/(1/root(10))", "1.581") +
            conclusion("Since it is not true that t > 1.833, we don't have sufficient evidence "
                       "to reject Ho. We therefore accept that the true mean is not more than 5.");
        // Guards these counts against the helpers: the line at that index must be the heading that
        // STOP should prevent.
        QCOMPARE(all.at(linesBefore), nextLine);
        const QString before = lines(all.mid(0, linesBefore));

        // A nonzero delay makes each step pause. Time advances only through the yield hook, by
        // 0.01 per yield, so the time the request runs on after STOP is counted in yields.
        General::StepDelay = 10;
        double now = 1000;
        // Only a pause reads the clock, so a read after the step was typed
        // shows that its pause has begun.
        int clockReads = 0;
        Events::SetClockHook([&]() {
            ++clockReads;
            return now;
        });
        double stoppedAt = -1;
        int readsWhenTyped = -1;
        bool pauseHadBegun = false;
        // The two halves of the last line break each yield once; the third
        // yield with the same text is the pause.
        int yieldsAfterTheStep = 0;
        Events::SetYieldHook([&]() {
            now += 0.01;
            // Acts only while the box shows exactly the text up to the pause point. Earlier and
            // later yields just move the clock.
            if (SigTestFixture::typed(f) != before)
                return;
            // Number of clock reads at the moment the step's text first became complete.
            if (readsWhenTyped < 0)
                readsWhenTyped = clockReads;
            // On the third matching yield, STOP is clicked from inside the hook, while the request
            // is still running. pauseHadBegun records whether the clock was read after the text
            // completed.
            if (stoppedAt < 0 && ++yieldsAfterTheStep == 3) {
                stoppedAt = now;
                pauseHadBegun = clockReads > readsWhenTyped;
                f.Command2_Click();
            }
        });
        f.Command2_Click();
        // stoppedAt stays -1 if the box never matched before, for example when linesBefore is
        // wrong.
        QVERIFY(stoppedAt > 0);
        QVERIFY2(pauseHadBegun, "STOP was pressed before the pause began");
        QCOMPARE(SigTestFixture::typed(f), before);
        // Fewer than about five further 0.01 ticks may pass after the click, so the pause ended at
        // once rather than running out.
        QVERIFY2(now - stoppedAt < 0.05, "the pause ran on after STOP");
        QCOMPARE(f.Command2->text(), QStringLiteral("SOLVE"));
        QVERIFY(!f.RequestRunning());

        // A later SOLVE starts afresh in a cleared box.
        General::StepDelay = 0;
        Events::SetYieldHook(nullptr);
        f.Command2_Click();
        const QString again = SigTestFixture::typed(f);
        QCOMPARE(again, lines(all));
    }

    // The solution is typed for the test that was asked for, even when the
    // student clicks the other direction while it is being typed.
    void directionClickedDuringTheSolutionChangesNothing()
    {
        SigTestFrm &f = fixture.open();
        // Lower tail with y = 4, so a correct solution rejects with t = -3.162.
        SigTestFixture::enter(f, SigTestFixture::test("10", "4", "1", A05, "5", Lower));
        bool clicked = false;
        // Sets Option1(2) once, on the first yield after the Step 1 heading appears.
        Events::SetYieldHook([&]() {
            if (!clicked && SigTestFixture::typed(f).contains(QLatin1String("Step 1"))) {
                clicked = true;
                f.Option1(2)->SetValue(true);
            }
        });
        f.Command2_Click();
        QVERIFY(clicked);
        // The click did take effect on the form.
        QVERIFY(f.Option1(2)->Value());
        const QString text = SigTestFixture::typed(f);
        QVERIFY(text.contains(I + "Ha: u < 5\n"));
        QVERIFY(text.contains(I + "t < -1.833\n"));
        QVERIFY(text.contains(QLatin1String("Since t < -1.833, we have sufficient evidence")));
        // No upper-tail line appears anywhere, so the typed solution keeps the direction that was
        // set before SOLVE.
        QVERIFY(!text.contains(QLatin1String("t >")));
    }
};

// The .moc include below is needed because the Q_OBJECT class is declared in this .cpp file.
QF_REGISTER_TEST(SigTestSolutionTest)
#include "SigTestSolutionTest.moc"
