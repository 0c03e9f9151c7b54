/*
 * Tests the SigTest calculation object on its own, constructing it straight from a form filled by
 * SigTestFixture and reading its members rather than the typed solution. Refusal rows check that
 * an invalid form sets Error and produces one particular message. Value rows name a member as a
 * string that valueOf maps to its getter, so each row compares one displayed result. Further tests
 * walk t across the critical value, cover a zero deviation, a t beyond float range and an emptied
 * table, and check every level and its half in the shipped T table for 1 to 1000 degrees of
 * freedom.
 */
#include "SigTestFixture.h"
#include "TestRegistry.h"

#include "platform/Convert.h"
#include "platform/RuntimeError.h"
#include "shared/AlphaLevel.h"
#include "topics/sigtest/SigTest.h"

#include <QTest>
#include <functional>
#include <map>

namespace {

// Shared by the refusal rows where no test kind, or no one-sided direction, is chosen.
const QString NoQuestion =
    QStringLiteral("No question is requested! Please select the desired question and try again.");

// The message echoes df and alpha as given text; for example noRow("0", "0.05") for a sample of
// one.
QString noRow(const QString &df, const QString &alpha)
{
    return QStringLiteral("No critical value in the T-Table for ") + df +
           QStringLiteral(" degrees of freedom and alpha ") + alpha +
           QStringLiteral("! Please change the data and try again.");
}

// The field label appears in quotes, for example badField("Alpha").
QString badField(const QString &label)
{
    return QStringLiteral("Incorrect value entered in the '") + label + QStringLiteral("' field!");
}

// A member's result as the worked solution shows it.
QString valueOf(const SigTest &d, const QString &member)
{
    // Static, so the map is built once. Each lambda returns the member's QString as shown, and the
    // bool from rejectH0 becomes True or False to fit the same column.
    static const std::map<QString, std::function<QString(const SigTest &)>> members = {
        {"GetN", [](const SigTest &d) { return d.GetN(); }},
        {"GetN_1", [](const SigTest &d) { return d.GetN_1(); }},
        {"GetMean", [](const SigTest &d) { return d.GetMean(); }},
        {"getActualMean", [](const SigTest &d) { return d.getActualMean(); }},
        {"getVariance", [](const SigTest &d) { return d.getVariance(); }},
        {"getAlpha", [](const SigTest &d) { return d.getAlpha(); }},
        {"getU1", [](const SigTest &d) { return d.getU1(); }},
        {"getU2", [](const SigTest &d) { return d.getU2(); }},
        {"getTableAlpha", [](const SigTest &d) { return d.getTableAlpha(); }},
        {"TableT", [](const SigTest &d) { return d.TableT(); }},
        {"GetT", [](const SigTest &d) { return d.GetT(); }},
        {"rejectH0",
         [](const SigTest &d) {
             return d.rejectH0() ? QStringLiteral("True") : QStringLiteral("False");
         }},
    };
    const auto it = members.find(member);
    // qFatal aborts the whole run, so a misspelt member name in a data row cannot pass silently.
    if (it == members.end())
        qFatal("no member %s", qPrintable(member));
    return it->second(d);
}

} // namespace

// Each row opens a new form through the fixture, which records message boxes in fixture.messages;
// cleanup closes it.
class SigTestTest : public QObject
{
    Q_OBJECT

    SigTestFixture fixture;

private slots:
    void cleanup() { fixture.close(); }

    void refusals_data()
    {
        QTest::addColumn<SigInputs>("inputs");
        QTest::addColumn<QString>("message");

        using F = SigTestFixture;
        // Copies ok, applies one change and returns the copy, so each row alters only the fields
        // it names.
        const auto with = [](SigInputs in, const std::function<void(SigInputs &)> &change) {
            change(in);
            return in;
        };
        const SigInputs ok = F::test("10", "5.5", "1", A05, "5", Upper);

        // 0.5 is rounded to 0 before the lower-bound check, giving the bound message rather than a
        // field error.
        QTest::newRow("sample size 0.5 rounds to 0")
            << with(ok, [](SigInputs &in) { in.n = "0.5"; })
            << QStringLiteral("'Sample size' cannot be less than one");
        QTest::newRow("sample size 0") << with(ok, [](SigInputs &in) { in.n = "0"; })
                                       << QStringLiteral("'Sample size' cannot be less than one");
        // 40000 is refused as an incorrect field value, not by the less-than-one rule.
        QTest::newRow("sample size 40000 is beyond a count")
            << with(ok, [](SigInputs &in) { in.n = "40000"; }) << badField("Sample size");
        QTest::newRow("sample size of letters")
            << with(ok, [](SigInputs &in) { in.n = "ten"; }) << badField("Sample size");
        // Two faults in one form: the sample size is checked and reported first, and only one
        // message is shown.
        QTest::newRow("negative size before a bad mean") << with(ok, [](SigInputs &in) {
            in.n = "-3";
            in.y = "abc";
        }) << QStringLiteral("'Sample size' cannot be less than one");
        QTest::newRow("empty mean")
            << with(ok, [](SigInputs &in) { in.y = ""; }) << badField("Actual mean");
        QTest::newRow("standard deviation of letters")
            << with(ok, [](SigInputs &in) { in.s = "s"; }) << badField("Actual standard deviation");
        QTest::newRow("s = -1") << with(ok, [](SigInputs &in) { in.s = "-1"; })
                                << QStringLiteral("'Standard deviaition' cannot be negative");
        // Likewise the negative deviation is reported before the empty alpha. As in the "empty
        // alpha" row, alpha -2 leaves alpha empty.
        QTest::newRow("negative s before an empty alpha") << with(ok, [](SigInputs &in) {
            in.s = "-1";
            in.alpha = -2;
        }) << QStringLiteral("'Standard deviaition' cannot be negative");
        QTest::newRow("empty alpha")
            << with(ok, [](SigInputs &in) { in.alpha = -2; }) << badField("Alpha");
        QTest::newRow("empty u0") << with(ok, [](SigInputs &in) { in.u0 = ""; })
                                  << badField("Ho:u");
        // The Ha box is read for a one-sided test, so an empty or non-numeric box is refused in
        // either direction.
        QTest::newRow("empty Ha box, lower tail") << with(ok, [](SigInputs &in) {
            in.direction = Lower;
            in.ha = "";
        }) << badField("Ha:u");
        QTest::newRow("Ha box of letters, upper tail")
            << with(ok, [](SigInputs &in) { in.ha = "five"; }) << badField("Ha:u");
        QTest::newRow("nothing ticked") << SigInputs() << NoQuestion;
        // Without a kind, or without a direction for a one-sided test, no question is asked.
        QTest::newRow("no test kind") << with(ok, [](SigInputs &in) {
            in.kind = -1;
            in.direction = -1;
        }) << NoQuestion;
        QTest::newRow("one-sided without a direction")
            << with(ok, [](SigInputs &in) { in.direction = -1; }) << NoQuestion;
        // n = 1 gives 0 degrees of freedom and n = 1002 gives 1001; the table has no row for
        // either.
        QTest::newRow("no row for 0 degrees of freedom")
            << with(ok, [](SigInputs &in) { in.n = "1"; }) << noRow("0", "0.05");
        QTest::newRow("no row beyond 1000 degrees of freedom")
            << with(ok, [](SigInputs &in) { in.n = "1002"; }) << noRow("1001", "0.05");
        // Two-tailed, the lookup reads half of 0.01, yet the message names the level as chosen.
        QTest::newRow("two-tailed: the level as chosen in the message")
            << F::test("1002", "5.5", "1", A01, "5", TwoTailed) << noRow("1001", "0.01");
    }

    void refusals()
    {
        QFETCH(SigInputs, inputs);
        QFETCH(QString, message);
        SigTestFrm &f = fixture.open();
        SigTestFixture::enter(f, inputs);
        // The constructor validates the form, setting Error and showing the message.
        SigTest d(f);
        QVERIFY(d.Error);
        // Exactly one message: the first fault found is the only one reported.
        QCOMPARE(fixture.messages, QStringList{message});
    }

    void values_data()
    {
        QTest::addColumn<SigInputs>("inputs");
        QTest::addColumn<QString>("member");
        QTest::addColumn<QString>("expected");

        using F = SigTestFixture;
        // n = 10 gives 9 degrees of freedom, with 1.833 at 0.05 and 2.262 at 0.025.
        const SigInputs upper = F::test("10", "5.5", "1", A05, "5", Upper);
        const SigInputs lower = F::test("10", "4.5", "1", A05, "5", Lower);
        const SigInputs two = F::test("10", "5.5", "1", A05, "5", TwoTailed);

        QTest::newRow("n") << upper << "GetN"
                           << "10";
        QTest::newRow("degrees of freedom") << upper << "GetN_1"
                                            << "9";
        QTest::newRow("u0") << upper << "GetMean"
                            << "5";
        QTest::newRow("y") << upper << "getActualMean"
                           << "5.5";
        QTest::newRow("s") << upper << "getVariance"
                           << "1";
        QTest::newRow("alpha") << upper << "getAlpha"
                               << "0.05";
        // (5.5-5) × root(10) = 1.5811, shown rounded to three places.
        QTest::newRow("t rounded to three decimals") << upper << "GetT"
                                                     << "1.581";
        QTest::newRow("upper critical value") << upper << "TableT"
                                              << "1.833";
        QTest::newRow("upper tail reads the level as chosen") << upper << "getTableAlpha"
                                                              << "0.05";
        // With the Ha box untouched the alternative equals u0. The upper test fills getU1 and
        // leaves getU2 at 0; the lower test does the reverse.
        QTest::newRow("upper alternative from u0") << upper << "getU1"
                                                   << "5";
        QTest::newRow("upper leaves u2 at 0") << upper << "getU2"
                                              << "0";
        QTest::newRow("1.581 does not reach 1.833") << upper << "rejectH0"
                                                    << "False";
        QTest::newRow("lower critical value is negative") << lower << "TableT"
                                                          << "-1.833";
        QTest::newRow("lower t") << lower << "GetT"
                                 << "-1.581";
        QTest::newRow("lower alternative from u0") << lower << "getU2"
                                                   << "5";
        QTest::newRow("two-tailed reads half the level") << two << "getTableAlpha"
                                                         << "0.025";
        QTest::newRow("two-tailed critical value") << two << "TableT"
                                                   << "2.262";

        // A two-tailed request needs no direction, and then both getU1 and getU2 hold u0.
        SigInputs edited = two;
        edited.direction = -1;
        QTest::newRow("two-tailed u1 is u0") << edited << "getU1"
                                             << "5";
        QTest::newRow("two-tailed u2 is u0") << edited << "getU2"
                                             << "5";

        // getTableAlpha is the column the lookup reads: half the chosen level for two tails, the
        // level itself for one.
        QTest::newRow("half of 0.010 is 0.005")
            << F::test("10", "5.5", "1", A01, "5", TwoTailed) << "getTableAlpha"
            << "0.005";
        // getAlpha keeps the chosen level, shown as 0.01.
        QTest::newRow("0.010 is shown as chosen")
            << F::test("10", "5.5", "1", A01, "5", TwoTailed) << "getAlpha"
            << "0.01";
        QTest::newRow("two-tailed at 0.010 reads the 0.005 row")
            << F::test("10", "5.5", "1", A01, "5", TwoTailed) << "TableT"
            << "3.25";
        QTest::newRow("half of 0.1 is 0.05")
            << F::test("10", "5.5", "1", A10, "5", TwoTailed) << "getTableAlpha"
            << "0.05";
        QTest::newRow("half of 0.025 is 0.0125")
            << F::test("10", "5.5", "1", A025, "5", TwoTailed) << "getTableAlpha"
            << "0.0125";
        QTest::newRow("half of 0.005 is 0.0025")
            << F::test("10", "5.5", "1", A005, "5", TwoTailed) << "getTableAlpha"
            << "0.0025";
        QTest::newRow("one-sided at 0.010 reads the level as chosen")
            << F::test("10", "5.5", "1", A01, "5", Lower) << "getTableAlpha"
            << "0.01";
        // n = 1001 is 1000 degrees of freedom, the largest the table answers.
        QTest::newRow("1000 degrees of freedom, the last rows of the table")
            << F::test("1001", "5.5", "1", A05, "5", Upper) << "TableT"
            << "1.646";
        QTest::newRow("1000 degrees of freedom, two-tailed at 0.025")
            << F::test("1001", "5.5", "1", A025, "5", TwoTailed) << "TableT"
            << "2.245";
        // Half of 0.1 reads the same 0.05 value, 1.833, as the one-sided upper test at 0.05.
        QTest::newRow("two-tailed at 0.1 reads the 0.05 row")
            << F::test("10", "5.5", "1", A10, "5", TwoTailed) << "TableT"
            << "1.833";
        QTest::newRow("two-tailed at 0.005 reads the 0.0025 row")
            << F::test("10", "5.5", "1", A005, "5", TwoTailed) << "TableT"
            << "3.69";

        // An edited Ha value is shown as parsed, so 3.50 becomes 3.5. t is still computed against
        // u0, 1.581 as below.
        SigInputs ownUpper = upper;
        ownUpper.ha = "7";
        QTest::newRow("upper alternative as edited") << ownUpper << "getU1"
                                                     << "7";
        SigInputs ownLower = lower;
        ownLower.ha = "3.50";
        QTest::newRow("lower alternative as edited") << ownLower << "getU2"
                                                     << "3.5";
        QTest::newRow("t tests against u0, not the edited alternative") << ownUpper << "GetT"
                                                                        << "1.581";

        // Halves round to the even neighbour, so both 1.5 and 2.5 give 2.
        QTest::newRow("sample size 1.5 is 2")
            << F::test("1.5", "5.5", "1", A05, "5", Upper) << "GetN"
            << "2";
        QTest::newRow("sample size 2.5 is 2")
            << F::test("2.5", "5.5", "1", A05, "5", Upper) << "GetN"
            << "2";
        // t = 0.0001/(1/root(4)) = 0.0002. It is shown as 0.0002 rather than rounded away to zero.
        QTest::newRow("a tiny t keeps its digit")
            << F::test("4", "0.0001", "1", A05, "0", Upper) << "GetT"
            << "0.0002";
        // t = 0 cannot exceed a positive critical value in absolute terms.
        QTest::newRow("y = u0 gives t = 0")
            << F::test("10", "5", "1", A05, "5", TwoTailed) << "GetT"
            << "0";
        QTest::newRow("y = u0 is never rejected two-tailed")
            << F::test("10", "5", "1", A05, "5", TwoTailed) << "rejectH0"
            << "False";
    }

    void values()
    {
        QFETCH(SigInputs, inputs);
        QFETCH(QString, member);
        QFETCH(QString, expected);
        SigTestFrm &f = fixture.open();
        SigTestFixture::enter(f, inputs);
        SigTest d(f);
        // Every value row must construct without error or message before the member is read.
        QVERIFY(!d.Error);
        QVERIFY(fixture.messages.isEmpty());
        QCOMPARE(valueOf(d, member), expected);
    }

    // With n = 4 and s = 2 the t value is y - u0, so y walks t across the
    // critical values of 3 degrees of freedom: 2.353 at 0.05 and 3.182 at
    // 0.025, half of 0.05.
    void decisionAtTheCriticalValue_data()
    {
        // kind is passed as the direction argument of test().
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("y");
        QTest::addColumn<QString>("t");
        QTest::addColumn<bool>("rejected");

        QTest::newRow("upper, below") << int(Upper) << "2.352"
                                      << "2.352" << false;
        // A t equal to the critical value is not rejected; only a t strictly beyond it rejects, on
        // either tail.
        QTest::newRow("upper, equal") << int(Upper) << "2.353"
                                      << "2.353" << false;
        QTest::newRow("upper, above") << int(Upper) << "2.354"
                                      << "2.354" << true;
        QTest::newRow("upper, far below") << int(Upper) << "-5"
                                          << "-5" << false;
        QTest::newRow("lower, above") << int(Lower) << "-2.352"
                                      << "-2.352" << false;
        QTest::newRow("lower, equal") << int(Lower) << "-2.353"
                                      << "-2.353" << false;
        QTest::newRow("lower, below") << int(Lower) << "-2.354"
                                      << "-2.354" << true;
        QTest::newRow("lower, far above") << int(Lower) << "5"
                                          << "5" << false;
        QTest::newRow("two-tailed, equal") << int(TwoTailed) << "3.182"
                                           << "3.182" << false;
        QTest::newRow("two-tailed, above") << int(TwoTailed) << "3.183"
                                           << "3.183" << true;
        QTest::newRow("two-tailed, negative equal") << int(TwoTailed) << "-3.182"
                                                    << "-3.182" << false;
        QTest::newRow("two-tailed, negative beyond") << int(TwoTailed) << "-3.183"
                                                     << "-3.183" << true;
        // Beyond the one-sided value but not beyond the two-tailed one: a test
        // at 0.05 must not reject at 0.10.
        QTest::newRow("two-tailed, between the one- and two-sided values")
            << int(TwoTailed) << "2.5"
            << "2.5" << false;
        // The decision compares the t the solution shows, rounded.
        QTest::newRow("upper, equal once rounded") << int(Upper) << "2.3532"
                                                   << "2.353" << false;
    }

    void decisionAtTheCriticalValue()
    {
        QFETCH(int, kind);
        QFETCH(QString, y);
        QFETCH(QString, t);
        QFETCH(bool, rejected);
        SigTestFrm &f = fixture.open();
        // n = 4, s = 2 and u0 = 0 give s/root(n) = 1, so t equals y.
        SigTestFixture::enter(f, SigTestFixture::test("4", y, "2", A05, "0", kind));
        SigTest d(f);
        QVERIFY(!d.Error);
        QCOMPARE(d.GetT(), t);
        QCOMPARE(d.rejectH0(), rejected);
    }

    void zeroDeviationFailsOnlyTheTValue()
    {
        // s = 0 passes construction and the table value still works; only the t value and the
        // decision that uses it throw RuntimeError.
        SigTestFrm &f = fixture.open();
        SigTestFixture::enter(f, SigTestFixture::test("10", "5.5", "0", A05, "5", Upper));
        SigTest d(f);
        QVERIFY(!d.Error);
        QVERIFY(fixture.messages.isEmpty());
        QCOMPARE(d.TableT(), QStringLiteral("1.833"));
        QVERIFY_THROWS_EXCEPTION(RuntimeError, d.GetT());
        QVERIFY_THROWS_EXCEPTION(RuntimeError, d.rejectH0());
    }

    void tBeyondTheSingleRangeFails()
    {
        SigTestFrm &f = fixture.open();
        // The difference 6E+38 already exceeds float's largest value, about 3.4E+38, and dividing
        // by 1E-30/root(10) enlarges it, so GetT throws RuntimeError.
        SigTestFixture::enter(f,
                              SigTestFixture::test("10", "3E+38", "1E-30", A05, "-3E+38", Upper));
        SigTest d(f);
        QVERIFY(!d.Error);
        QVERIFY_THROWS_EXCEPTION(RuntimeError, d.GetT());
    }

    void tableThatFailedToLoadRefusesEveryRequest()
    {
        SigTestFrm &f = fixture.open();
        // Emptied after open(), so the lookup for 9 degrees of freedom at 0.05 finds nothing, and
        // the request is refused as a missing row.
        General::TTable.clear();
        General::TTableRows = 0;
        SigTestFixture::enter(f, SigTestFixture::test("10", "5.5", "1", A05, "5", Upper));
        SigTest d(f);
        QVERIFY(d.Error);
        QCOMPARE(fixture.messages, QStringList{noRow("9", "0.05")});
    }

    // A two-tailed test reads half of the chosen level, so the shipped table
    // holds both for every degree of freedom a request can reach.
    void shippedTableHoldsEveryLevelAndItsHalf()
    {
        fixture.open();
        // The row count the shipped table must hold once the form is open.
        QCOMPARE(General::TTableRows, 7000);
        for (const QString &level : AlphaLevel::Levels()) {
            const float alpha = Convert::CSng(level);
            for (int df = 1; df <= 1000; ++df) {
                // Each value must be positive, and the value for the halved level larger, because
                // a smaller tail area lies further out.
                QVERIFY2(General::LookupT(df, alpha) > 0, qPrintable(level));
                QVERIFY2(General::LookupT(df, AlphaLevel::Halved(alpha)) >
                             General::LookupT(df, alpha),
                         qPrintable(level));
            }
        }
    }
};

// The .moc include below supplies the meta-object code for the Q_OBJECT class declared in this
// file.
QF_REGISTER_TEST(SigTestTest)
#include "SigTestTest.moc"
