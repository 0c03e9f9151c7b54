/*
 * Drives the continuous-distribution window from start to finish. Each test opens a ContinuousFrm
 * through the fixture, fills it with ContinuousInputs and presses SOLVE (Command2). It then checks
 * the text typed into the equation box, the SOLVE button and the picture. Expected transcripts are
 * built from the opening, derivation and mean blocks below and compared line by line through
 * typedLines. Events hooks take the place of time and the event loop: the yield hook runs at each
 * yield of a request and the clock hook supplies the time its pauses read, so a test can press
 * STOP or BACK at a chosen moment.
 */
#include "ContinuousFixture.h"
#include "TestRegistry.h"

#include "platform/PictureBox.h"
#include "shared/EqTextControl.h"

#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTextEdit>

namespace {

using In = ContinuousInputs;

// Continuation lines of a probability derivation are indented by 18 spaces and those of the mean
// block by 13 (I13). The expected text must match the typed text space for space.
const QString I18(18, QLatin1Char(' '));
const QString I13(13, QLatin1Char(' '));

// The first six expected lines of an exponential solution. The caller passes the given-data line
// with its exact spacing, and the heading, the density formula and two blank lines frame it.
QStringList exponentialOpening(const QString &given)
{
    return {"Data given:",
            given,
            "",
            "Probability Density Function for this exponential distribution is:",
            "f(y) = (rate)e^(-(rate).Y)",
            ""};
}

// The same six-line opening as exponentialOpening, with the normal density formula in place of the
// exponential one.
QStringList normalOpening(const QString &given)
{
    return {"Data given:",
            given,
            "",
            "Probability Density Function for normal distribution is:",
            "f(x) = (1/(SD.root(2.pi))) * e^(-0.5((x-mean)/SD)^2)",
            ""};
}

// The mean and variance derivation typed for an exponential request, in which only the four values
// vary. For rate 0.5 they are mean 1/0.5 = 2, variance 1/0.5^2 = 4 and SD root(4) = 2. For rate 0
// each of them is the text infinity.
QStringList meanBlock(const QString &rate, const QString &mean, const QString &var,
                      const QString &sd)
{
    return {"Expected time until occurance of one event:",
            "mean = E(Y) = [-infinit,infinit] y.f(y)dy",
            I13 + "= [0,infinit] y.(rate)e^(-(rate).y)dy",
            I13 + "= 1/(rate)",
            I13 + "= 1/" + rate,
            I13 + "= " + mean,
            "variance = E(y^2) - mean^2",
            I13 + "= [-infinit,infinit] (y^2).f(y)dy - mean^2",
            I13 + "= [0,infinit] (y^2).(rate)e^(-(rate).y)dy - mean^2",
            I13 + "= 2/(rate^2) - mean^2",
            I13 + "= 2/(rate^2) - 1/(rate^2)",
            I13 + "= 1/(rate^2)",
            I13 + "= " + var,
            "standard deviation = root(variance) = " + sd};
}

// The box's text, one entry per typed line (the last line break included).
QStringList typedLines(ContinuousFrm &f)
{
    // A trailing line break leaves an empty last entry, which is dropped. An empty box splits into
    // one empty entry and so gives an empty list, which oddInputsEndCleanly relies on after a
    // refused request.
    QStringList lines = f.EqText->TextBox()->toPlainText().split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

} // namespace

// Every test function opens a fresh window through fixture.open(), and cleanup closes it again.
class ContinuousSolutionTest : public QObject
{
    Q_OBJECT

    ContinuousFixture fixture;

private slots:
    void cleanup()
    {
        // The clock hooks set by tests capture that test's locals by reference, so the hook is
        // removed before any later request could call it.
        Events::SetClockHook(nullptr);
        fixture.close();
    }

    // Each row pairs the inputs with the exact lines the request must type, always ending in DONE.
    void wholeSolution_data()
    {
        QTest::addColumn<ContinuousInputs>("inputs");
        QTest::addColumn<QStringList>("lines");

        // Rate 0.5, P(Y < 2): the exponent is -(0.5)(2) = -1, e^-1 rounds to 0.368 and the answer
        // is 1 - 0.368 = 0.632.
        QTest::newRow("exponential below")
            << In::exponential("0.5", "-", "2")
            << exponentialOpening("Rate = 0.5, P(Y < 2) = ?;") +
                   QStringList{"P(Y < y0) = [0,y0] f(y)dy",
                               I18 + "= [0,y0] (rate)e^(-(rate).y)dy",
                               I18 + "= -e^(-(rate).y) |[0,y0]",
                               I18 + "= 1 - e^(-(rate).y0)",
                               "",
                               "P(Y < 2) = 1 - e^(-(0.5)(2))",
                               I18 + "= 1 - e^-1",
                               I18 + "= 1 - 0.368",
                               I18 + "= 0.632",
                               "",
                               "DONE."};
        // Above one bound there is no 1 - step: P(Y > 1) = e^-0.5 = 0.607.
        QTest::newRow("exponential above")
            << In::exponential("0.5", "1")
            << exponentialOpening("Rate = 0.5, P(Y > 1) = ?;") +
                   QStringList{"P(Y > y0) = [y0,infinit] f(y)dy",
                               I18 + "= [y0,infinit] (rate)e^(-(rate).y)dy",
                               I18 + "= -e^(-(rate).Y) |[y0,infinit]",
                               I18 + "= e^(-(rate).y)",
                               "",
                               "P(Y > 1) = e^(-(0.5)(1))",
                               I18 + "= e^-0.5",
                               I18 + "= 0.607",
                               "",
                               "DONE."};
        // With the mean question ticked, the mean block follows the probability and comes before
        // DONE. e^-0.5 - e^-1.5 = 0.607 - 0.223 gives 0.383.
        QTest::newRow("exponential between, with the mean")
            << In::exponential("0.5", "1", "3", true)
            << exponentialOpening("Rate = 0.5, P(1 < Y < 3) = ?;") +
                   QStringList{"P(y1 < Y < y2) = [y1,y2] f(y)dy",
                               I18 + "= [y1,y2] (rate)e^(-(rate).Y)dy",
                               I18 + "= -e^(-(rate).Y) |[y1,y2]",
                               I18 + "= e^(-(rate).y1) - e^(-(rate).y2)",
                               "",
                               "P(1 < Y < 3) = e^-0.5 - e^-1.5",
                               I18 + "= 0.383",
                               ""} +
                   meanBlock("0.5", "2", "4", "2") + QStringList{"DONE."};
        // With no bound ticked the given line keeps an empty question, hence the double space in
        // 'Rate = 0.25,  = ?;'. Only the mean block is typed: 1/0.25 = 4 and 1/0.25^2 = 16.
        QTest::newRow("exponential, the mean alone")
            << In::exponential("0.25", "-", "-", true)
            << exponentialOpening("Rate = 0.25,  = ?;") + meanBlock("0.25", "4", "16", "4") +
                   QStringList{"DONE."};
        // Rate 0 is accepted, and the mean, variance and SD are each typed as infinity.
        QTest::newRow("exponential rate 0")
            << In::exponential("0", "-", "-", true)
            << exponentialOpening("Rate = 0,  = ?;") +
                   meanBlock("0", "infinity", "infinity", "infinity") + QStringList{"DONE."};
        // The bound is typed as entered, -1, but the exponent uses 0. So e^0 = 1 and the
        // probability is 1 - 1 = 0.
        QTest::newRow("exponential, negative bound counts as 0")
            << In::exponential("0.5", "-", "-1")
            << exponentialOpening("Rate = 0.5, P(Y < -1) = ?;") +
                   QStringList{"P(Y < y0) = [0,y0] f(y)dy",
                               I18 + "= [0,y0] (rate)e^(-(rate).y)dy",
                               I18 + "= -e^(-(rate).y) |[0,y0]",
                               I18 + "= 1 - e^(-(rate).y0)",
                               "",
                               "P(Y < -1) = 1 - e^(-(0.5)(-1))",
                               I18 + "= 1 - e^0",
                               I18 + "= 1 - 1",
                               I18 + "= 0",
                               "",
                               "DONE."};

        // The z values are (8 - 10)/2 = -1 and (13 - 10)/2 = 1.5, and the area between them is
        // 0.775. The substitution line has no space before '< Z', and the expected text must keep
        // it that way.
        QTest::newRow("normal between, fixed mean")
            << In::normal("10", "2", "8", "13")
            << normalOpening("Mean = 10, SD = 2, P(8 < Y < 13) = ?;") +
                   QStringList{"P(8 < Y < 13) = P(8 - mean < Y - mean < 13 - mean)",
                               I18 + "= P((8 - mean)/SD < (Y - mean)/SD < (13 - mean)/SD)",
                               I18 + "= P((8 - mean)/SD < Z < (13 - mean)/SD)",
                               I18 + "= P((8 - 10)/2< Z < (13 - 10)/2)",
                               I18 + "= P(-1 < Z < 1.5)",
                               I18 + "= P(Z < 1.5) - P(Z <-1)",
                               I18 + "= 0.775",
                               "",
                               "DONE."};
        // For a sample mean, SD/root(N) = 2/root(4) = 1 takes the place of SD in the given line
        // and in every step. So z = (11 - 10)/1 = 1 and P(Z < 1) = 0.841.
        QTest::newRow("normal below, sample mean")
            << In::sampleMean("10", "2", "4", "-", "11")
            << normalOpening("Mean = 10, SD/root(N) = 1, P(Y < 11) = ?;") +
                   QStringList{"P(Y < 11) = P(Y - mean < 11 - mean)",
                               I18 + "= P( (Y - mean)/(SD/root(N)) < (11 - mean)/(SD/root(N))",
                               I18 + "= P(Z < (11 - mean)/(SD/root(N)))",
                               I18 + "= P(Z < (11 - 10)/1)",
                               I18 + "= P(Z < 1)",
                               I18 + "= 0.841",
                               "",
                               "DONE."};
        // Above one bound goes through the complement: z = (12.15 - 12)/0.1 = 1.5 and 1 - P(Z <=
        // 1.5) = 0.067.
        QTest::newRow("normal above, fixed mean")
            << In::normal("12", "0.1", "12.15")
            << normalOpening("Mean = 12, SD = 0.1, P(Y > 12.15) = ?;") +
                   QStringList{"P(Y > 12.15) = P(Y - mean > 12.15 - mean)",
                               I18 + "= P( (Y - mean)/SD > (12.15 - mean)/SD",
                               I18 + "= P(Z > (12.15 - mean)/SD)",
                               I18 + "= P(Z > (12.15 - 12)/0.1)",
                               I18 + "= P(Z > 1.5)",
                               I18 + "= 1 - P(Z <= 1.5)",
                               I18 + "= 0.067",
                               "",
                               "DONE."};
        // Both bounds of a sample mean: z = (9 - 10)/1 = -1 and (11 - 10)/1 = 1, giving 0.683.
        QTest::newRow("normal between, sample mean")
            << In::sampleMean("10", "2", "4", "9", "11")
            << normalOpening("Mean = 10, SD/root(N) = 1, P(9 < Y < 11) = ?;") +
                   QStringList{"P(9 < Y < 11) = P(9 - mean < Y - mean < 11 - mean)",
                               I18 +
                                   "= P((9 - mean)/(SD/root(N)) < (Y - mean)/(SD/root(N)) < (11 - "
                                   "mean)/(SD/root(N)))",
                               I18 + "= P((9 - mean)/(SD/root(N)) < Z < (11 - mean)/(SD/root(N)))",
                               I18 + "= P((9 - 10)/1< Z < (11 - 10)/1)",
                               I18 + "= P(-1 < Z < 1)",
                               I18 + "= P(Z < 1) - P(Z <-1)",
                               I18 + "= 0.683",
                               "",
                               "DONE."};
        // A normal request carrying the mean flag. wholeSolution ticks the mean box under the
        // exponential type first, and the normal solution still appends mean, variance and SD,
        // with variance = SD^2 = 2^2 = 4.
        In leftOver = In::normal("10", "2", "-", "13");
        leftOver.meanQuestion = true;
        QTest::newRow("normal answers a mean question left ticked")
            << leftOver
            << normalOpening("Mean = 10, SD = 2, P(Y < 13) = ?;") +
                   QStringList{"P(Y < 13) = P(Y - mean < 13 - mean)",
                               I18 + "= P( (Y - mean)/SD < (13 - mean)/SD",
                               I18 + "= P(Z < (13 - mean)/SD)",
                               I18 + "= P(Z < (13 - 10)/2)",
                               I18 + "= P(Z < 1.5)",
                               I18 + "= 0.933",
                               "",
                               "mean = 10",
                               "variance = (SD)^2 = 4",
                               "standard deviation = 2",
                               "DONE."};
        // The mean question asks about the population, not the sample mean.
        In sampleLeftOver = In::sampleMean("10", "2", "4", "-", "11");
        sampleLeftOver.meanQuestion = true;
        // The mean block uses the typed SD of 2, not SD/root(N) = 1, so the variance is 4.
        QTest::newRow("sample mean answers a mean question about the population")
            << sampleLeftOver
            << normalOpening("Mean = 10, SD/root(N) = 1, P(Y < 11) = ?;") +
                   QStringList{"P(Y < 11) = P(Y - mean < 11 - mean)",
                               I18 + "= P( (Y - mean)/(SD/root(N)) < (11 - mean)/(SD/root(N))",
                               I18 + "= P(Z < (11 - mean)/(SD/root(N)))",
                               I18 + "= P(Z < (11 - 10)/1)",
                               I18 + "= P(Z < 1)",
                               I18 + "= 0.841",
                               "",
                               "mean = 10",
                               "variance = (SD)^2 = 4",
                               "standard deviation = 2",
                               "DONE."};
        // SD 1.25 over root(25) gives SD/root(N) = 0.25 and z = (49.5 - 50)/0.25 = -2. The
        // population variance 1.25^2 = 1.5625 is typed as 1.562, rounded half to even, while the
        // SD stays 1.25 as typed.
        In roundedVariance = In::sampleMean("50", "1.25", "25", "49.5");
        roundedVariance.meanQuestion = true;
        QTest::newRow("sample mean: population variance rounded half to even, SD as typed")
            << roundedVariance
            << normalOpening("Mean = 50, SD/root(N) = 0.25, P(Y > 49.5) = ?;") +
                   QStringList{"P(Y > 49.5) = P(Y - mean > 49.5 - mean)",
                               I18 + "= P( (Y - mean)/(SD/root(N)) > (49.5 - mean)/(SD/root(N))",
                               I18 + "= P(Z > (49.5 - mean)/(SD/root(N)))",
                               I18 + "= P(Z > (49.5 - 50)/0.25)",
                               I18 + "= P(Z > -2)",
                               I18 + "= 1 - P(Z <= -2)",
                               I18 + "= 0.977",
                               "",
                               "mean = 50",
                               "variance = (SD)^2 = 1.562",
                               "standard deviation = 1.25",
                               "DONE."};
    }

    // A complete request must raise no message and type exactly the expected lines. It must also
    // give the button back as SOLVE and leave Typer::StopTyping set.
    void wholeSolution()
    {
        QFETCH(ContinuousInputs, inputs);
        QFETCH(QStringList, lines);
        ContinuousFrm &f = fixture.open();
        // A type-1 row cannot set the mean tick directly. The tick is made under type 0, and the
        // flag is cleared so that enter() then fills in the row's own type with the box left
        // ticked.
        if (inputs.meanQuestion && inputs.type == 1) {
            // The mean question is offered under the exponential type only.
            ContinuousFixture::choose(f, 0);
            f.Check1(5)->SetValue(1);
            inputs.meanQuestion = false;
        }
        ContinuousFixture::enter(f, inputs);
        // Command2_Click returns only after the whole request has run, so the checks below see its
        // end.
        f.Command2_Click();
        QCOMPARE(fixture.messages, QStringList());
        QCOMPARE(typedLines(f), lines);
        QCOMPARE(f.Command2->text(), QStringLiteral("SOLVE"));
        QVERIFY(Typer::StopTyping);
    }

    // After a normal request both bound labels are shown, and they carry the bounds as typed, not
    // their z values.
    void normalRequestShadesAndLabels()
    {
        ContinuousFrm &f = fixture.open();
        ContinuousFixture::enter(f, In::normal("10", "2", "8", "13"));
        f.Command2_Click();
        QVERIFY(!f.Y(0)->isHidden());
        QVERIFY(!f.Y(1)->isHidden());
        QCOMPARE(f.Y(0)->text(), QStringLiteral("8"));
        QCOMPARE(f.Y(1)->text(), QStringLiteral("13"));
    }

    // STOP does not cut the shading short: the request ends at the next
    // character typed after the whole area has been shaded.
    void stopDuringTheShadingEndsAfterIt()
    {
        ContinuousFrm &f = fixture.open();
        ContinuousFixture::enter(f, In::normal("10", "2", "8", "13"));
        // This is the last derivation line before the result, so STOP has to end the request
        // before '= 0.775' is typed.
        const QString lastRow = I18 + "= P(Z < 1.5) - P(Z <-1)";
        bool stopped = false;
        // The hook runs at every yield of the running request. Pressing Command2 while a request
        // runs acts as STOP, and it is pressed only once.
        Events::SetYieldHook([&]() {
            // The shading has begun once its bound labels stand.
            if (!stopped && !f.Y(1)->isHidden()) {
                stopped = true;
                f.Command2_Click();
            }
        });
        f.Command2_Click();
        QVERIFY(stopped);
        QCOMPARE(typedLines(f).last(), lastRow);
        QCOMPARE(f.Command2->text(), QStringLiteral("SOLVE"));
        // Shaded up to z = 1.5.
        const PictureBox &box = *f.Picture2;
        // z = 1.45 lies just inside the upper limit 1.5. Since 1/Scale is the pixel width of one z
        // unit, this is that z's column counted from the centre.
        const int x = static_cast<int>(box.width() / 2.0 + 1.45 / box.Scale());
        // Five pixels above the axis row, which sits at 5/6 of the height, the column must be
        // shaded white. This shows the shading reached the limit even though STOP came first.
        QCOMPARE(box.Image().pixelColor(x, box.height() * 5 / 6 - 5), QColor(Qt::white));
    }

    // moment picks when BACK is pressed. solveAgain says whether the reopened window runs the new
    // request before the comparison.
    void backDuringTheDrawingLeavesNothingOnTheReopenedWindow_data()
    {
        QTest::addColumn<QString>("moment");
        QTest::addColumn<bool>("solveAgain");
        QTest::newRow("during the shading, then a new request") << "shading" << true;
        QTest::newRow("during the shading, reopened only") << "shading" << false;
        QTest::newRow("during the curve, reopened only") << "curve" << false;
        QTest::newRow("just before the shading, then a new request") << "before shading" << true;
        QTest::newRow("just before the shading, reopened only") << "before shading" << false;
    }

    // BACK while a request draws, or at the last yield of the line typed
    // before its shading, the window opened again at once and perhaps a new
    // request worked there before the old drawing would have gone on: the
    // picture is that of a clean window with the same request, pixel for pixel.
    void backDuringTheDrawingLeavesNothingOnTheReopenedWindow()
    {
        QFETCH(QString, moment);
        QFETCH(bool, solveAgain);
        // The old request shades all of [-4, 4], the new one [-4, -1].
        const In oldRequest = In::normal("0", "1", "-4");
        const In newRequest = In::normal("0", "1", "-", "-1");
        // work runs both on the clean reference window and on the reopened one, so both pictures
        // come from the same steps.
        const auto work = [&](ContinuousFrm &f) {
            if (!solveAgain)
                return;
            ContinuousFixture::enter(f, newRequest);
            f.Command2->click();
        };

        // The yield of the old request after which its shading begins: the
        // bound label stands from the shading's first strips on.
        int lastYieldBeforeShading = 0;
        // A probe run of the old request counts the yields made while the request runs and the
        // label is still hidden. The last such count is the yield to reopen at in the 'before
        // shading' rows.
        if (moment == QLatin1String("before shading")) {
            ContinuousFrm &probe = fixture.open();
            ContinuousFixture::enter(probe, oldRequest);
            int yields = 0;
            Events::SetYieldHook([&]() {
                if (probe.RequestRunning() && probe.Y(0)->isHidden())
                    lastYieldBeforeShading = ++yields;
            });
            probe.Command2->click();
            QVERIFY(!probe.Y(0)->isHidden());
            QVERIFY(lastYieldBeforeShading > 0);
        }

        // The reference is a fresh window that has only had work() done on it and was never
        // touched by the old request.
        ContinuousFrm &clean = fixture.open();
        work(clean);
        const QImage expected = clean.Picture2->grab().toImage();
        const QStringList expectedLines = typedLines(clean);
        const bool expectedLabelShown = !clean.Y(0)->isHidden();
        const QString expectedLabel = clean.Y(0)->text();

        ContinuousFrm &f = fixture.open();
        ContinuousFixture::enter(f, oldRequest);
        int yields = 0;
        int drawingYields = 0;
        bool reopened = false;
        // Timer4 and Timer10 are ticked at every yield, before the request checks, so they keep
        // being served after the window has been reopened too.
        Events::SetYieldHook([&]() {
            if (f.Timer4->Enabled())
                f.Timer4->Tick();
            if (f.Timer10->Enabled())
                f.Timer10->Tick();
            if (reopened || !f.RequestRunning())
                return;
            ++yields;
            bool now = false;
            if (moment == QLatin1String("before shading")) {
                now = yields == lastYieldBeforeShading;
            } else {
                // The curve is drawn before anything is typed; the shading
                // once the bound label stands.
                const bool drawing = moment == QLatin1String("shading")
                                         ? !f.Y(0)->isHidden()
                                         : f.EqText->TextBox()->toPlainText().isEmpty();
                // Reopening after 200 yields of the chosen phase puts BACK well inside that phase,
                // not at its first step.
                now = drawing && ++drawingYields >= 200;
            }
            if (!now)
                return;
            // reopened is set before BACK is clicked, so nested yields during BACK, Load and work
            // only tick the timers. BACK must unload the window before Load opens it again on the
            // same form.
            reopened = true;
            f.Command1->click();
            QVERIFY(!f.Loaded());
            f.Load();
            work(f);
        });
        // When this click returns the old request must have ended. The window must then match the
        // reference in text, button, label and every pixel.
        f.Command2->click();
        QVERIFY(reopened);
        // Nothing was wrong with the old request's inputs.
        QCOMPARE(fixture.messages, QStringList());
        QCOMPARE(typedLines(f), expectedLines);
        QCOMPARE(f.Command2->text(), QStringLiteral("SOLVE"));
        QVERIFY(!f.RequestRunning());
        QCOMPARE(!f.Y(0)->isHidden(), expectedLabelShown);
        if (expectedLabelShown)
            QCOMPARE(f.Y(0)->text(), expectedLabel);
        QVERIFY(f.Picture2->grab().toImage() == expected);
    }

    // Twelve odd texts, each tried in five places: all exponential boxes, the exponential bounds,
    // all normal boxes, one normal bound and the sample size. They include the empty text, signed
    // zeros, values near and past the single-precision range, a subnormal, nan, inf, a comma
    // decimal and padding.
    void oddInputsEndCleanly_data()
    {
        QTest::addColumn<ContinuousInputs>("inputs");
        for (const char *v :
             {"", "x", "0", "-0", "1e38", "-1e38", "3.5e38", "1e-45", "nan", "inf", "1,5", " 2 "}) {
            const QString s = QString::fromLatin1(v);
            QTest::addRow("exponential, all '%s'", v) << In::exponential(s, s, s, true);
            QTest::addRow("exponential, bounds '%s'", v) << In::exponential("0.5", s, s);
            QTest::addRow("normal, all '%s'", v) << In::normal(s, s, s, s);
            QTest::addRow("normal, bound '%s'", v) << In::normal("0", "1", s);
            QTest::addRow("sample mean, size '%s'", v) << In::sampleMean("0", "1", s, "-", "1");
        }
    }

    // Whatever is typed, a request ends with a message, with "DONE." or
    // quietly at a value that cannot be computed, and SOLVE is back.
    void oddInputsEndCleanly()
    {
        QFETCH(ContinuousInputs, inputs);
        ContinuousFrm &f = fixture.open();
        ContinuousFixture::enter(f, inputs);
        f.Command2_Click();
        // At most one message is allowed. When there is one, the request was refused and must have
        // typed nothing, as checked below.
        QVERIFY(fixture.messages.size() <= 1);
        QCOMPARE(f.Command2->text(), QStringLiteral("SOLVE"));
        QVERIFY(!f.RequestRunning());
        const QStringList lines = typedLines(f);
        if (!fixture.messages.isEmpty())
            QVERIFY(lines.isEmpty());
        // No value is shown as a bare -0, NaN or Infinity.
        static const QRegularExpression odd(QStringLiteral("-0(?![.0-9E])|NaN|Infinity"));
        for (const QString &line : lines)
            QVERIFY2(!odd.match(line).hasMatch(), qPrintable(line));
    }

    // A refused request still empties the box: the earlier text is gone even though nothing new is
    // typed.
    void refusedRequestTypesNothing()
    {
        ContinuousFrm &f = fixture.open();
        f.EqText->TextBox()->setPlainText(QStringLiteral("an earlier solution"));
        ContinuousFixture::enter(f, In::exponential("-0.5", "-", "2"));
        f.Command2_Click();
        QCOMPARE(fixture.messages, QStringList{"'Rate' cannot be negative"});
        QCOMPARE(f.EqText->TextBox()->toPlainText(), QString());
        QCOMPARE(f.Command2->text(), QStringLiteral("SOLVE"));
    }

    // With no type chosen the Mean box is the first check to fail, so its message is the only one
    // and nothing is typed.
    void noTypeChosenIsRefusedAtTheMean()
    {
        ContinuousFrm &f = fixture.open();
        f.Command2_Click();
        QCOMPARE(fixture.messages, QStringList{"Incorrect value entered in the 'Mean' field!"});
        QCOMPARE(f.EqText->TextBox()->toPlainText(), QString());
    }

    // With SD 0 the z division fails, and ContinuousTest expects GetZ to throw here. The request
    // ends quietly after typing the substitution line, with no message and SOLVE back.
    void zeroDeviationEndsAtTheFirstZ()
    {
        ContinuousFrm &f = fixture.open();
        ContinuousFixture::enter(f, In::normal("10", "0", "8", "13"));
        f.Command2_Click();
        QCOMPARE(fixture.messages, QStringList());
        const QStringList lines = typedLines(f);
        QCOMPARE(lines.last(), I18 + "= P((8 - 10)/0< Z < (13 - 10)/0)");
        QCOMPARE(f.Command2->text(), QStringLiteral("SOLVE"));
    }

    // No pause of this window watches STOP: the pause runs to its end and the
    // request stops at the next character it types.
    void stopDuringThePauseEndsAfterIt()
    {
        ContinuousFrm &f = fixture.open();
        ContinuousFixture::enter(f, In::exponential("0.5", "-", "2"));
        // StepDelay is 2 against a clock that gains 0.5 per yield, so a pause needs at least four
        // yields to run out.
        General::StepDelay = 2;
        double now = 0;
        bool stopped = false;
        // Only the pauses read the clock: STOP is pressed as the first begins.
        Events::SetClockHook([&]() {
            if (!stopped) {
                stopped = true;
                f.Command2_Click();
            }
            return now;
        });
        Events::SetYieldHook([&now]() { now += 0.5; });
        f.Command2_Click();
        // Only the six opening lines are typed: the pause after them runs to its end, and the
        // request then stops at its next character.
        QCOMPARE(typedLines(f), exponentialOpening("Rate = 0.5, P(Y < 2) = ?;"));
        // The clock reached 2, the full StepDelay, so STOP did not cut the pause short.
        QVERIFY(now >= 2);
        QCOMPARE(f.Command2->text(), QStringLiteral("SOLVE"));
    }

    // SOLVE pressed while a type choice still hides the panel: the request
    // runs inside the hide and its pauses end with time, not with the hide.
    void solveDuringTheTypeHideRunsToTheEnd()
    {
        ContinuousFrm &f = fixture.open();
        ContinuousFixture::enter(f, In::normal("10", "2", "-", "13"));
        General::StepDelay = 1;
        double now = 0;
        Events::SetClockHook([&now]() { return now; });
        bool solved = false;
        Events::SetYieldHook([&]() {
            now += 0.5;
            if (f.Timer4->Enabled())
                f.Timer4->Tick();
            // f.Closing is set while the type change hides the panel. SOLVE is pressed once, at
            // the first yield that sees it.
            if (!solved && f.Closing) {
                solved = true;
                f.Command2_Click();
            }
        });
        // Choosing another type starts the hide. The click returns only after the request begun
        // inside the hide has typed DONE.
        f.Option2(1)->click();
        QVERIFY(solved);
        QCOMPARE(typedLines(f).last(), QStringLiteral("DONE."));
        // The panel comes back once the request has ended.
        int ticks = 0;
        // The hide is finished by ticking Timer4 until it stops. The cap of 99 ticks makes a timer
        // that never stops fail the checks below instead of hanging the test.
        while (f.Timer4->Enabled() && ++ticks < 100)
            f.Timer4->Tick();
        QVERIFY(!f.Closing);
        QVERIFY(!f.Text1(3)->isHidden());
    }
};

// Registers the class with the test registry. The moc include supplies the meta-object code for a
// Q_OBJECT class declared in a .cpp file.
QF_REGISTER_TEST(ContinuousSolutionTest)
#include "ContinuousSolutionTest.moc"
