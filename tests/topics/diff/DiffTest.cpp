/*
 * Tests the diff calculation object, built from an open DiffFrm, through its string getters and
 * its validation messages. Each getter returns the value as the worked solution shows it. Sp
 * depends on GetSp2 having run first, and t on GetSp. GetTT looks up the critical value at half
 * the chosen level and sets reject from whatever t holds at that moment. The constructor checks
 * the inputs in a fixed order and records one message, caught by the fixture, setting Error. The
 * critical value comes from a T table that General loads from a file, and the last test points it
 * at a missing file.
 */
#include "DiffFixture.h"
#include "TestRegistry.h"

#include "platform/RuntimeError.h"
#include "topics/diff/Diff.h"

#include <QTest>
#include <functional>
#include <map>

namespace {

// The getters in the order the worked solution asks them, as it shows them.
QStringList valuesInOrder(diff &d)
{
    // The getters run in dependency order, and reject is read only after GetTT, which the tests
    // show is what sets it.
    QStringList v;
    v << d.GetY1() << d.GetY2() << d.GetS1() << d.GetS2() << d.GetN1() << d.GetN2() << d.GetN1_1()
      << d.GetN2_1() << d.GetSp2() << d.GetSp() << d.GetT() << d.GetA() << d.GetN1_N2_2()
      << d.GetHalfA() << d.GetTT()
      << (d.reject.value() ? QStringLiteral("True") : QStringLiteral("False"));
    return v;
}

// Messages are compared verbatim with what the fixture recorded from the message boxes.
const QString NoQuestion =
    QStringLiteral("No question is requested! Please select the desired question and try again.");
const QString SizeBelowOne = QStringLiteral("'Sample size' cannot be less than one");
const QString NegativeVariance = QStringLiteral("'Variance' cannot be negative");

QString incorrect(const QString &label)
{
    return QStringLiteral("Incorrect value entered in the '") + label + QStringLiteral("' field!");
}

// The degrees of freedom and the level appear in the message as the diff shows them. For example,
// a chosen "0.010" reads "0.01".
QString noCriticalValue(const QString &df, const QString &alpha)
{
    return QStringLiteral("No critical value in the T-Table for ") + df +
           QStringLiteral(" degrees of freedom and alpha ") + alpha +
           QStringLiteral("! Please change the data and try again.");
}

} // namespace

class DiffTest : public QObject
{
    Q_OBJECT

    DiffFixture fixture;

private slots:
    void cleanup() { fixture.close(); }

    void values_data()
    {
        QTest::addColumn<DiffInputs>("inputs");
        QTest::addColumn<QStringList>("expected");

        using F = DiffFixture;
        // y1, y2, s1, s2, n1, n2, n1-1, n2-1, (Sp)^2, Sp, t, a, df, a/2, T, reject
        QTest::newRow("equal groups")
            << F::example()
            << QStringList{"10", "8", "4",     "4",    "5", "5",     "4",     "4",
                           "4",  "2", "1.581", "0.05", "8", "0.025", "2.306", "False"};
        // Sp is no whole number: its root is shown unrounded, (Sp)^2 rounded.
        QTest::newRow("unequal sizes and variances")
            << F::make("25.3", "3.1", "7", "22.8", "5.6", "12")
            << QStringList{"25.3",  "22.8",     "3.1",  "5.6",  "7",  "12",    "6",    "11",
                           "4.718", "2.172014", "2.42", "0.05", "17", "0.025", "2.11", "True"};
        // The two-sided test looks up half the level: at 0.05 the critical
        // value of 8 degrees of freedom is 2.306, not the one-sided 1.86
        // that a t of 2.446 would also pass.
        QTest::newRow("rejects at the halved level")
            << F::make("3.5", "1.25", "4", "5.75", "2.5", "6")
            << QStringList{"3.5",   "5.75",     "1.25",  "2.5",  "4", "6",     "3",     "5",
                           "2.031", "1.425219", "2.446", "0.05", "8", "0.025", "2.306", "True"};
        // Same data as the row before it, but at 0.01 the lookup uses 0.005, giving 3.355, so t =
        // 2.446 no longer rejects.
        QTest::newRow("the list's 0.010 reads as 0.01")
            << F::make("3.5", "1.25", "4", "5.75", "2.5", "6", "0.010")
            << QStringList{"3.5",   "5.75",     "1.25",  "2.5",  "4", "6",     "3",     "5",
                           "2.031", "1.425219", "2.446", "0.01", "8", "0.005", "3.355", "False"};
        // |10 - 7.0831|/(2*root(0.4)) rounds to 2.306, equal to the critical value, and equality
        // does not reject.
        QTest::newRow("a t equal to the critical value does not reject")
            << F::make("10", "4", "5", "7.0831", "4", "5")
            << QStringList{"10", "7.0831", "4",     "4",    "5", "5",     "4",     "4",
                           "4",  "2",      "2.306", "0.05", "8", "0.025", "2.306", "False"};
        // 2.92/1.2649 = 2.3085, shown as 2.308, which is above 2.306 and rejects.
        QTest::newRow("just above it rejects")
            << F::make("10", "4", "5", "7.08", "4", "5")
            << QStringList{"10", "7.08", "4",     "4",    "5", "5",     "4",     "4",
                           "4",  "2",    "2.308", "0.05", "8", "0.025", "2.306", "True"};
        // Size 7.5 becomes 8 and 6.5 becomes 6. Then (Sp)^2 = (7*0 + 5*2)/12 = 0.833 and Sp =
        // 0.9128709. t = 3/(0.9128709*0.54006) = 6.085 with 12 degrees of freedom.
        QTest::newRow("sizes round half to even, a variance of 0 is accepted")
            << F::make("-1.5", "0", "7.5", "1.5", "2", "6.5", "0.1")
            << QStringList{"-1.5",  "1.5",       "0",     "2",   "8",  "6",    "7",     "5",
                           "0.833", "0.9128709", "6.085", "0.1", "12", "0.05", "1.782", "True"};
        // n1 = 1 gives n1-1 = 0, and the pooled variance still forms: (0*1 + 2*1)/2 = 1. Then t =
        // 1/root(1 + 1/3) = 0.866.
        QTest::newRow("a size of 1 is accepted")
            << F::make("5", "1", "1", "4", "1", "3")
            << QStringList{"5", "4", "1",     "1",    "1", "3",     "0",     "2",
                           "1", "1", "0.866", "0.05", "2", "0.025", "4.303", "False"};
    }

    void values()
    {
        QFETCH(DiffInputs, inputs);
        QFETCH(QStringList, expected);
        DiffFrm &f = fixture.open();
        DiffFixture::enter(f, inputs);
        diff d(f);
        QVERIFY(!d.Error);
        QVERIFY(fixture.messages.isEmpty());
        // Constructing the diff decides nothing; reject stays empty until GetTT runs.
        QVERIFY(!d.reject.has_value());
        QCOMPARE(valuesInOrder(d), expected);
        // Asking again gives the same.
        QCOMPARE(valuesInOrder(d), expected);
    }

    void spAndTComeFromTheirEarlierGetters()
    {
        DiffFrm &f = fixture.open();
        DiffFixture::enter(f, DiffFixture::example());
        diff d(f);
        // GetSp reads the pooled variance stored by GetSp2, so before that call it reports 0.
        QCOMPARE(d.GetSp(), QStringLiteral("0"));
        // Without Sp the t value cannot be formed.
        QVERIFY_THROWS_EXCEPTION(RuntimeError, d.GetT());
        QCOMPARE(d.GetSp2(), QStringLiteral("4"));
        QCOMPARE(d.GetSp(), QStringLiteral("2"));
        // Before GetT, t is 0 and nothing is rejected.
        QCOMPARE(d.GetTT(), QStringLiteral("2.306"));
        // GetTT compares the t held so far, here still 0, so reject is set to false rather than
        // left empty.
        QCOMPARE(d.reject, std::optional<bool>(false));
    }

    void bothVariancesZeroFailAtT()
    {
        DiffFrm &f = fixture.open();
        DiffFixture::enter(f, DiffFixture::make("10", "0", "5", "8", "0", "5"));
        diff d(f);
        QVERIFY(!d.Error);
        QCOMPARE(d.GetSp2(), QStringLiteral("0"));
        QCOMPARE(d.GetSp(), QStringLiteral("0"));
        try {
            d.GetT();
            QFAIL("t was formed with Sp = 0");
        } catch (const RuntimeError &e) {
            // An Sp of 0 passes validation and the variance getters. Forming t then raises the
            // division-by-zero runtime error.
            QCOMPARE(e.number(), int(RuntimeError::DivisionByZero));
        }
    }

    void validation_data()
    {
        QTest::addColumn<DiffInputs>("inputs");
        QTest::addColumn<QString>("message");

        using F = DiffFixture;
        // Rows whose names pair two faults show the check order: sizes and the level before the
        // question tick, the mean before the variance, and the question before the table lookup.
        QTest::newRow("size 0") << F::make("10", "4", "0", "8", "4", "5") << SizeBelowOne;
        QTest::newRow("size -1 in B") << F::make("10", "4", "5", "8", "4", "-1") << SizeBelowOne;
        QTest::newRow("size 0.5 rounds to 0")
            << F::make("10", "4", "0.5", "8", "4", "5") << SizeBelowOne;
        QTest::newRow("size of letters")
            << F::make("10", "4", "five", "8", "4", "5") << incorrect("Sample size");
        // 40000 does not fit the 16-bit range the sizes are read into, so it is reported as an
        // incorrect entry rather than as too large.
        QTest::newRow("size beyond 32767")
            << F::make("10", "4", "5", "8", "4", "40000") << incorrect("Sample size");
        QTest::newRow("empty size")
            << F::make("10", "4", "", "8", "4", "5") << incorrect("Sample size");
        QTest::newRow("mean of letters")
            << F::make("10", "4", "5", "x", "4", "5") << incorrect("Mean");
        QTest::newRow("variance -0.5")
            << F::make("10", "-0.5", "5", "8", "4", "5") << NegativeVariance;
        QTest::newRow("variance -0.5 in B")
            << F::make("10", "4", "5", "8", "-0.5", "5") << NegativeVariance;
        QTest::newRow("variance of letters")
            << F::make("10", "4", "5", "8", "four", "5") << incorrect("Variance");
        QTest::newRow("no level picked")
            << F::make("10", "4", "5", "8", "4", "5", "") << incorrect("Alpha");
        QTest::newRow("question left unticked")
            << F::make("10", "4", "5", "8", "4", "5", "0.05", false) << NoQuestion;
        QTest::newRow("a bad size comes before the missing question")
            << F::make("10", "4", "0", "8", "4", "5", "0.05", false) << SizeBelowOne;
        QTest::newRow("a bad level comes before the missing question")
            << F::make("10", "4", "5", "8", "4", "5", "", false) << incorrect("Alpha");
        QTest::newRow("bad mean before bad variance")
            << F::make("?", "-1", "5", "8", "4", "5") << incorrect("Mean");
        QTest::newRow("both sizes 1: no degrees of freedom")
            << F::make("10", "4", "1", "8", "4", "1") << noCriticalValue("0", "0.05");
        // 600 + 403 - 2 = 1001 degrees of freedom, one past the table's last row of 1000.
        QTest::newRow("more degrees of freedom than the table holds")
            << F::make("10", "4", "600", "8", "4", "403") << noCriticalValue("1001", "0.05");
        QTest::newRow("the level is named as chosen")
            << F::make("10", "4", "600", "8", "4", "403", "0.010")
            << noCriticalValue("1001", "0.01");
        // 32767 + 32767 - 2 = 65532 is reported in the message as a row the table lacks, not as an
        // overflow error.
        QTest::newRow("sizes whose sum leaves the 16-bit range")
            << F::make("10", "4", "32767", "8", "4", "32767") << noCriticalValue("65532", "0.05");
        QTest::newRow("a missing question before the missing table row")
            << F::make("10", "4", "1", "8", "4", "1", "0.05", false) << NoQuestion;
    }

    void validation()
    {
        QFETCH(DiffInputs, inputs);
        QFETCH(QString, message);
        DiffFrm &f = fixture.open();
        DiffFixture::enter(f, inputs);
        // A row left unticked by the question rule would hide the fault.
        QCOMPARE(f.Check1(2)->Value(), inputs.question ? 1 : 0);
        // Building the diff runs the validation; one failure sets Error and records its message.
        diff d(f);
        QVERIFY(d.Error);
        QCOMPARE(fixture.messages, QStringList{message});
    }

    void everyListedLevelLooksUpItsHalf_data()
    {
        QTest::addColumn<QString>("level");
        QTest::addColumn<QString>("half");
        QTest::addColumn<QString>("critical");
        // Halved in single precision, each level still matches the table's
        // row exactly.
        QTest::newRow("0.1") << "0.1"
                             << "0.05"
                             << "1.86";
        // 0.05 halves to 0.025, and with the example's 8 degrees of freedom the two-sided critical
        // value is 2.306.
        QTest::newRow("0.05") << "0.05"
                              << "0.025"
                              << "2.306";
        QTest::newRow("0.025") << "0.025"
                               << "0.0125"
                               << "2.752";
        QTest::newRow("0.010") << "0.010"
                               << "0.005"
                               << "3.355";
        QTest::newRow("0.005") << "0.005"
                               << "0.0025"
                               << "3.833";
    }

    void everyListedLevelLooksUpItsHalf()
    {
        QFETCH(QString, level);
        QFETCH(QString, half);
        QFETCH(QString, critical);
        DiffFrm &f = fixture.open();
        DiffFixture::enter(f, DiffFixture::example(level));
        diff d(f);
        QVERIFY(!d.Error);
        QVERIFY(fixture.messages.isEmpty());
        QCOMPARE(d.GetHalfA(), half);
        QCOMPARE(d.GetTT(), critical);
    }

    void highestRowOfTheTableIsFound()
    {
        DiffFrm &f = fixture.open();
        // 600 + 402 - 2 = 1000 reaches the table's last row, which at 0.1 (looked up at 0.05)
        // holds 1.646.
        DiffFixture::enter(f, DiffFixture::make("10", "4", "600", "8", "4", "402", "0.1"));
        diff d(f);
        QVERIFY(!d.Error);
        QCOMPARE(d.GetN1_N2_2(), QStringLiteral("1000"));
        QCOMPARE(d.GetTT(), QStringLiteral("1.646"));
    }

    void tableThatFailedToLoadRefuses()
    {
        DiffFrm &f = fixture.open();
        DiffFixture::enter(f, DiffFixture::example());
        General::TTablePath = QStringLiteral("/nonexistent/Table_T.dat");
        // Reloading from a path that does not exist leaves the table with no rows, so even the
        // example's 8 degrees of freedom find no critical value.
        General::ReadTTable();
        // Messages are cleared so that only the one raised by building the diff is compared.
        fixture.messages.clear();
        diff d(f);
        QVERIFY(d.Error);
        QCOMPARE(fixture.messages, QStringList{noCriticalValue("8", "0.05")});
    }
};

// Registers the class with the test registry alongside the other topic tests.
QF_REGISTER_TEST(DiffTest)
#include "DiffTest.moc"
