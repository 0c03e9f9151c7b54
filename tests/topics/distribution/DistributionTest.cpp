/*
 * Checks the binomial and Poisson solution members against the numbers a worked solution shows for
 * fixed inputs, against the overflow error for inputs whose factorials or powers outgrow a double,
 * and against the message boxes raised for bad entries. Each data row opens a fresh window through
 * the fixture, enters its inputs and builds a Distribution from that window. The tested member is
 * then named by a string and read through valueOf, so a row carries only inputs, a member name and
 * the expected text. The cleanup slot closes the window after each run, so no row sees another's
 * form or recorded messages.
 */
#include "DistributionFixture.h"
#include "TestRegistry.h"

#include "platform/Convert.h"
#include "platform/RuntimeError.h"
#include "topics/distribution/Distribution.h"

#include <QTest>
#include <functional>
#include <map>

namespace {

// A member's result as the worked solution shows it.
QString valueOf(Distribution &d, const QString &member)
{
    using Convert::Str;
    // The two Decide members return a bool rather than a number, so they are written as "True" or
    // "False" here instead of going through Str.
    const auto yes = [](bool b) { return b ? QStringLiteral("True") : QStringLiteral("False"); };
    // Built once on the first call; each entry formats one member's result as the text the
    // solution displays, either through Str or, for the list members, as the string they already
    // return.
    static const std::map<QString, std::function<QString(Distribution &)>> members = {
        {"GetN", [](Distribution &d) { return Str(d.GetN()); }},
        {"GetP", [](Distribution &d) { return Str(d.GetP()); }},
        {"GetRate", [](Distribution &d) { return Str(d.GetRate()); }},
        {"GetY", [](Distribution &d) { return Str(d.GetY()); }},
        {"GetQ", [](Distribution &d) { return Str(d.GetQ()); }},
        {"GetN_Y", [](Distribution &d) { return Str(d.GetN_Y()); }},
        {"fact(Y)", [](Distribution &d) { return Str(d.fact(d.GetY())); }},
        {"BGetMean", [](Distribution &d) { return Str(d.BGetMean()); }},
        {"BGetVar", [](Distribution &d) { return Str(d.BGetVar()); }},
        {"BGetSD", [](Distribution &d) { return Str(d.BGetSD()); }},
        {"GetChoose", [](Distribution &d) { return Str(d.GetChoose()); }},
        {"BP", [](Distribution &d) { return Str(d.BP()); }},
        {"GetPListStr_Less", [](Distribution &d) { return d.GetPListStr_Less(); }},
        {"GetPListVal_Less", [](Distribution &d) { return d.GetPListVal_Less(); }},
        {"BP_Less", [](Distribution &d) { return Str(d.BP_Less()); }},
        {"GetPListStr_More", [](Distribution &d) { return d.GetPListStr_More(); }},
        {"GetPListVal_More", [](Distribution &d) { return d.GetPListVal_More(); }},
        {"BP_More", [](Distribution &d) { return Str(d.BP_More()); }},
        {"PGetSD", [](Distribution &d) { return Str(d.PGetSD()); }},
        {"PP", [](Distribution &d) { return Str(d.PP()); }},
        {"PGetPListStr_Less", [](Distribution &d) { return d.PGetPListStr_Less(); }},
        {"PGetPListVal_Less", [](Distribution &d) { return d.PGetPListVal_Less(); }},
        {"PP_Less", [](Distribution &d) { return Str(d.PP_Less()); }},
        {"PGetPListStr_More", [](Distribution &d) { return d.PGetPListStr_More(); }},
        {"PGetPListVal_More", [](Distribution &d) { return d.PGetPListVal_More(); }},
        {"PP_More", [](Distribution &d) { return Str(d.PP_More()); }},
    };
    // Handled before the map lookup because their results need yes rather than Str.
    if (member == QLatin1String("DecideLow_Less"))
        return yes(d.DecideLow_Less());
    if (member == QLatin1String("DecideHigh_More"))
        return yes(d.DecideHigh_More());
    const auto it = members.find(member);
    // A name with no entry is a fault in the test data, so it stops the whole run rather than
    // failing one row.
    if (it == members.end())
        qFatal("no member %s", qPrintable(member));
    return it->second(d);
}

} // namespace

// Data-driven QTest cases; each *_data slot fills a table whose rows are run in turn by the slot
// of the same name without the suffix.
class DistributionTest : public QObject
{
    Q_OBJECT

    DistributionFixture fixture;

private slots:
    // QTest calls this after every test function and, for data-driven ones, after every row, so
    // each row starts from a window opened anew.
    void cleanup() { fixture.close(); }

    void values_data()
    {
        QTest::addColumn<DistributionInputs>("inputs");
        QTest::addColumn<QString>("member");
        QTest::addColumn<QString>("expected");

        using F = DistributionFixture;
        // n = 10, p = 30%, y = 3 with option 0 (y =): C(10,3) = 120 and P = 120 × 0.3³ × 0.7⁷ ≈
        // 0.26683, shown as 0.267. The mean is 10 × 0.3 = 3, the variance is 3 × 0.7 = 2.1 and the
        // standard deviation is √2.1 ≈ 1.449.
        const DistributionInputs b = F::binomial("10", "30", 0, "3");
        QTest::newRow("choose") << b << "GetChoose"
                                << "120";
        QTest::newRow("P(y = 3)") << b << "BP"
                                  << "0.267";
        // p is typed as a percentage, 30, but read back as the fraction 0.3, with q = 1 − 0.3.
        QTest::newRow("p as a fraction") << b << "GetP"
                                         << "0.3";
        QTest::newRow("q") << b << "GetQ"
                           << "0.7";
        QTest::newRow("n - y") << b << "GetN_Y"
                               << "7";
        QTest::newRow("mean") << b << "BGetMean"
                              << "3";
        QTest::newRow("variance") << b << "BGetVar"
                                  << "2.1";
        QTest::newRow("standard deviation") << b << "BGetSD"
                                            << "1.449";

        // Option 1 asks for P(y < 3). The three terms below 3 are fewer than the complement's
        // eight terms, so the direct sum is expected.
        const DistributionInputs less = F::binomial("10", "30", 1, "3");
        QTest::newRow("less: direct") << less << "DecideLow_Less"
                                      << "True";
        QTest::newRow("less: terms") << less << "GetPListStr_Less"
                                     << "P(y = 0) + P(y = 1) + P(y = 2)";
        QTest::newRow("less: values") << less << "GetPListVal_Less"
                                      << "0.028 + 0.121 + 0.233";
        // The sum is taken over the rounded terms: 0.028 + 0.121 + 0.233 = 0.382, while the
        // unrounded terms add up to about 0.3828.
        QTest::newRow("less: sum") << less << "BP_Less"
                                   << "0.382";

        // Option 2 asks for P(y > 3). The complement 1 − P(0..3) has four terms, against seven for
        // the direct sum 4..10, so DecideHigh_More is False.
        const DistributionInputs more = F::binomial("10", "30", 2, "3");
        QTest::newRow("more: complement") << more << "DecideHigh_More"
                                          << "False";
        QTest::newRow("more: terms") << more << "GetPListStr_More"
                                     << "1 - P(y = 0) - P(y = 1) - P(y = 2) - P(y = 3)";
        QTest::newRow("more: values") << more << "GetPListVal_More"
                                      << "1 - 0.028 - 0.121 - 0.233 - 0.267";
        // 1 − 0.028 − 0.121 − 0.233 − 0.267 = 0.351, again taken from the rounded terms.
        QTest::newRow("more: sum") << more << "BP_More"
                                   << "0.351";
        // The sums step through other values of y, yet GetY still reads the entered 3 afterwards.
        QTest::newRow("y is put back after the sums") << more << "GetY"
                                                      << "3";

        // On a tie the direct sum has as many terms as the complement.
        QTest::newRow("tie less: direct") << F::binomial("9", "50", 1, "5") << "DecideLow_Less"
                                          << "True";
        // n = 9, y = 5: below 5 are the terms 0..4 and the complement would be 5..9, five terms
        // each, and the direct sum is expected.
        QTest::newRow("tie less: five terms")
            << F::binomial("9", "50", 1, "5") << "GetPListStr_Less"
            << "P(y = 0) + P(y = 1) + P(y = 2) + P(y = 3) + P(y = 4)";
        // For y > 4 the direct terms 5..9 and the complement's 0..4 are also five each, so the
        // direct list is expected again.
        QTest::newRow("tie more: direct") << F::binomial("9", "50", 2, "4") << "DecideHigh_More"
                                          << "True";
        QTest::newRow("tie more: five terms")
            << F::binomial("9", "50", 2, "4") << "GetPListStr_More"
            << "P(y = 5) + P(y = 6) + P(y = 7) + P(y = 8) + P(y = 9)";
        // With p = 50% the distribution is symmetric, so P(y > 4) = 0.5.
        QTest::newRow("tie more: sum") << F::binomial("9", "50", 2, "4") << "BP_More"
                                       << "0.5";
        // y = 6: below would need the six terms 0..5, while the complement needs only the four
        // terms 6..9, so the complement is expected.
        QTest::newRow("past the tie less: complement")
            << F::binomial("9", "50", 1, "6") << "GetPListStr_Less"
            << "1 - P(y = 6) - P(y = 7) - P(y = 8) - P(y = 9)";

        // With y = 0 there are no whole values below, so the list is empty and the sum is 0.
        QTest::newRow("y = 0: no terms below")
            << F::binomial("10", "30", 1, "0") << "GetPListStr_Less"
            << "";
        QTest::newRow("y = 0: nothing below") << F::binomial("10", "30", 1, "0") << "BP_Less"
                                              << "0";
        // With y = n = 10 there are no values above, so the list is empty and the sum is 0.
        QTest::newRow("y = n: no terms above")
            << F::binomial("10", "30", 2, "10") << "GetPListStr_More"
            << "";
        QTest::newRow("y = n: nothing above") << F::binomial("10", "30", 2, "10") << "BP_More"
                                              << "0";
        // 0.3¹⁰ ≈ 5.9E-06 would show as 0 at three decimals. The expected 1E-05 keeps a nonzero
        // figure.
        QTest::newRow("y = n: small P rounds to more decimals")
            << F::binomial("10", "30", 0, "10") << "BP"
            << "1E-05";
        // y = 12 lies beyond n = 10. The complement is picked but has no terms, which leaves only
        // the "1 - " prefix, and its value is 1.
        QTest::newRow("y above n: complement of nothing")
            << F::binomial("10", "30", 1, "12") << "GetPListStr_Less"
            << "1 - ";
        QTest::newRow("y above n: below is certain")
            << F::binomial("10", "30", 1, "12") << "BP_Less"
            << "1";
        QTest::newRow("y above n: nothing above") << F::binomial("10", "30", 2, "12") << "BP_More"
                                                  << "0";
        // P(y = 12) is 0 because no outcome exceeds n.
        QTest::newRow("y above n: no such outcome") << F::binomial("10", "30", 0, "12") << "BP"
                                                    << "0";
        // Both edge probabilities give a certain outcome: with p = 0 only y = 0 can occur, and
        // with p = 100 only y = n.
        QTest::newRow("p = 0, y = 0") << F::binomial("5", "0", 0, "0") << "BP"
                                      << "1";
        QTest::newRow("p = 100, y = n") << F::binomial("5", "100", 0, "5") << "BP"
                                        << "1";

        // The variable takes whole values only: below a fractional y means
        // below the next whole value up, above it means above the one below.
        const DistributionInputs half = F::binomial("10", "30", 1, "2.5");
        // Below 2.5 lie the whole values 0, 1 and 2, so the list and sum match those of y < 3.
        QTest::newRow("fractional y: terms") << half << "GetPListStr_Less"
                                             << "P(y = 0) + P(y = 1) + P(y = 2)";
        QTest::newRow("fractional y: values") << half << "GetPListVal_Less"
                                              << "0.028 + 0.121 + 0.233";
        QTest::newRow("fractional y: sum") << half << "BP_Less"
                                           << "0.382";
        // No whole outcome equals 2.5, so the point probability is 0.
        QTest::newRow("fractional y: no such outcome") << F::binomial("10", "30", 0, "2.5") << "BP"
                                                       << "0";
        // GetY returns the entered value, not the rounded one.
        QTest::newRow("fractional y: shown as typed") << half << "GetY"
                                                      << "2.5";
        // Above 2.5 means 3..10, written as the complement of 0..2.
        QTest::newRow("fractional y above: complement of the whole values up to 2")
            << F::binomial("10", "30", 2, "2.5") << "GetPListStr_More"
            << "1 - P(y = 0) - P(y = 1) - P(y = 2)";
        // Below 7.5 means 0..7, eight terms, against the complement's three terms 8..10.
        QTest::newRow("fractional y below, by the complement from 8")
            << F::binomial("10", "30", 1, "7.5") << "GetPListStr_Less"
            << "1 - P(y = 8) - P(y = 9) - P(y = 10)";
        // n = 5, y = 4.4: below means 0..4, five terms, against the single complement term 5. P(5)
        // = 0.756⁵ ≈ 0.247, so the sum is 1 − 0.247 = 0.753.
        QTest::newRow("fractional y below, decided on the next whole value")
            << F::binomial("5", "75.6", 1, "4.4") << "GetPListStr_Less"
            << "1 - P(y = 5)";
        QTest::newRow("fractional y below, its sum")
            << F::binomial("5", "75.6", 1, "4.4") << "BP_Less"
            << "0.753";
        // The Poisson rows follow the same whole-value reading of a fractional y.
        QTest::newRow("poisson fractional y below")
            << F::poisson("2.5", 1, "2.5") << "PGetPListStr_Less"
            << "P(y = 0) + P(y = 1) + P(y = 2)";
        QTest::newRow("poisson fractional y above")
            << F::poisson("2.5", 2, "2.5") << "PGetPListStr_More"
            << "1 - P(y = 0) - P(y = 1) - P(y = 2)";
        // More digits than a single keeps: the y every line shows is whole.
        QTest::newRow("y beyond single precision is the whole number shown")
            << F::binomial("10", "30", 0, "3.00000001") << "BP"
            << "0.267";
        // 3.00000001 is stored as exactly 3 once held as a float, so the results equal those for y
        // = 3.
        QTest::newRow("poisson y beyond single precision")
            << F::poisson("2.5", 0, "3.00000001") << "PP"
            << "0.214";
        // Many rounded terms add up to a little outside [0, 1].
        QTest::newRow("complement of many terms is not negative")
            << F::binomial("100", "1", 2, "5") << "BP_More"
            << "0";
        // With y = 170, rounded terms could add up to a little over 1. The expected 1 for the sum
        // and 0 for the complement stay within [0, 1].
        QTest::newRow("poisson complement of many terms is not negative")
            << F::poisson("3", 2, "170") << "PP_More"
            << "0";
        QTest::newRow("poisson sum of many terms is not above 1")
            << F::poisson("3", 1, "170") << "PP_Less"
            << "1";

        // Rate 2.5, y = 3: e^−2.5 × 2.5³ / 3! ≈ 0.0821 × 15.625 / 6 ≈ 0.214, and the standard
        // deviation is √2.5 ≈ 1.581.
        const DistributionInputs pe = F::poisson("2.5", 0, "3");
        QTest::newRow("poisson: P(y = 3)") << pe << "PP"
                                           << "0.214";
        QTest::newRow("poisson: 3!") << pe << "fact(Y)"
                                     << "6";
        QTest::newRow("poisson: standard deviation") << pe << "PGetSD"
                                                     << "1.581";
        const DistributionInputs pl = F::poisson("2.5", 1, "3");
        QTest::newRow("poisson less: terms") << pl << "PGetPListStr_Less"
                                             << "P(y = 0) + P(y = 1) + P(y = 2)";
        QTest::newRow("poisson less: values") << pl << "PGetPListVal_Less"
                                              << "0.082 + 0.205 + 0.257";
        // The sum of the rounded terms: 0.082 + 0.205 + 0.257 = 0.544.
        QTest::newRow("poisson less: sum") << pl << "PP_Less"
                                           << "0.544";
        const DistributionInputs pm = F::poisson("2.5", 2, "3");
        QTest::newRow("poisson more: terms") << pm << "PGetPListStr_More"
                                             << "1 - P(y = 0) - P(y = 1) - P(y = 2) - P(y = 3)";
        QTest::newRow("poisson more: values") << pm << "PGetPListVal_More"
                                              << "1 - 0.082 - 0.205 - 0.257 - 0.214";
        // 1 − 0.082 − 0.205 − 0.257 − 0.214 = 0.242.
        QTest::newRow("poisson more: sum") << pm << "PP_More"
                                           << "0.242";
        // Even where the direct sum would be shorter.
        QTest::newRow("poisson more: always the complement")
            << F::poisson("2.5", 2, "0") << "PGetPListStr_More"
            << "1 - P(y = 0)";
        // With y = 0 there are no Poisson terms below, so the list is empty and the sum is 0.
        QTest::newRow("poisson y = 0: no terms below")
            << F::poisson("2.5", 1, "0") << "PGetPListStr_Less"
            << "";
        QTest::newRow("poisson y = 0: nothing below") << F::poisson("2.5", 1, "0") << "PP_Less"
                                                      << "0";
        QTest::newRow("poisson fractional y: no such outcome")
            << F::poisson("2.5", 0, "2.5") << "PP"
            << "0";
        // With rate 0, y = 0 is certain.
        QTest::newRow("poisson rate 0, y = 0") << F::poisson("0", 0, "0") << "PP"
                                               << "1";
        // Option −1 with no y text: GetY is expected to read 0.
        QTest::newRow("no y asked reads as 0") << F::poisson("2.5", -1, QString(), true) << "GetY"
                                               << "0";
        // 170! ≈ 7.257E+306 is still below the largest double. 171! is the first factorial past
        // it, which the overflow rows use.
        QTest::newRow("170! still fits a double") << F::poisson("1", 0, "170") << "fact(Y)"
                                                  << "7.25741561530799E+306";
    }

    // Each row opens a window, enters its inputs and reads the named member. The inputs must pass
    // validation first, or the comparison would test an unvalidated solution.
    void values()
    {
        QFETCH(DistributionInputs, inputs);
        QFETCH(QString, member);
        QFETCH(QString, expected);
        DistributionFrm &f = fixture.open();
        DistributionFixture::enter(f, inputs);
        Distribution d(f);
        QVERIFY(!d.Error);
        QCOMPARE(valueOf(d, member), expected);
    }

    // Each row names a member whose evaluation is expected to raise RuntimeError::Overflow.
    void overflow_data()
    {
        QTest::addColumn<DistributionInputs>("inputs");
        QTest::addColumn<QString>("member");
        using F = DistributionFixture;
        QTest::newRow("171! in the coefficient") << F::binomial("171", "30", 0, "3") << "GetChoose";
        QTest::newRow("171! in P(y = y)") << F::binomial("171", "30", 0, "3") << "BP";
        QTest::newRow("171! in the values below")
            << F::binomial("171", "30", 1, "3") << "GetPListVal_Less";
        QTest::newRow("171! in the sum above") << F::binomial("171", "30", 2, "3") << "BP_More";
        // C(170, 85) is about 9E+49, past the largest single (about 3.4E+38), although every
        // factorial in it still fits a double.
        QTest::newRow("coefficient beyond a single")
            << F::binomial("170", "50", 0, "85") << "GetChoose";
        QTest::newRow("poisson 171!") << F::poisson("2", 0, "171") << "PP";
        QTest::newRow("poisson 171! below") << F::poisson("2", 1, "200") << "PP_Less";
        // (1E+30)²⁰ = 1E+600 is beyond a double.
        QTest::newRow("poisson power beyond a double") << F::poisson("1E+30", 0, "20") << "PP";
        // With y = 1E+09 the list would have about a billion terms.
        QTest::newRow("poisson list too long to write")
            << F::poisson("2", 1, "1E+09") << "PGetPListStr_Less";
        QTest::newRow("poisson complement too long to write")
            << F::poisson("2", 2, "1E+09") << "PGetPListStr_More";
    }

    // The inputs are valid, so the overflow must come from the member itself.
    void overflow()
    {
        QFETCH(DistributionInputs, inputs);
        QFETCH(QString, member);
        DistributionFrm &f = fixture.open();
        DistributionFixture::enter(f, inputs);
        Distribution d(f);
        QVERIFY(!d.Error);
        // It starts at 0, so a member that returns without throwing fails the comparison. An
        // exception of another type is not caught here and fails the test.
        int number = 0;
        try {
            valueOf(d, member);
        } catch (const RuntimeError &e) {
            number = e.number();
        }
        QCOMPARE(number, int(RuntimeError::Overflow));
    }

    // It uses the same inputs as the "poisson 171! below" overflow row, where the values fail but
    // the term text is still expected to build.
    void listsOfTheFirstLineStillBuildWhereValuesFail()
    {
        // The terms are only text; the solution types them before it fails.
        DistributionFrm &f = fixture.open();
        DistributionFixture::enter(f, DistributionFixture::poisson("2", 1, "200"));
        Distribution d(f);
        const QString terms = d.PGetPListStr_Less();
        QVERIFY(terms.startsWith(QLatin1String("P(y = 0) + P(y = 1) + ")));
        // Below 200 the terms run from 0 to 199.
        QVERIFY(terms.endsWith(QLatin1String(" + P(y = 199)")));
    }

    // An empty message means the inputs should be accepted, and n and p then give the expected
    // GetN and GetP text. Otherwise exactly that one message box is expected, and Error is set.
    void validation_data()
    {
        QTest::addColumn<DistributionInputs>("inputs");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("n");
        QTest::addColumn<QString>("p");

        using F = DistributionFixture;
        const QString none;
        QTest::newRow("n = 0") << F::binomial("0", "30")
                               << "'Number of attempts' cannot be less than 1" << none << none;
        QTest::newRow("n = -3") << F::binomial("-3", "30")
                                << "'Number of attempts' cannot be less than 1" << none << none;
        // 2.5 becomes 2 and 3.5 becomes 4: halves go to the even neighbour.
        QTest::newRow("n = 2.5 rounds to even") << F::binomial("2.5", "30") << none << "2"
                                                << "0.3";
        QTest::newRow("n = 3.5 rounds to even") << F::binomial("3.5", "30") << none << "4"
                                                << "0.3";
        // 0.4 rounds to 0, so the minimum check fails rather than the format check.
        QTest::newRow("n = 0.4 rounds to 0")
            << F::binomial("0.4", "30") << "'Number of attempts' cannot be less than 1" << none
            << none;
        // 40000 is beyond the 16-bit signed maximum of 32767, so it is reported as an incorrect
        // value, like empty or letter input.
        QTest::newRow("n beyond 16 bits")
            << F::binomial("40000", "30")
            << "Incorrect value entered in the 'Number of attempts' field!" << none << none;
        QTest::newRow("n empty") << F::binomial("", "30")
                                 << "Incorrect value entered in the 'Number of attempts' field!"
                                 << none << none;
        QTest::newRow("n letters")
            << F::binomial("ten", "30")
            << "Incorrect value entered in the 'Number of attempts' field!" << none << none;
        // Both bounds, 0 and 100, are accepted. The range error is for values outside them, such
        // as 100.1 or −1.
        QTest::newRow("p = 100") << F::binomial("10", "100") << none << "10"
                                 << "1";
        QTest::newRow("p = 0") << F::binomial("10", "0") << none << "10"
                               << "0";
        QTest::newRow("p = 100.1")
            << F::binomial("10", "100.1") << "'Probability of success' must be between 0 and 100"
            << none << none;
        QTest::newRow("p = -1") << F::binomial("10", "-1")
                                << "'Probability of success' must be between 0 and 100" << none
                                << none;
        QTest::newRow("p letters")
            << F::binomial("10", "x")
            << "Incorrect value entered in the 'Probability of success' field!" << none << none;
        // Only one message box is expected when both fields are bad, which shows n is checked, and
        // the check stops, before p.
        QTest::newRow("n and p both bad: n first")
            << F::binomial("0", "200") << "'Number of attempts' cannot be less than 1" << none
            << none;
        // In the Poisson rows, GetN and GetP are expected to read 0. A fractional rate such as 0.5
        // is accepted.
        QTest::newRow("rate 0") << F::poisson("0") << none << "0"
                                << "0";
        QTest::newRow("rate 0.5") << F::poisson("0.5") << none << "0"
                                  << "0";
        QTest::newRow("rate -0.5")
            << F::poisson("-0.5") << "'Rate of success' cannot be negative" << none << none;
        QTest::newRow("rate empty")
            << F::poisson("")
            << "Incorrect value entered in the '[Historical] Rate of success' field!" << none
            << none;
        QTest::newRow("y = -1") << F::binomial("10", "30", 0, "-1") << "'Y' cannot be negative"
                                << none << none;
        QTest::newRow("y = 2.5") << F::binomial("10", "30", 0, "2.5") << none << "10"
                                 << "0.3";
        // The format message names the chosen option: 1 is 'Y <', 2 is 'Y >' and 0 is 'Y ='.
        QTest::newRow("y empty names its option <")
            << F::binomial("10", "30", 1, "") << "Incorrect value entered in the 'Y <' field!"
            << none << none;
        QTest::newRow("y letters names its option >")
            << F::poisson("2", 2, "many") << "Incorrect value entered in the 'Y >' field!" << none
            << none;
        QTest::newRow("y letters names its option =")
            << F::poisson("2", 0, "a") << "Incorrect value entered in the 'Y =' field!" << none
            << none;
        // A bad p is reported before y is checked, so the negative y raises no second message.
        QTest::newRow("p before y")
            << F::binomial("10", "200", 0, "-1")
            << "'Probability of success' must be between 0 and 100" << none << none;
    }

    // fixture.messages records every message box shown while entering and building, so comparing
    // it to a one-item list also rules out extra boxes.
    void validation()
    {
        QFETCH(DistributionInputs, inputs);
        QFETCH(QString, message);
        QFETCH(QString, n);
        QFETCH(QString, p);
        DistributionFrm &f = fixture.open();
        DistributionFixture::enter(f, inputs);
        Distribution d(f);
        // An accepted entry must leave no messages and no Error, and must show n and p as read.
        if (message.isEmpty()) {
            QVERIFY(fixture.messages.isEmpty());
            QVERIFY(!d.Error);
            QCOMPARE(Convert::Str(d.GetN()), n);
            QCOMPARE(Convert::Str(d.GetP()), p);
        } else {
            QCOMPARE(fixture.messages, QStringList{message});
            QVERIFY(d.Error);
        }
    }

    // The boxes are filled before enter, so any of them that enter leaves untouched keep their bad
    // text. The test then checks that no error or message came from them.
    void unreadBoxesRaiseNothing()
    {
        // Texts left in boxes whose check box is not ticked are never read.
        DistributionFrm &f = fixture.open();
        f.Text1(0)->setText(QStringLiteral("junk"));
        f.Text1(1)->setText(QStringLiteral("500"));
        f.Text1(3)->setText(QStringLiteral("-4"));
        DistributionFixture::enter(f, DistributionFixture::poisson("2", 0, "1"));
        Distribution d(f);
        QVERIFY(!d.Error);
        QVERIFY(fixture.messages.isEmpty());
        // The rate and y come from the Poisson entry alone.
        QCOMPARE(d.GetRate(), 2.0f);
        QCOMPARE(d.GetY(), 1.0f);
    }
};

QF_REGISTER_TEST(DistributionTest)
#include "DistributionTest.moc"
