/*
 * Checks the Continuous solver directly, apart from the request loop. Each test enters inputs
 * through ContinuousFixture, constructs Continuous on the window and reads its getters, FindP or
 * the picture. Construction validates the boxes, sets Error, reports a single message when it
 * refuses, and otherwise draws the curve. Some getters alternate between the two bounds from call
 * to call, so callAll runs them in order on one instance. FindP shades the area, places the bound
 * labels Y(0) and Y(1), and returns the probability with General::DecimalPlaces digits.
 */
#include "ContinuousFixture.h"
#include "TestRegistry.h"

#include "platform/PictureBox.h"
#include "platform/RuntimeError.h"
#include "shared/EqTextControl.h"
#include "topics/continuous/Continuous.h"

#include <QLabel>
#include <QTest>
#include <QTextEdit>
#include <cmath>
#include <functional>
#include <map>

namespace {

using In = ContinuousInputs;

// The message for a request that has its type chosen but asks nothing: no bound is ticked, and no
// mean question is counted.
const QString NoQuestion =
    QStringLiteral("No question is requested! Please select the desired question and try again.");

// Builds the message for a box whose text is rejected. incorrect("Y") serves both bound boxes.
QString incorrect(const QString &label)
{
    return QStringLiteral("Incorrect value entered in the '") + label + QStringLiteral("' field!");
}

// Members called one after another on one instance, their results joined by
// " | " (the alternating getters depend on the calls before them).
QString callAll(Continuous &c, const QStringList &members)
{
    // The table is built once. An unknown name stops the run with qFatal, so a mistyped member in
    // a data row cannot pass quietly.
    static const std::map<QString, std::function<QString(Continuous &)>> table = {
        {"GetRate", [](Continuous &c) { return c.GetRate(); }},
        {"GetY1", [](Continuous &c) { return c.GetY1(); }},
        {"GetY2", [](Continuous &c) { return c.GetY2(); }},
        {"GetProb", [](Continuous &c) { return c.GetProb(); }},
        {"GetRY", [](Continuous &c) { return c.GetRY(); }},
        {"GetERY", [](Continuous &c) { return c.GetERY(); }},
        {"GetAns", [](Continuous &c) { return c.GetAns(); }},
        {"GetMean", [](Continuous &c) { return c.GetMean(); }},
        {"GetVar", [](Continuous &c) { return c.GetVar(); }},
        {"GetSD", [](Continuous &c) { return c.GetSD(); }},
        {"GetZ", [](Continuous &c) { return c.GetZ(); }},
        {"GetAnsN", [](Continuous &c) { return c.GetAnsN(); }},
    };
    QStringList results;
    for (const QString &m : members) {
        const auto it = table.find(m);
        if (it == table.end())
            qFatal("no member %s", qPrintable(m));
        results << it->second(c);
    }
    return results.join(QStringLiteral(" | "));
}

// Where a bound label stands in the picture.
enum LabelPlace { Inside, AtBound, EndsAtBound, AgainstLeft, AgainstRight, OutOfSight };

} // namespace

class ContinuousTest : public QObject
{
    Q_OBJECT

    ContinuousFixture fixture;

private slots:
    // Only the window is closed here: this class installs no Events hooks.
    void cleanup() { fixture.close(); }

    // An empty message means Continuous must accept the inputs and leave Error false.
    void validation_data()
    {
        QTest::addColumn<ContinuousInputs>("inputs");
        QTest::addColumn<QString>("message"); // empty: accepted

        // A default ContinuousInputs chooses no type, and in that case the Mean box is the one
        // that gets read.
        QTest::newRow("no type: the empty mean box") << In() << incorrect("Mean");
        QTest::newRow("rate empty") << In::exponential("", "-", "2") << incorrect("Rate");
        QTest::newRow("rate not a number")
            << In::exponential("fast", "x", "2") << incorrect("Rate");
        QTest::newRow("rate negative")
            << In::exponential("-0.5", "-", "2") << QStringLiteral("'Rate' cannot be negative");
        QTest::newRow("rate 0 accepted") << In::exponential("0", "-", "2") << QString();
        // 1e39 exceeds the single-precision maximum of about 3.4e38, so it is rejected as an
        // incorrect rate.
        QTest::newRow("rate beyond single range")
            << In::exponential("1e39", "-", "2") << incorrect("Rate");
        QTest::newRow("exponential without question") << In::exponential("0.5") << NoQuestion;
        QTest::newRow("exponential mean question alone")
            << In::exponential("0.5", "-", "-", true) << QString();
        // An exponential request reads neither the mean box nor the SD box, so bad text in them is
        // not reported.
        QTest::newRow("exponential ignores the normal boxes") << [] {
            In in = In::exponential("0.5", "-", "2");
            in.mean = "abc";
            in.sd = "-3";
            return in;
        }() << QString();

        QTest::newRow("mean not a number") << In::normal("abc", "2", "-", "1") << incorrect("Mean");
        QTest::newRow("sd empty") << In::normal("10", "", "-", "1")
                                  << incorrect("Standard Deviation");
        QTest::newRow("sd negative") << In::normal("10", "-1", "-", "1")
                                     << QStringLiteral("'Standard Deviation' cannot be negative");
        QTest::newRow("sd 0 accepted") << In::normal("10", "0", "-", "1") << QString();
        QTest::newRow("fixed mean ignores the sample size") << [] {
            In in = In::normal("10", "2", "-", "1");
            in.size = "many";
            return in;
        }() << QString();
        QTest::newRow("sample size 0") << In::sampleMean("10", "2", "0", "-", "1")
                                       << QStringLiteral("'Sample Number' cannot be less than one");
        // 40000 is past the 16-bit signed limit of 32767, so it fails as an incorrect text rather
        // than as a size below one.
        QTest::newRow("sample size beyond 16 bits")
            << In::sampleMean("10", "2", "40000", "-", "1") << incorrect("Sample Number");
        QTest::newRow("sample size empty")
            << In::sampleMean("10", "2", "", "-", "1") << incorrect("Sample Number");
        // Size -3 is reported even though both bounds are bad, which shows the size is checked
        // before the bounds.
        QTest::newRow("sample size before the bounds")
            << In::sampleMean("10", "2", "-3", "x", "x")
            << QStringLiteral("'Sample Number' cannot be less than one");
        QTest::newRow("normal without bound") << In::normal("10", "2") << NoQuestion;
        // The mean question counts only under the exponential type, so a normal request with no
        // bound is refused despite the flag.
        QTest::newRow("normal: the mean question is no question") << [] {
            In in = In::normal("10", "2");
            in.meanQuestion = true;
            return in;
        }() << NoQuestion;
        QTest::newRow("upper bound empty") << In::normal("10", "2", "-", "") << incorrect("Y");
        QTest::newRow("lower bound not a number")
            << In::normal("10", "2", "low", "3") << incorrect("Y");
        QTest::newRow("upper read before lower")
            << In::exponential("1", "1", "high") << incorrect("Y");
        // Reversed bounds are accepted, and the probability then comes out as 0, as the values and
        // findP rows show.
        QTest::newRow("bounds reversed accepted") << In::exponential("1", "5", "2") << QString();
        QTest::newRow("unticked bound box never read") << [] {
            In in = In::normal("10", "2", "-", "12");
            in.lower = "-";
            return in;
        }() << QString();
    }

    void validation()
    {
        QFETCH(ContinuousInputs, inputs);
        QFETCH(QString, message);
        ContinuousFrm &f = fixture.open();
        ContinuousFixture::enter(f, inputs);
        // A text in a box whose bound is not ticked is never read.
        if (inputs.lower == QLatin1String("-"))
            f.Text1(4)->setText(QStringLiteral("nonsense"));
        // Messages raised while entering the inputs are cleared, so only those from the
        // constructor are compared.
        fixture.messages.clear();
        // Validation runs in the constructor, and Error holds its result.
        Continuous c(f);
        QCOMPARE(c.Error, !message.isEmpty());
        QCOMPARE(fixture.messages, message.isEmpty() ? QStringList() : QStringList{message});
    }

    // Each row calls the named getters in order on one instance and expects their results joined
    // by ' | '.
    void values_data()
    {
        QTest::addColumn<ContinuousInputs>("inputs");
        QTest::addColumn<QStringList>("members");
        QTest::addColumn<QString>("expected");

        const In below2 = In::exponential("0.5", "-", "2");
        // Rate 0.5 and y = 2: RY is the exponent -(0.5)(2) = -1, ERY is e^-1 = 0.368 and the
        // answer is 1 - 0.368 = 0.632.
        QTest::newRow("exponential below 2")
            << below2 << QStringList{"GetProb", "GetRY", "GetERY", "GetAns"}
            << "P(Y < 2) | -1 | 0.368 | 0.632";
        // The rate typed as 0.50 comes back as 0.5: it is returned as a formatted number, not as
        // typed.
        QTest::newRow("rate as entered")
            << In::exponential("0.50", "-", "2") << QStringList{"GetRate", "GetY2"} << "0.5 | 2";
        QTest::newRow("exponential above 1")
            << In::exponential("0.5", "1") << QStringList{"GetProb", "GetRY", "GetERY", "GetAns"}
            << "P(Y > 1) | -0.5 | 0.607 | 0.607";
        const In between = In::exponential("0.5", "1", "3");
        // Each GetRY call switches bound: y1 = 1 gives -0.5, y2 = 3 gives -1.5, and then y1 comes
        // round again.
        QTest::newRow("GetRY alternates y1, y2")
            << between << QStringList{"GetRY", "GetRY", "GetRY"} << "-0.5 | -1.5 | -0.5";
        // GetAns between calls leaves the alternation where it was, so the fourth call returns
        // -0.5 just as a third GetRY would. The answer is e^-0.5 - e^-1.5 = 0.383.
        QTest::newRow("between from the exponents shown")
            << between << QStringList{"GetRY", "GetRY", "GetAns", "GetRY"}
            << "-0.5 | -1.5 | 0.383 | -0.5";
        QTest::newRow("between label")
            << In::exponential("0.5", "2", "5") << QStringList{"GetProb"} << "P(2 < Y < 5)";
        QTest::newRow("rate 0.25: mean, variance, SD")
            << In::exponential("0.25", "-", "-", true) << QStringList{"GetMean", "GetVar", "GetSD"}
            << "4 | 16 | 4";
        // With rate 0 the mean, variance and SD all come back as the text infinity.
        QTest::newRow("rate 0: infinity")
            << In::exponential("0", "-", "-", true) << QStringList{"GetMean", "GetVar", "GetSD"}
            << "infinity | infinity | infinity";
        // With rate 0 the exponent is 0 and e^0 = 1. So below gives 1 - 1 = 0 and above gives 1.
        QTest::newRow("rate 0 below") << In::exponential("0", "-", "2")
                                      << QStringList{"GetRY", "GetERY", "GetAns"} << "0 | 1 | 0";
        QTest::newRow("rate 0 above")
            << In::exponential("0", "2") << QStringList{"GetRY", "GetERY", "GetAns"} << "0 | 1 | 1";
        // e^-7.824 is about 0.0004, and it is shown as 0.0004, keeping its one significant digit.
        QTest::newRow("a small probability keeps its digit")
            << In::exponential("1", "7.824") << QStringList{"GetERY"} << "0.0004";

        // Y is never negative: a bound below 0 counts as 0.
        QTest::newRow("negative upper bound")
            << In::exponential("0.5", "-", "-1")
            << QStringList{"GetProb", "GetRY", "GetERY", "GetAns"} << "P(Y < -1) | 0 | 1 | 0";
        QTest::newRow("negative lower bound")
            << In::exponential("0.5", "-1") << QStringList{"GetProb", "GetRY", "GetERY", "GetAns"}
            << "P(Y > -1) | 0 | 1 | 1";
        // The lower bound -2 counts as 0. The exponents are 0 and -1, giving 1 - e^-1 = 0.632.
        QTest::newRow("negative lower, positive upper")
            << In::exponential("0.5", "-2", "2") << QStringList{"GetRY", "GetRY", "GetAns"}
            << "0 | -1 | 0.632";
        // With lower 3 above upper 1 the exponents are still -1.5 and -0.5, but the answer is 0
        // rather than a negative area.
        QTest::newRow("bounds reversed: empty interval")
            << In::exponential("0.5", "3", "1") << QStringList{"GetRY", "GetRY", "GetAns"}
            << "-1.5 | -0.5 | 0";

        const In normal = In::normal("10", "2", "8", "13");
        // GetZ starts at y2, (13 - 10)/2 = 1.5, then gives y1's (8 - 10)/2 = -1, and keeps
        // alternating.
        QTest::newRow("GetZ alternates y2, y1")
            << normal << QStringList{"GetZ", "GetZ", "GetZ", "GetZ"} << "1.5 | -1 | 1.5 | -1";
        // The variance is SD squared, 2^2 = 4, and the bounds come back as numbers.
        QTest::newRow("normal given values")
            << normal << QStringList{"GetMean", "GetSD", "GetVar", "GetY1", "GetY2"}
            << "10 | 2 | 4 | 8 | 13";
        // With only the upper bound ticked, every GetZ call gives its z, 1.5.
        QTest::newRow("normal one bound does not alternate")
            << In::normal("10", "2", "-", "13") << QStringList{"GetZ", "GetZ"} << "1.5 | 1.5";
        QTest::newRow("z of the mean is 0")
            << In::normal("10", "2", "10") << QStringList{"GetZ"} << "0";
        // SD 2 over root(4) is 1, so the variance is 1 and z = (11 - 10)/1 = 1.
        QTest::newRow("sample mean: SD / root(n)")
            << In::sampleMean("10", "2", "4", "-", "11") << QStringList{"GetSD", "GetVar", "GetZ"}
            << "1 | 1 | 1";
        // A size of 2.5 is taken as 2, so SD becomes 2/root(2) = 1.414214.
        QTest::newRow("sample size 2.5 taken as 2")
            << In::sampleMean("10", "2", "2.5", "-", "11") << QStringList{"GetSD"} << "1.414214";
    }

    void values()
    {
        QFETCH(ContinuousInputs, inputs);
        QFETCH(QStringList, members);
        QFETCH(QString, expected);
        ContinuousFrm &f = fixture.open();
        ContinuousFixture::enter(f, inputs);
        Continuous c(f);
        QVERIFY(!c.Error);
        QCOMPARE(callAll(c, members), expected);
    }

    // The constructor accepts each row's inputs, but the named member must then throw
    // RuntimeError.
    void failingValuesThrow_data()
    {
        QTest::addColumn<ContinuousInputs>("inputs");
        QTest::addColumn<QString>("member");
        // SD 0 makes the z division fail.
        QTest::newRow("z with SD 0") << In::normal("10", "0", "-", "12") << "GetZ";
        // The exponent -(1e30)(1e30) = -1e60 cannot be held in single precision.
        QTest::newRow("exponent beyond single range")
            << In::exponential("1e30", "-", "1e30") << "GetRY";
        // The mean 1/1e-44 = 1e44 exceeds the single-precision range.
        QTest::newRow("mean beyond single range")
            << In::exponential("1e-44", "-", "-", true) << "GetMean";
    }

    void failingValuesThrow()
    {
        QFETCH(ContinuousInputs, inputs);
        QFETCH(QString, member);
        ContinuousFrm &f = fixture.open();
        ContinuousFixture::enter(f, inputs);
        Continuous c(f);
        QVERIFY(!c.Error);
        QVERIFY_THROWS_EXCEPTION(RuntimeError, callAll(c, {member}));
    }

    // GetProb reads the boxes at every call. Turning Option1(1) off changes the two-bound label to
    // the one-bound label, and unticking Check1(2) leaves no question at all.
    void probabilityLabelFollowsTheBoxes()
    {
        ContinuousFrm &f = fixture.open();
        ContinuousFixture::enter(f, In::exponential("0.5", "2", "5"));
        Continuous c(f);
        QCOMPARE(c.GetProb(), QStringLiteral("P(2 < Y < 5)"));
        f.Option1(1)->SetValue(0);
        QCOMPARE(c.GetProb(), QStringLiteral("P(Y > 2)"));
        f.Check1(2)->SetValue(0);
        QCOMPARE(c.GetProb(), QString());
    }

    // x and xx are the z limits passed to FindP, and decimals sets General::DecimalPlaces.
    // complement, when given, is the value of GetAnsN after FindP.
    void findP_data()
    {
        QTest::addColumn<ContinuousInputs>("inputs");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("xx");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("complement"); // GetAnsN afterwards, unless empty

        // Standardised inputs: mean 0 and SD 1, so a bound is its own z.
        const In below0 = In::normal("0", "1", "-", "0");
        // P(Z < 0) is exactly 0.5, at any number of decimals.
        QTest::newRow("P(Z < 0)") << below0 << 3 << 0.0 << 0.0 << "0.5"
                                  << "0.5";
        QTest::newRow("P(Z < 0), 4 decimals") << below0 << 4 << 0.0 << 0.0 << "0.5"
                                              << "0.5";
        QTest::newRow("P(Z < 0), 7 decimals") << below0 << 7 << 0.0 << 0.0 << "0.5"
                                              << "0.5";
        const In below = In::normal("0", "1", "-", "1.5");
        // Phi(1.5) = 0.9331928, which is 0.933 at three decimals with complement 0.067.
        QTest::newRow("P(Z < 1.5)") << below << 3 << 1.5 << 0.0 << "0.933"
                                    << "0.067";
        QTest::newRow("P(Z < 1.5), 7 decimals") << below << 7 << 1.5 << 0.0 << "0.9331928"
                                                << "0.0668072";
        const In above = In::normal("0", "1", "1.5");
        QTest::newRow("P(Z > 1.5)") << above << 3 << 1.5 << 0.0 << "0.067"
                                    << "0.933";
        // P(Z > 4.5) is about 3.4E-06. At three decimals it keeps one significant digit in E
        // notation, 3E-06, and the complement rounds to 1.
        QTest::newRow("far right tail") << In::normal("0", "1", "4.5") << 3 << 4.5 << 0.0 << "3E-06"
                                        << "1";
        // At seven decimals the left tail keeps two digits, 3.4E-06, and its complement is
        // 0.9999966.
        QTest::newRow("far left tail")
            << In::normal("0", "1", "-", "-4.5") << 7 << -4.5 << 0.0 << "3.4E-06"
            << "0.9999966";
        const In between = In::normal("0", "1", "-1", "1.5");
        QTest::newRow("P(-1 < Z < 1.5)") << between << 3 << -1.0 << 1.5 << "0.775"
                                         << "0.225";
        // RawP is kept in single precision, which cannot carry the seventh
        // decimal of its complement here.
        QTest::newRow("P(-1 < Z < 1.5), 7 decimals")
            << between << 7 << -1.0 << 1.5 << "0.7745375" << QString();
        // Reversed limits give probability 0 and complement 1.
        QTest::newRow("reversed limits") << In::normal("0", "1", "2", "1") << 3 << 2.0 << 1.0 << "0"
                                         << "1";
        // P(5 < Z < 6) is about 2.9e-07, which is shown as 3E-07.
        QTest::newRow("far right interval")
            << In::normal("0", "1", "5", "6") << 3 << 5.0 << 6.0 << "3E-07"
            << "1";
    }

    void findP()
    {
        QFETCH(ContinuousInputs, inputs);
        QFETCH(int, decimals);
        QFETCH(double, x);
        QFETCH(double, xx);
        QFETCH(QString, expected);
        QFETCH(QString, complement);
        ContinuousFrm &f = fixture.open();
        ContinuousFixture::enter(f, inputs);
        // DecimalPlaces is set before Continuous is constructed. The rows show that it drives the
        // digits of both FindP and GetAnsN.
        General::DecimalPlaces = static_cast<int16_t>(decimals);
        Continuous c(f);
        QVERIFY(!c.Error);
        QCOMPARE(c.FindP(x, xx), expected);
        if (!complement.isEmpty())
            QCOMPARE(c.GetAnsN(), complement);
    }

    // shaded and clear are the z positions that must be white and black under the curve after
    // FindP. labels are the texts expected on Y(0), then Y(1).
    void shadingStaysBetweenTheLimits_data()
    {
        QTest::addColumn<ContinuousInputs>("inputs");
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("xx");
        QTest::addColumn<QList<double>>("shaded");
        QTest::addColumn<QList<double>>("clear");
        QTest::addColumn<QStringList>("labels");

        QTest::newRow("between -1 and 1.5")
            << In::normal("10", "2", "8", "13") << -1.0 << 1.5 << QList<double>{-0.9, 0, 1.4}
            << QList<double>{-1.2, 1.7} << QStringList{"8", "13"};
        QTest::newRow("below 0") << In::normal("0", "1", "-", "0") << 0.0 << 0.0
                                 << QList<double>{-1.5, -0.1} << QList<double>{0.2, 1}
                                 << QStringList{"0"};
        QTest::newRow("above 1") << In::normal("0", "1", "1") << 1.0 << 0.0
                                 << QList<double>{1.1, 1.4} << QList<double>{-1, 0.8}
                                 << QStringList{"1"};
        // Reversed limits shade nothing, but both labels, 1 and -1, are still shown.
        QTest::newRow("reversed: nothing shaded")
            << In::normal("0", "1", "1", "-1") << 1.0 << -1.0 << QList<double>{}
            << QList<double>{-0.5, 0, 0.5} << QStringList{"1", "-1"};
    }

    // The area is shaded strip by strip between the limits only, and the
    // bounds as entered stand under the axis at their z values.
    void shadingStaysBetweenTheLimits()
    {
        QFETCH(ContinuousInputs, inputs);
        QFETCH(double, x);
        QFETCH(double, xx);
        QFETCH(QList<double>, shaded);
        QFETCH(QList<double>, clear);
        QFETCH(QStringList, labels);
        ContinuousFrm &f = fixture.open();
        ContinuousFixture::enter(f, inputs);
        Continuous c(f);
        QVERIFY(!c.Error);
        // Construction draws the curve but shows no label until FindP runs.
        QVERIFY(f.Y(0)->isHidden());
        c.FindP(x, xx);

        const PictureBox &box = *f.Picture2;
        const QImage &image = box.Image();
        const double centre = box.width() / 2.0;      // z = 0, in pixels
        const double axis = box.height() * 5.0 / 6.0; // the axis, in pixels
        const double unit = 1.0 / box.Scale();        // one z unit (1 cm), in pixels
        // Well under the curve: a third of the way from the axis to it.
        const auto pixel = [&](double z) {
            // The curve's height at z is 5 times the standard normal density in z units, converted
            // to pixels. At z = 0 that is about 1.99 units. Sampling a third of it above the axis
            // keeps clear of the curve line itself.
            const double height = 5.0 / std::sqrt(2 * M_PI) * std::exp(-z * z / 2) * unit;
            return image.pixelColor(static_cast<int>(centre + z * unit),
                                    static_cast<int>(axis - height / 3));
        };
        for (double z : shaded)
            QVERIFY2(pixel(z) == QColor(Qt::white), qPrintable(QString::number(z)));
        for (double z : clear)
            QVERIFY2(pixel(z) == QColor(Qt::black), qPrintable(QString::number(z)));

        // With one bound, x is its z and its label is Y(0).
        const QList<double> limits = labels.size() == 2 ? QList<double>{x, xx} : QList<double>{x};
        for (int i = 0; i < 2; ++i) {
            QLabel *label = f.Y(i);
            QCOMPARE(label->isHidden(), i >= labels.size());
            if (i >= labels.size())
                continue;
            QCOMPARE(label->text(), labels.at(i));
            // Each label's left edge stands within one pixel of its limit's column.
            QVERIFY(qAbs(label->x() - (centre + limits.at(i) * unit)) <= 1.0);
            // Under the axis, inside the picture.
            QVERIFY(label->y() >= axis - 1);
            QVERIFY(label->geometry().bottom() < box.height());
        }

        // The next accepted request starts from a clean curve.
        Continuous next(f);
        QVERIFY(f.Y(0)->isHidden());
        QVERIFY(f.Y(1)->isHidden());
        for (double z : shaded)
            QCOMPARE(pixel(z), QColor(Qt::black));
    }

    // A bound millions of standard deviations out is shaded as far as the
    // curve goes, at once, with its label out of sight.
    void farBoundsFinishAtOnce()
    {
        ContinuousFrm &f = fixture.open();
        // SD 1e-30 puts the bounds -1 and 1 at z = -1E+30 and 1E+30.
        ContinuousFixture::enter(f, In::normal("0", "1e-30", "-1", "1"));
        Continuous c(f);
        QVERIFY(!c.Error);
        // As in values, GetZ returns y2's z first and then y1's.
        QCOMPARE(c.GetZ(), QStringLiteral("1E+30"));
        QCOMPARE(c.GetZ(), QStringLiteral("-1E+30"));
        // FindP over the whole line gives 1 and returns, and both labels end up beyond the sides
        // of the picture.
        QCOMPARE(c.FindP(-1e30, 1e30), QStringLiteral("1"));
        QVERIFY(f.Y(0)->geometry().right() < 0);
        QVERIFY(f.Y(1)->x() > f.Picture2->width());
    }

    // z holds each label's bound in z units, and places gives the LabelPlace each label must take.
    void boundLabelsAreShownWholeAndApart_data()
    {
        QTest::addColumn<ContinuousInputs>("inputs");
        QTest::addColumn<QList<double>>("z"); // of Y(0), then Y(1)
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QList<int>>("places");

        // A label at -3.7 would cross the left edge, so it is moved to stand flush against it. The
        // same holds for mean 100, SD 10 and bound 63, whose z is (63 - 100)/10 = -3.7.
        QTest::newRow("cut at the left edge: moved in")
            << In::normal("0", "1", "-3.7") << QList<double>{-3.7} << QStringList{"-3.7"}
            << QList<int>{AgainstLeft};
        QTest::newRow("cut at the left edge, mean 100 SD 10")
            << In::normal("100", "10", "63") << QList<double>{-3.7} << QStringList{"63"}
            << QList<int>{AgainstLeft};
        QTest::newRow("cut at the right edge: moved in")
            << In::normal("0", "1", "-", "3.5") << QList<double>{3.5} << QStringList{"3.5"}
            << QList<int>{AgainstRight};
        // -4.9 lies off the picture but is still placed against the left edge, whereas -6 and 6
        // keep their labels out of sight.
        QTest::newRow("off the picture, still on the axis")
            << In::normal("0", "1", "-4.9") << QList<double>{-4.9} << QStringList{"-4.9"}
            << QList<int>{AgainstLeft};
        QTest::newRow("beyond the axis, left: out of sight")
            << In::normal("0", "1", "-6") << QList<double>{-6} << QStringList{"-6"}
            << QList<int>{OutOfSight};
        QTest::newRow("beyond the axis, right: out of sight")
            << In::normal("0", "1", "-", "6") << QList<double>{6} << QStringList{"6"}
            << QList<int>{OutOfSight};
        // Bounds 0.2 apart: the lower label ends at its bound and the upper one starts at its
        // bound, so the two stand either side without overlapping.
        QTest::newRow("close bounds stand either side of them")
            << In::normal("10", "1", "9.9", "10.1") << QList<double>{-0.1, 0.1}
            << QStringList{"9.9", "10.1"} << QList<int>{EndsAtBound, AtBound};
        // Near the right edge the upper label is pushed against the edge and the lower one stays
        // inside.
        QTest::newRow("close bounds at the right edge")
            << In::normal("0", "1", "3.5", "3.6") << QList<double>{3.5, 3.6}
            << QStringList{"3.5", "3.6"} << QList<int>{Inside, AgainstRight};
        QTest::newRow("close bounds at the left edge")
            << In::normal("0", "1", "-3.65", "-3.6") << QList<double>{-3.65, -3.6}
            << QStringList{"-3.65", "-3.6"} << QList<int>{AgainstLeft, Inside};
        // Reversed bounds: Y(0) holds the upper value 10.1 and starts at its bound, while Y(1)
        // ends at its own.
        QTest::newRow("reversed close bounds")
            << In::normal("10", "1", "10.1", "9.9") << QList<double>{0.1, -0.1}
            << QStringList{"10.1", "9.9"} << QList<int>{AtBound, EndsAtBound};
        QTest::newRow("one far, one cut")
            << In::normal("0", "1", "-7", "-3.7") << QList<double>{-7, -3.7}
            << QStringList{"-7", "-3.7"} << QList<int>{OutOfSight, AgainstLeft};
    }

    // A bound label is never cut by the picture's edge and never printed
    // over the other; only a bound beyond the ends of the axis keeps its
    // label out of sight.
    void boundLabelsAreShownWholeAndApart()
    {
        QFETCH(ContinuousInputs, inputs);
        QFETCH(QList<double>, z);
        QFETCH(QStringList, texts);
        QFETCH(QList<int>, places);
        ContinuousFrm &f = fixture.open();
        ContinuousFixture::enter(f, inputs);
        // This test runs a whole request through Command2, so the label positions checked are the
        // final ones.
        f.Command2_Click();
        QCOMPARE(fixture.messages, QStringList());
        QVERIFY(f.EqText->TextBox()->toPlainText().endsWith(QStringLiteral("DONE.\n")));

        const PictureBox &box = *f.Picture2;
        const int width = box.width();
        const int axis = static_cast<int>(box.height() * 5.0 / 6.0);
        QList<QRect> shown;
        for (int i = 0; i < texts.size(); ++i) {
            const QLabel *label = f.Y(i);
            const QRect r = label->geometry();
            // The bound's pixel column, rounded to the nearest pixel by floor(v + 0.5).
            const int bound =
                static_cast<int>(std::floor(width / 2.0 + z.at(i) / box.Scale() + 0.5));
            const QString where = QStringLiteral("Y(%1) at %2..%3, bound at %4")
                                      .arg(i)
                                      .arg(r.left())
                                      .arg(r.right())
                                      .arg(bound);
            QVERIFY(!label->isHidden());
            QCOMPARE(label->text(), texts.at(i));
            // A label at least as wide as its size hint shows its whole text.
            QVERIFY2(r.width() >= label->sizeHint().width(), qPrintable(where));
            if (places.at(i) == OutOfSight) {
                QVERIFY2(r.right() < 0 || r.left() >= width, qPrintable(where));
                continue;
            }
            QVERIFY2(r.left() >= 0 && r.right() < width, qPrintable(where));
            QVERIFY(r.top() >= axis - 1 && r.bottom() < box.height());
            switch (places.at(i)) {
            case AgainstLeft:
                QVERIFY2(r.left() == 0, qPrintable(where));
                break;
            case AgainstRight:
                QVERIFY2(r.right() == width - 1, qPrintable(where));
                break;
            case AtBound:
                QVERIFY2(qAbs(r.left() - bound) <= 1, qPrintable(where));
                break;
            case EndsAtBound:
                QVERIFY2(qAbs(r.right() + 1 - bound) <= 1, qPrintable(where));
                break;
            default:
                break;
            }
            shown << r;
        }
        if (shown.size() == 2) {
            // a is the left label and b the right one. At least two free pixels must separate
            // them.
            const QRect &a = shown.at(0).left() < shown.at(1).left() ? shown.at(0) : shown.at(1);
            const QRect &b = shown.at(0).left() < shown.at(1).left() ? shown.at(1) : shown.at(0);
            QVERIFY2(a.right() + 2 < b.left(), "the labels run into each other");
        }
        // Y(1) is shown exactly when the request has two bounds.
        QVERIFY(f.Y(1)->isHidden() == (texts.size() < 2));
    }

    // The constructor draws the same curve for exponential inputs. The axis row is white at the
    // centre and at x = 5, the peak stands 5/root(2 pi) z units above the axis within a pixel, and
    // the area below stays black until FindP shades it.
    void curveIsDrawnForEitherType()
    {
        ContinuousFrm &f = fixture.open();
        ContinuousFixture::enter(f, In::exponential("0.5", "-", "2"));
        Continuous c(f);
        QVERIFY(!c.Error);
        const PictureBox &box = *f.Picture2;
        const int centre = box.width() / 2;
        const int axis = static_cast<int>(box.height() * 5.0 / 6.0);
        const int peak = static_cast<int>(axis - 5.0 / std::sqrt(2 * M_PI) / box.Scale());
        QCOMPARE(box.Image().pixelColor(centre, axis), QColor(Qt::white));
        QCOMPARE(box.Image().pixelColor(5, axis), QColor(Qt::white));
        bool peakDrawn = false;
        for (int y = peak - 1; y <= peak + 1; ++y)
            peakDrawn = peakDrawn || box.Image().pixelColor(centre, y) == QColor(Qt::white);
        QVERIFY(peakDrawn);
        // Nothing under the curve yet.
        QCOMPARE(box.Image().pixelColor(centre, axis - 20), QColor(Qt::black));
    }

    // A refused request (negative SD) draws nothing, so even the centre of the axis row stays
    // black.
    void refusedRequestDrawsNothing()
    {
        ContinuousFrm &f = fixture.open();
        ContinuousFixture::enter(f, In::normal("10", "-2", "-", "12"));
        Continuous c(f);
        QVERIFY(c.Error);
        const PictureBox &box = *f.Picture2;
        QCOMPARE(box.Image().pixelColor(box.width() / 2, box.height() * 5 / 6), QColor(Qt::black));
    }
};

// Registers ContinuousTest with the test registry. The moc include provides its meta-object code.
QF_REGISTER_TEST(ContinuousTest)
#include "ContinuousTest.moc"
