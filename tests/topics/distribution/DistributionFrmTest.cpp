/*
 * Checks the distribution topic window: control names, places and design-time captions, the timed
 * reveal of its inputs, the enabling rules that tie the number, probability and rate ticks to the
 * question block and the y boxes, and the story and question texts the window hands to the main
 * menu. Each slot opens the window through the fixture, and cleanup closes it, so every test
 * starts from a freshly loaded window. Tests of the handover call TopicWindowFixture::MarkEngine
 * before the action under test and then read the Tag of the main menu's ProblemTimer and
 * QuestionTimer, plus its QuestionPanel.
 */
#include "DistributionFixture.h"
#include "TestRegistry.h"

#include "platform/ClickLabel.h"
#include "platform/Colors.h"
#include "platform/FlexGrid.h"
#include "platform/PictureBox.h"
#include "shared/EqTextControl.h"
#include "shell/MainMenu.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {

// The expected statements break their lines with a carriage return alone, so every expected text
// is joined with this constant rather than "\n".
const QString CR = QStringLiteral("\r");

// The Base role is the fill behind a line edit's text; verifyBox compares it with Colors to tell a
// greyed box from an open one.
QColor backColor(const QLineEdit *box)
{
    return box->palette().color(QPalette::Base);
}

// Expected binomial story for ProblemTimer's Tag: p is the success percentage and n the number of
// attempts, each between tildes in the window's normalised form. For example, the inputs "12.0"
// and "7.50" appear as "12" and "7.5", and letters appear as "0".
QString probabilityStory(const QString &p, const QString &n)
{
    return QStringLiteral("Ex 3.1: Consider a process for making nickel battery") + CR +
           QStringLiteral("plates that has an operator who successfully meets") + CR +
           QStringLiteral("the weight specification only ~") + p +
           QStringLiteral("%~ of the time. Let Y") + CR +
           QStringLiteral("be the number of times she successfully meets the") + CR +
           QStringLiteral("specification on her next ~") + n + QStringLiteral("~ attempts.");
}

// Expected Poisson story; the rate is normalised the same way, so "2.50" appears as "2.5" and
// "lots" as "0".
QString poissonStory(const QString &rate)
{
    return QStringLiteral("Ex 3.15: An industrial engineering class has studied") + CR +
           QStringLiteral("the number of customers who drop off prescriptions") + CR +
           QStringLiteral("at a major teaching hospital. From their study, this") + CR +
           QStringLiteral("pharmacy averages ~") + rate +
           QStringLiteral("~ customers an hour. Consider") + CR +
           QStringLiteral("a randomly selected hour of operation.");
}

// otherBoxesHandOverNothing expects both tags still to hold this value after MarkEngine when the
// action under test hands nothing over.
const QString Sentinel = TopicWindowFixture::EngineSentinel();

} // namespace

// Tests layout, enabling rules and story handover on one DistributionFixture that every slot
// shares.
class DistributionFrmTest : public QObject
{
    Q_OBJECT

    DistributionFixture fixture;

    // Checks the enabled flag and the fill together. A box that is disabled but keeps the window
    // background fails, and so does an enabled box that is still grey.
    static void verifyBox(const QLineEdit *box, bool enabled)
    {
        QCOMPARE(box->isEnabled(), enabled);
        QCOMPARE(backColor(box), enabled ? Colors::WindowBackground() : Colors::Grey());
    }

    // The question block is the Y question tick Check1(2), the mean tick Check1(5), their two
    // captions, the μ and σ letters and the "where:" label. The window enables or disables them
    // together, so one flag checks all seven.
    static void verifyQuestionBlock(DistributionFrm &f, bool available)
    {
        QCOMPARE(f.Check1(2)->isEnabled(), available);
        QCOMPARE(f.Check1(5)->isEnabled(), available);
        QCOMPARE(f.CalLabel->isEnabled(), available);
        QCOMPARE(f.CalMeanLabel->isEnabled(), available);
        QCOMPARE(f.greek(0)->isEnabled(), available);
        QCOMPARE(f.greek(1)->isEnabled(), available);
        QCOMPARE(f.WhereLabel->isEnabled(), available);
    }

private slots:
    // QtTest runs cleanup after every slot, so closing here hands the next slot a new window even
    // when a check failed midway.
    void cleanup() { fixture.close(); }

    void controlsCarryTheirNamesAndPlaces()
    {
        DistributionFrm &f = fixture.open();
        QCOMPARE(f.objectName(), QStringLiteral("DistributionFrm"));
        // Each design name must resolve to a child widget; QVERIFY2 reports the missing name.
        for (const char *name :
             {"Check1_0",    "Check1_1",  "Check1_2",  "Check1_3", "Check1_4",     "Check1_5",
              "Text1_0",     "Text1_1",   "Text1_2",   "Text1_3",  "Text1_4",      "Text1_5",
              "unit_0",      "unit_1",    "unit_2",    "CalLabel", "CalMeanLabel", "WhereLabel",
              "Option1_0",   "Option1_1", "Option1_2", "greek_0",  "greek_1",      "Label1",
              "Label3",      "Label2",    "Command1",  "Command2", "Picture1",     "EqText",
              "MSFlexGrid1", "Text3",     "Command3",  "Command4"})
            QVERIFY2(f.findChild<QWidget *>(QLatin1String(name)), name);
        QCOMPARE(f.Label2->text(), QStringLiteral("DISTRIBUTIONS"));
        QCOMPARE(f.Check1(0)->geometry(), QRect(24, 104, 161, 25));
        QCOMPARE(f.Text1(5)->geometry(), QRect(192, 152, 41, 19));
        QCOMPARE(f.Option1(1)->geometry(), QRect(144, 248, 41, 17));
        // The Y question box is only as wide as its square; its words are the
        // label beside it.
        QCOMPARE(f.Check1(2)->width(), 17);
        // Check1(2) shows no words of its own: it only has to carry the same text as CalLabel,
        // which the user reads and clicks.
        QCOMPARE(f.Check1(2)->text(), f.CalLabel->text());
        QCOMPARE(f.Picture1->geometry(), QRect(350, 100, 250, 76));
        QCOMPARE(f.greek(0)->text(), QStringLiteral("μ"));
        QCOMPARE(f.greek(1)->text(), QStringLiteral("σ"));
        // Each letter sits inside its pair of parentheses.
        const QString caption = f.CalMeanLabel->text();
        QCOMPARE(caption,
                 QStringLiteral("Calculate the mean (    ) and standard deviation (    )"));
        // left(19) is "Calculate the mean " and left(49) ends just before the second "(", so first
        // and second are the x positions of the two opening parentheses. Each Greek letter must
        // start after its "(" and before the end of "(" plus the four spaces.
        const QFontMetrics fm(f.CalMeanLabel->font());
        const int first = f.CalMeanLabel->x() + fm.horizontalAdvance(caption.left(19));
        const int second = f.CalMeanLabel->x() + fm.horizontalAdvance(caption.left(49));
        QVERIFY(f.greek(0)->x() > first && f.greek(0)->x() < first + fm.horizontalAdvance("(    "));
        QVERIFY(f.greek(1)->x() > second &&
                f.greek(1)->x() < second + fm.horizontalAdvance("(    "));
    }

    void inputsStartInDesignState()
    {
        DistributionFrm &f = fixture.open();
        // Index 5 has no caption because its words are CalMeanLabel's. The tick at index 3 belongs
        // to the probability table.
        const char *captions[6] = {"Number of attempts",
                                   "Probability of success",
                                   "Calculate probability of having Y successfull attempts",
                                   "Probability table:",
                                   "[Historical] Rate of success",
                                   ""};
        // Only the number, probability and rate ticks (0, 1, 4) start enabled. The Y question, the
        // table and the mean wait until the data allow them.
        const bool enabled[6] = {true, true, false, false, true, false};
        for (int i = 0; i < 6; ++i) {
            QCOMPARE(f.Check1(i)->text(), QString::fromLatin1(captions[i]));
            QCOMPARE(f.Check1(i)->Value(), 0);
            QCOMPARE(f.Check1(i)->isEnabled(), enabled[i]);
            QVERIFY(f.Text1(i)->text().isEmpty());
            // Every box starts empty and greyed, including those beside enabled ticks; a box opens
            // only when its tick is set.
            verifyBox(f.Text1(i), false);
        }
        verifyBox(f.Text3, false);
        for (int i = 0; i < 3; ++i) {
            QVERIFY(!f.Option1(i)->isEnabled());
            QVERIFY(!f.Option1(i)->Value());
        }
        QCOMPARE(f.Option1(0)->text(), QStringLiteral("Y ="));
        QCOMPARE(f.Option1(1)->text(), QStringLiteral("Y <"));
        QCOMPARE(f.Option1(2)->text(), QStringLiteral("Y >"));
        QCOMPARE(f.unit(0)->text(), QStringLiteral("times"));
        QCOMPARE(f.unit(1)->text(), QStringLiteral("%"));
        QCOMPARE(f.unit(2)->text(), QStringLiteral("times/hour"));
        QCOMPARE(f.WhereLabel->text(), QStringLiteral("where:"));
        QCOMPARE(f.Label3->text(), QStringLiteral("Data"));
        QCOMPARE(f.Label1->text(), QStringLiteral("Enter cell value here:"));
        QCOMPARE(f.Check1(0)->palette().color(QPalette::WindowText), Colors::LightRed());
        verifyQuestionBlock(f, false);
    }

    // After Unload and Load, the ticks, boxes, option and question block are back in their design
    // state, and the grid has shrunk back to 2 by 2.
    void reloadPutsTheInputsBack()
    {
        DistributionFrm &f = fixture.open();
        // The argument order follows the statement rows: n, p in percent, the option index (0
        // exactly, 1 fewer, 2 more, -1 none), y and the mean tick.
        DistributionFixture::enter(f, DistributionFixture::binomial("10", "30", 1, "3", true));
        f.Unload();
        QVERIFY(!f.Loaded());
        f.Load();
        for (int i = 0; i < 6; ++i) {
            QCOMPARE(f.Check1(i)->Value(), 0);
            QVERIFY(f.Text1(i)->text().isEmpty());
            verifyBox(f.Text1(i), false);
        }
        QVERIFY(!f.Option1(1)->Value());
        verifyQuestionBlock(f, false);
        QCOMPARE(f.MSFlexGrid1->Cols(), 2);
        QCOMPARE(f.MSFlexGrid1->Rows(), 2);
    }

    void revealShowsOneGroupPerTick()
    {
        // With open(false), the inputs start hidden and Timer4 runs at 100 ms, so each reveal step
        // is driven here by Tick.
        DistributionFrm &f = fixture.open(false);
        QList<QWidget *> inputs;
        for (int i = 0; i < 6; ++i)
            inputs << f.Check1(i) << f.Text1(i);
        for (int i = 0; i < 3; ++i)
            inputs << f.Option1(i);
        inputs << f.Label1 << f.Label3 << f.WhereLabel << f.Text3 << f.EqText << f.MSFlexGrid1
               << f.Command3 << f.Command4;
        for (QWidget *w : inputs)
            QVERIFY2(w->isHidden(), qPrintable(w->objectName()));
        // Units, captions, Greek letters, the picture and SOLVE are shown from the start; only the
        // input groups wait for the reveal.
        for (QWidget *w : {static_cast<QWidget *>(f.unit(0)), static_cast<QWidget *>(f.unit(1)),
                           static_cast<QWidget *>(f.unit(2)), static_cast<QWidget *>(f.CalLabel),
                           static_cast<QWidget *>(f.CalMeanLabel),
                           static_cast<QWidget *>(f.greek(0)), static_cast<QWidget *>(f.greek(1)),
                           static_cast<QWidget *>(f.Picture1), static_cast<QWidget *>(f.Command2)})
            QVERIFY2(!w->isHidden(), qPrintable(w->objectName()));
        QVERIFY(f.Timer4->Enabled());
        QCOMPARE(f.Timer4->Interval(), 100);

        // The groups are listed in reveal order, and each tick shows exactly the next one. For
        // example, after the third tick (step 2) the Y question tick and Text1(2) are visible, but
        // Check1(3) is still hidden.
        const QList<QList<QWidget *>> groups = {{f.Check1(0), f.Text1(0)},
                                                {f.Check1(1), f.Text1(1)},
                                                {f.Check1(2), f.Text1(2)},
                                                {f.Check1(3), f.Text1(3)},
                                                {f.Check1(4), f.Text1(4)},
                                                {f.Check1(5), f.Text1(5)},
                                                {f.Label3, f.WhereLabel},
                                                {f.Option1(1)},
                                                {f.Label1},
                                                {f.Text3},
                                                {f.Option1(0)},
                                                {f.EqText},
                                                {f.Option1(2)},
                                                {f.MSFlexGrid1},
                                                {f.Command3},
                                                {f.Command4}};
        // After tick number step + 1, groups 0 to step must be shown and every later group hidden.
        for (int step = 0; step < groups.size(); ++step) {
            f.Timer4->Tick();
            for (int g = 0; g < groups.size(); ++g)
                for (QWidget *w : groups[g])
                    QVERIFY2(
                        w->isHidden() == (g > step),
                        qPrintable(QStringLiteral("tick %1: %2").arg(step).arg(w->objectName())));
        }
        // After the sixteenth tick, which shows the last group, Timer4 has stopped itself and
        // RevealStep equals the number of groups.
        QVERIFY(!f.Timer4->Enabled());
        QCOMPARE(f.RevealStep, 16);
    }

    void closingHalfwayHidesTheGroupsShown()
    {
        DistributionFrm &f = fixture.open(false);
        // Five ticks show groups 0 to 4, which is why Check1(4) is visible and Check1(5) is not.
        for (int i = 0; i < 5; ++i)
            f.Timer4->Tick();
        QVERIFY(!f.Check1(4)->isHidden());
        QVERIFY(f.Check1(5)->isHidden());
        // Unload hides the groups shown so far and resets RevealStep to 0, so the next load starts
        // the reveal from the first group.
        f.Unload();
        for (int i = 0; i < 6; ++i) {
            QVERIFY(f.Check1(i)->isHidden());
            QVERIFY(f.Text1(i)->isHidden());
        }
        QVERIFY(f.EqText->isHidden());
        QCOMPARE(f.RevealStep, 0);
    }

    // Column 0 holds the row headers, indented by two spaces. Column 1 starts as Y = 0 with an
    // empty P(Y), and Command3_Click adds a column headed with the next Y value, 1.
    void gridStartsWithOneValueColumn()
    {
        DistributionFrm &f = fixture.open();
        FlexGrid *g = f.MSFlexGrid1;
        QCOMPARE(g->Rows(), 2);
        QCOMPARE(g->Cols(), 2);
        QCOMPARE(g->TextMatrix(0, 0), QStringLiteral("  Y"));
        QCOMPARE(g->TextMatrix(1, 0), QStringLiteral("  P(Y)"));
        QCOMPARE(g->TextMatrix(0, 1), QStringLiteral("0"));
        QVERIFY(g->TextMatrix(1, 1).isEmpty());
        f.Command3_Click();
        QCOMPARE(g->TextMatrix(0, 2), QStringLiteral("1"));
    }

    // Tab goes on from the grid to Add Col and from the solution box to Print.
    void tabLeavesTheGridAndTheSolutionBox()
    {
        // The cell and the solution box are filled first so the last two checks can show that Tab
        // moves the focus without altering the cell or adding to the text.
        DistributionFrm &f = fixture.open();
        f.MSFlexGrid1->SetTextMatrix(1, 1, QStringLiteral("0.5"));
        f.EqText->TextBox()->setPlainText(QStringLiteral("x = 1\n"));
        QCOMPARE(DistributionFixture::tabFrom(f.MSFlexGrid1), static_cast<QWidget *>(f.Command3));
        QCOMPARE(DistributionFixture::tabFrom(f.EqText->TextBox()),
                 static_cast<QWidget *>(f.EqText->printCommand));
        QCOMPARE(f.MSFlexGrid1->TextMatrix(1, 1), QStringLiteral("0.5"));
        QCOMPARE(f.EqText->TextBox()->toPlainText(), QStringLiteral("x = 1\n"));
    }

    // The question block needs both the number and the probability; ticking only the number leaves
    // it unavailable.
    void numbersAndProbabilityMakeTheQuestionsAvailable()
    {
        DistributionFrm &f = fixture.open();
        f.Check1(0)->SetValue(1);
        verifyBox(f.Text1(0), true);
        verifyQuestionBlock(f, false);
        f.Check1(1)->SetValue(1);
        verifyBox(f.Text1(1), true);
        verifyQuestionBlock(f, true);
        // The options wait for the Y question.
        QVERIFY(!f.Option1(0)->isEnabled());

        // The Y question, the mean and option 2 are set here so that unticking the probability can
        // be seen to clear all of them and to grey the y boxes 2 to 4.
        f.Check1(2)->SetValue(1);
        f.Check1(5)->SetValue(1);
        f.Option1(2)->SetValue(true);
        f.Check1(1)->SetValue(0);
        verifyBox(f.Text1(1), false);
        verifyQuestionBlock(f, false);
        QCOMPARE(f.Check1(2)->Value(), 0);
        QCOMPARE(f.Check1(5)->Value(), 0);
        for (int i = 2; i <= 4; ++i)
            verifyBox(f.Text1(i), false);
        QVERIFY(!f.Option1(2)->Value());
    }

    // The rate excludes the number and the probability: ticking it unticks both, greys their boxes
    // and opens Text1(5), the rate box. The rate alone makes the question block available, but the
    // table tick stays disabled.
    void rateUnticksNumberAndProbability()
    {
        DistributionFrm &f = fixture.open();
        f.Check1(0)->SetValue(1);
        f.Check1(1)->SetValue(1);
        f.Check1(4)->SetValue(1);
        QCOMPARE(f.Check1(0)->Value(), 0);
        QCOMPARE(f.Check1(1)->Value(), 0);
        verifyBox(f.Text1(0), false);
        verifyBox(f.Text1(1), false);
        verifyBox(f.Text1(5), true);
        verifyQuestionBlock(f, true);
        QVERIFY(!f.Check1(3)->isEnabled());
    }

    // The number in turn unticks the rate. Without the probability the block is withdrawn, which
    // also unticks the Y and mean questions.
    void numberUnticksRate()
    {
        DistributionFrm &f = fixture.open();
        f.Check1(4)->SetValue(1);
        f.Check1(2)->SetValue(1);
        f.Check1(5)->SetValue(1);
        f.Check1(0)->SetValue(1);
        QCOMPARE(f.Check1(4)->Value(), 0);
        verifyBox(f.Text1(5), false);
        verifyBox(f.Text1(0), true);
        verifyQuestionBlock(f, false);
        QCOMPARE(f.Check1(2)->Value(), 0);
        QCOMPARE(f.Check1(5)->Value(), 0);
        QVERIFY(!f.Option1(0)->isEnabled());
    }

    // The probability also unticks the rate, and the probability alone does not open the question
    // block.
    void probabilityUnticksRate()
    {
        DistributionFrm &f = fixture.open();
        f.Check1(4)->SetValue(1);
        f.Check1(1)->SetValue(1);
        QCOMPARE(f.Check1(4)->Value(), 0);
        verifyQuestionBlock(f, false);
    }

    // The options enable with the Y question tick. Option i opens only its y box, Text1(i + 2):
    // option 1 opens Text1(3), and option 0 opens Text1(2).
    void optionsEnableOnlyTheirOwnBox()
    {
        DistributionFrm &f = fixture.open();
        DistributionFixture::enter(f, DistributionFixture::binomial("10", "30"));
        f.Check1(2)->SetValue(1);
        for (int i = 0; i < 3; ++i)
            QVERIFY(f.Option1(i)->isEnabled());
        // Ticking the question alone leaves the y boxes as they were.
        for (int i = 2; i <= 4; ++i)
            verifyBox(f.Text1(i), false);
        f.Option1(1)->SetValue(true);
        verifyBox(f.Text1(3), true);
        verifyBox(f.Text1(2), false);
        verifyBox(f.Text1(4), false);
        // The options are exclusive: choosing option 0 clears option 1 and greys its box.
        f.Option1(0)->SetValue(true);
        QVERIFY(!f.Option1(1)->Value());
        verifyBox(f.Text1(2), true);
        verifyBox(f.Text1(3), false);
        verifyBox(f.Text1(4), false);

        // Unticking the Y question disables and clears all three options and greys every y box.
        f.Check1(2)->SetValue(0);
        for (int i = 0; i < 3; ++i) {
            QVERIFY(!f.Option1(i)->isEnabled());
            QVERIFY(!f.Option1(i)->Value());
        }
        for (int i = 2; i <= 4; ++i)
            verifyBox(f.Text1(i), false);
    }

    // Clicking a caption toggles its tick. CalLabel drives Check1(2), whose options follow it, and
    // CalMeanLabel drives Check1(5).
    void captionsToggleTheirBoxes()
    {
        DistributionFrm &f = fixture.open();
        DistributionFixture::enter(f, DistributionFixture::poisson("2"));
        f.CalLabel_Click();
        QCOMPARE(f.Check1(2)->Value(), 1);
        QVERIFY(f.Option1(0)->isEnabled());
        f.CalLabel_Click();
        QCOMPARE(f.Check1(2)->Value(), 0);
        QVERIFY(!f.Option1(0)->isEnabled());
        f.CalMeanLabel_Click();
        QCOMPARE(f.Check1(5)->Value(), 1);
        f.CalMeanLabel_Click();
        QCOMPARE(f.Check1(5)->Value(), 0);
    }

    // Each row pairs inputs with the story expected in ProblemTimer's Tag and the questions
    // expected in QuestionTimer's Tag. Questions are lettered in order, Y question first and then
    // the mean. The y value is copied as typed, so "03.0" stays "03.0", while n, p and the rate
    // are normalised. An empty y gives "~~".
    void exampleStatement_data()
    {
        QTest::addColumn<DistributionInputs>("inputs");
        QTest::addColumn<QString>("statement");
        QTest::addColumn<QString>("questions");

        using F = DistributionFixture;
        const QString binomialMean =
            QStringLiteral(". Fine the population mean, variance and Standard") + CR +
            QStringLiteral("Deviation for the number of times the operator is") + CR +
            QStringLiteral("successfull.");
        const QString poissonMean =
            QStringLiteral(". Fine the population mean, variance and Standard") + CR +
            QStringLiteral("Deviation for the number of customers who drop off") + CR +
            QStringLiteral("prescriptions.");
        const QString operatorIs =
            QStringLiteral(". Fine the probability that the operator is successfull") + CR;

        QTest::newRow("nothing entered")
            << DistributionInputs() << probabilityStory("0", "0") << QString();
        QTest::newRow("numbers in the general format")
            << F::binomial("12.0", "7.50") << probabilityStory("7.5", "12") << QString();
        QTest::newRow("letters read as 0")
            << F::binomial("abc", "") << probabilityStory("0", "0") << QString();
        QTest::newRow("binomial exactly")
            << F::binomial("10", "30", 0, "3") << probabilityStory("30", "10")
            << "a" + operatorIs + "exactly ~3~ times." + CR;
        QTest::newRow("binomial fewer, y as typed")
            << F::binomial("10", "30", 1, "03.0") << probabilityStory("30", "10")
            << "a" + operatorIs + "fewr than ~03.0~ times." + CR;
        QTest::newRow("binomial more with the mean")
            << F::binomial("10", "30", 2, "4", true) << probabilityStory("30", "10")
            << "a" + operatorIs + "more than ~4~ times." + CR + "b" + binomialMean;
        QTest::newRow("binomial exactly, empty y")
            << F::binomial("10", "30", 0, "") << probabilityStory("30", "10")
            << "a" + operatorIs + "exactly ~~ times." + CR;
        // With no Y option, the mean is the only question, so it is lettered "a".
        QTest::newRow("binomial mean only") << F::binomial("10", "30", -1, QString(), true)
                                            << probabilityStory("30", "10") << "a" + binomialMean;

        // Ticking the Y question without choosing an option adds no question, so the mean still
        // takes the letter "a".
        DistributionInputs noOption = F::binomial("10", "30", -1, QString(), true);
        noOption.yQuestion = true;
        QTest::newRow("y question without option: mean is a")
            << noOption << probabilityStory("30", "10") << "a" + binomialMean;

        QTest::newRow("poisson story") << F::poisson("2.50") << poissonStory("2.5") << QString();
        QTest::newRow("poisson rate of letters")
            << F::poisson("lots") << poissonStory("0") << QString();
        QTest::newRow("poisson exactly and mean")
            << F::poisson("2.5", 0, "3", true) << poissonStory("2.5")
            << "a. Fine the probability that exactly ~3~ customer(s)" + CR +
                   "drop off prescriptions." + CR + "b" + poissonMean;
        QTest::newRow("poisson less") << F::poisson("2.5", 1, "2") << poissonStory("2.5")
                                      << "a. Fine the probability that less than ~2~ customer(s)" +
                                             CR + "drop off prescriptions." + CR;
        QTest::newRow("poisson more, empty y")
            << F::poisson("2.5", 2, "") << poissonStory("2.5")
            << "a. Fine the probability that more than ~~ customer(s)" + CR +
                   "drop off prescriptions." + CR;
    }

    void exampleStatement()
    {
        QFETCH(DistributionInputs, inputs);
        QFETCH(QString, statement);
        QFETCH(QString, questions);
        // The inputs are entered before MarkEngine, so only the mouse move over Picture1 can
        // change the tags. That move hands the story to ProblemTimer, the questions to
        // QuestionTimer and Picture1 as the panel, and it starts ProblemTimer.
        DistributionFrm &f = fixture.open();
        DistributionFixture::enter(f, inputs);
        TopicWindowFixture::MarkEngine();
        f.Picture1_MouseMove();
        MainMenu &menu = Forms::mainMenu();
        QCOMPARE(menu.ProblemTimer->Tag, statement);
        QCOMPARE(menu.QuestionTimer->Tag, questions);
        QCOMPARE(menu.QuestionPanel, f.Picture1);
        QVERIFY(menu.ProblemTimer->Enabled());
    }

    // Editing a y box hands over the questions alone, placed in ProblemTimer's Tag and carrying
    // the new y of 4.
    void yBoxHandsOverOnlyTheQuestions()
    {
        DistributionFrm &f = fixture.open();
        DistributionFixture::enter(f, DistributionFixture::binomial("10", "30", 1, "3"));
        TopicWindowFixture::MarkEngine();
        f.Text1(3)->setText(QStringLiteral("4"));
        MainMenu &menu = Forms::mainMenu();
        QCOMPARE(menu.ProblemTimer->Tag,
                 QStringLiteral("a. Fine the probability that the operator is successfull") + CR +
                     QStringLiteral("fewr than ~4~ times.") + CR);
        // An older question queued behind the story is dropped.
        QVERIFY(menu.QuestionTimer->Tag.isEmpty());
        QCOMPARE(menu.QuestionPanel, f.Picture1);
        QVERIFY(menu.ProblemTimer->Enabled());
    }

    void dataBoxesHandOverStatementAndQuestions_data()
    {
        QTest::addColumn<int>("index");
        QTest::newRow("n") << 0;
        QTest::newRow("p") << 1;
        QTest::newRow("rate") << 5;
    }

    // Editing n, p or the rate hands over the binomial story with the typed 8 in its own place and
    // 0 in the other; for the rate box, index 5, both values stay 0.
    void dataBoxesHandOverStatementAndQuestions()
    {
        QFETCH(int, index);
        DistributionFrm &f = fixture.open();
        TopicWindowFixture::MarkEngine();
        f.Text1(index)->setText(QStringLiteral("8"));
        MainMenu &menu = Forms::mainMenu();
        QCOMPARE(menu.ProblemTimer->Tag,
                 probabilityStory(index == 1 ? "8" : "0", index == 0 ? "8" : "0"));
        QCOMPARE(menu.QuestionTimer->Tag, QString());
        QVERIFY(menu.ProblemTimer->Enabled());
    }

    // Clicking the mean caption hands over the questions alone, here just the Poisson mean
    // question as "a".
    void meanQuestionBoxHandsOverTheQuestions()
    {
        DistributionFrm &f = fixture.open();
        DistributionFixture::enter(f, DistributionFixture::poisson("2"));
        TopicWindowFixture::MarkEngine();
        f.CalMeanLabel_Click();
        MainMenu &menu = Forms::mainMenu();
        QCOMPARE(menu.ProblemTimer->Tag,
                 QStringLiteral("a. Fine the population mean, variance and Standard") + CR +
                     QStringLiteral("Deviation for the number of customers who drop off") + CR +
                     QStringLiteral("prescriptions."));
        // An older question queued behind the story is dropped.
        QVERIFY(menu.QuestionTimer->Tag.isEmpty());

        // Losing the data unticks the mean question, which hands over the
        // questions once more, now without it.
        TopicWindowFixture::MarkEngine();
        // Unticking the rate withdraws the question block, so the mean tick goes too. The handover
        // that follows carries an empty text, yet it still starts ProblemTimer.
        f.Check1(4)->SetValue(0);
        QCOMPARE(f.Check1(5)->Value(), 0);
        QCOMPARE(menu.ProblemTimer->Tag, QString());
        QVERIFY(menu.ProblemTimer->Enabled());
    }

    // Ticks and options hand nothing over: both tags keep the sentinel, and ProblemTimer is not
    // started.
    void otherBoxesHandOverNothing()
    {
        DistributionFrm &f = fixture.open();
        TopicWindowFixture::MarkEngine();
        f.Check1(0)->SetValue(1);
        f.Check1(1)->SetValue(1);
        f.Check1(2)->SetValue(1);
        f.Option1(0)->SetValue(true);
        f.Check1(4)->SetValue(1);
        MainMenu &menu = Forms::mainMenu();
        QCOMPARE(menu.ProblemTimer->Tag, Sentinel);
        QCOMPARE(menu.QuestionTimer->Tag, Sentinel);
        QVERIFY(!menu.ProblemTimer->Enabled());
    }
};

QF_REGISTER_TEST(DistributionFrmTest)
#include "DistributionFrmTest.moc"
