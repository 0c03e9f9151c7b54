/*
 * Checks the significance-test window: the names, places, captions and tab order of its controls,
 * and the design state of its inputs. It also checks how ticking the four figures unlocks the
 * hypotheses, then the kinds, then the directions and their boxes. The reveal, closing and title
 * fade are checked by ticking Timer4 and Timer10 by hand. The last group of cases checks what the
 * window hands to the main menu: the story in ProblemTimer's Tag, the question in QuestionTimer's
 * Tag, and Picture1 as the panel the engine types into. SigTestFixture::enter fills the inputs,
 * and cleanup closes the window after each test function.
 */
#include "SigTestFixture.h"
#include "TestRegistry.h"

#include "platform/Colors.h"
#include "platform/FlexGrid.h"
#include "platform/PictureBox.h"
#include "platform/ShapeControl.h"
#include "shared/InputPanel.h"
#include "shell/MainMenu.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {

// Separates the lines of the story and the question. storyFitsThePanel splits on it to measure
// each printed line.
const QString CR = QStringLiteral("\r");
// The value both timer tags hold after MarkEngine, so a tag still equal to it shows that nothing
// was handed over.
const QString Sentinel = TopicWindowFixture::EngineSentinel();

// Builds the expected statement character for character, with each figure between ~ markers. The
// engine drops the markers when it prints, as engineTypesTheStatementIntoThePanel shows.
QString story(const QString &u0, const QString &n, const QString &y, const QString &s)
{
    return QStringLiteral("Ex 4.21: The product visosity in a chemical plant") + CR +
           QStringLiteral("has a target value of ~") + u0 +
           QStringLiteral("~. Production personal") + CR +
           QStringLiteral("use a viscosity measurement for each 12-hour") + CR +
           QStringLiteral("batch to monitor this process. These are the") + CR +
           QStringLiteral("viscosities for the past ~") + n + QStringLiteral("~ batches.[mean=~") +
           y + QStringLiteral("~,SD=~") + s + QStringLiteral("~]");
}

// The question ends with CR, and its level is the alpha text in the same general format as the
// figures.
QString question(const QString &level)
{
    return QStringLiteral("a. Conduct the most appropriate hypothesis test ") + CR +
           QStringLiteral("using a ~") + level + QStringLiteral("~ significance level.") + CR;
}

} // namespace

class SigTestFrmTest : public QObject
{
    Q_OBJECT

    SigTestFixture fixture;

    static void verifyBox(const QWidget *box, bool enabled)
    {
        // The name of the failing box is put into the message. An enabled box must have the window
        // background, and a disabled one grey.
        QVERIFY2(box->isEnabled() == enabled, qPrintable(box->objectName()));
        QCOMPARE(InputPanel::BoxBackColor(box),
                 enabled ? Colors::WindowBackground() : Colors::Grey());
    }

    // Ticks the four figures, so that the hypotheses become available.
    static void tickFigures(SigTestFrm &f)
    {
        // Index 6 is the sample size, 0 the mean, 1 the standard deviation and 4 alpha. Index 2 is
        // the hypotheses box and index 3 the data table.
        for (int i : {6, 0, 1, 4})
            f.Check1(i)->SetValue(1);
    }

private slots:
    void cleanup() { fixture.close(); }

    void controlsCarryTheirNamesAndPlaces()
    {
        SigTestFrm &f = fixture.open();
        QCOMPARE(f.objectName(), QStringLiteral("SigTestFrm"));
        QCOMPARE(f.windowTitle(), QStringLiteral("Quillfen"));
        for (const char *name :
             {"Check1_0",  "Check1_1",  "Check1_2",  "Check1_3",  "Check1_4",    "Check1_6",
              "Text1_0",   "Text1_1",   "Text1_2",   "Text1_3",   "Text1_4",     "Text1_6",
              "Option1_0", "Option1_1", "Option1_2", "Option1_3", "AlphaCombo",  "Frame2",
              "Label1",    "Label2",    "Label3",    "Label4",    "Command1",    "Command2",
              "Command3",  "Command4",  "Picture1",  "EqText",    "MSFlexGrid1", "Text3"})
            QVERIFY2(f.findChild<QWidget *>(QLatin1String(name)), name);
        // The control arrays have no member at index 5.
        QCOMPARE(f.Check1(5), nullptr);
        QCOMPARE(f.Text1(5), nullptr);
        QCOMPARE(f.Label2->text(), QStringLiteral("SIGNIFICANCE TEST"));
        // Places are in pixels. The kinds Option1(0) and Option1(3) sit inside Frame2 and are
        // placed relative to it, while the directions stand to its right.
        QCOMPARE(f.Check1(6)->geometry(), QRect(48, 104, 177, 25));
        // Captions beside a box end before it.
        for (int i : {6, 0, 1, 4})
            QVERIFY(f.Check1(i)->geometry().right() < f.Text1(6)->x());
        QCOMPARE(f.Text1(6)->geometry(), QRect(232, 104, 81, 19));
        QCOMPARE(f.AlphaCombo->geometry(), QRect(232, 176, 81, 21));
        QCOMPARE(f.Frame2->geometry().topLeft(), QPoint(48, 224));
        QVERIFY(f.Frame2->geometry().right() < f.Option1(1)->x());
        QCOMPARE(f.Option1(3)->parentWidget(), f.Frame2);
        QCOMPARE(f.Option1(0)->parentWidget(), f.Frame2);
        QCOMPARE(f.Option1(1)->geometry().topLeft(), QPoint(168, 248));
        QCOMPARE(f.Text1(4)->geometry().topLeft(), QPoint(232, 272));
        QCOMPARE(f.Picture1->geometry(), QRect(350, 100, 250, 76));
        QCOMPARE(f.EqText->geometry(), QRect(344, 192, 265, 209));
        QCOMPARE(f.MSFlexGrid1->geometry(), QRect(48, 312, 273, 57));
        // Every caption shows whole.
        QList<QWidget *> captions{f.Label1, f.Label2, f.Label3, f.Label4};
        for (int i : {6, 0, 1, 2, 3, 4})
            captions << f.Check1(i);
        for (int i = 0; i < 4; ++i)
            captions << f.Option1(i);
        // A caption narrower than its size hint would be cut off.
        for (QWidget *w : captions)
            QVERIFY2(w->width() >= w->sizeHint().width(), qPrintable(w->objectName()));
        QVERIFY(f.Option1(0)->geometry().right() < f.Frame2->width());
    }

    void tabWalksThePanelTopDown()
    {
        SigTestFrm &f = fixture.open();
        const QList<QWidget *> order{f.Check1(6),  f.Text1(6),   f.Check1(0),  f.Text1(0),
                                     f.Check1(1),  f.Text1(1),   f.Check1(4),  f.AlphaCombo,
                                     f.Check1(2),  f.Option1(3), f.Option1(0), f.Text1(2),
                                     f.Option1(1), f.Text1(3),   f.Option1(2), f.Text1(4)};
        // Each control's nextInFocusChain must be the next one in the list. For example, the u0
        // box Text1(2) comes after both kinds, and each direction is followed by its own box.
        for (int i = 1; i < order.size(); ++i)
            QCOMPARE(order.at(i - 1)->nextInFocusChain(), order.at(i));
    }

    void inputsStartInDesignState()
    {
        SigTestFrm &f = fixture.open();
        // Captions are indexed like the controls, so slot 5 is empty and the loop skips it.
        const char *captions[7] = {"Actual mean (mean of sample)",
                                   "Actual standard deviation (s)",
                                   "Test for the following hypotheses:",
                                   "Sample data table:",
                                   "Alpha value (a)",
                                   nullptr,
                                   "Sample size"};
        for (int i : {6, 0, 1, 2, 3, 4}) {
            QCOMPARE(f.Check1(i)->text(), QString::fromLatin1(captions[i]));
            QCOMPARE(f.Check1(i)->Value(), 0);
            // Only the hypotheses box and the data-table box start disabled. Every unticked
            // caption is light red.
            QCOMPARE(f.Check1(i)->isEnabled(), i != 2 && i != 3);
            QVERIFY(f.Text1(i)->text().isEmpty());
            verifyBox(f.Text1(i), false);
            QCOMPARE(f.Check1(i)->palette().color(QPalette::Active, QPalette::WindowText),
                     Colors::LightRed());
        }
        const char *options[4] = {"Two Tailed Tests", "Ha: u <", "Ha: u >", "One Sided Test"};
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(f.Option1(i)->text(), QString::fromLatin1(options[i]));
            QVERIFY(!f.Option1(i)->isEnabled());
            QVERIFY(!f.Option1(i)->Value());
        }
        QCOMPARE(f.Label4->text(), QStringLiteral("Ho: u ="));
        QCOMPARE(f.Label3->text(), QStringLiteral("Data"));
        QCOMPARE(f.Label3->palette().color(QPalette::WindowText), QColor(0, 255, 255));
        QCOMPARE(f.Frame2->title(), QStringLiteral("Hypotheses Type"));
        QCOMPARE(f.Frame2->palette().color(QPalette::WindowText), QColor(128, 255, 255));
        QCOMPARE(f.Label1->text(), QStringLiteral("Enter cell value here:"));

        // The alpha list: the five levels, none picked, disabled and grey.
        QStringList items;
        for (int i = 0; i < f.AlphaCombo->count(); ++i)
            items << f.AlphaCombo->itemText(i);
        // The items are kept exactly as listed, so the fourth reads "0.010".
        QCOMPARE(items, (QStringList{"0.1", "0.05", "0.025", "0.010", "0.005"}));
        QCOMPARE(f.AlphaCombo->currentIndex(), -1);
        QVERIFY(f.AlphaCombo->currentText().isEmpty());
        QVERIFY(!f.AlphaCombo->isEditable());
        verifyBox(f.AlphaCombo, false);

        // The data table is shown but never put to use.
        verifyBox(f.Text3, false);
        // A two-by-two grid with the Y and P(Y) row headers in column 0.
        FlexGrid *g = f.MSFlexGrid1;
        QCOMPARE(g->Rows(), 2);
        QCOMPARE(g->Cols(), 2);
        QCOMPARE(g->TextMatrix(0, 0), QStringLiteral("  Y"));
        QCOMPARE(g->TextMatrix(1, 0), QStringLiteral("  P(Y)"));
        QCOMPARE(g->TextMatrix(0, 1), QStringLiteral("0"));
        QCOMPARE(g->item(0, 1)->textAlignment() & Qt::AlignHCenter, int(Qt::AlignHCenter));
    }

    // Tab goes on from the grid to Add Col and from the solution box to Print.
    void tabLeavesTheGridAndTheSolutionBox()
    {
        SigTestFrm &f = fixture.open();
        f.MSFlexGrid1->SetTextMatrix(1, 1, QStringLiteral("0.5"));
        f.EqText->TextBox()->setPlainText(QStringLiteral("x = 1\n"));
        // Tab must move focus on from the grid and from the solution box, leaving the cell and the
        // text unchanged rather than typing into them.
        QCOMPARE(SigTestFixture::tabFrom(f.MSFlexGrid1), static_cast<QWidget *>(f.Command3));
        QCOMPARE(SigTestFixture::tabFrom(f.EqText->TextBox()),
                 static_cast<QWidget *>(f.EqText->printCommand));
        QCOMPARE(f.MSFlexGrid1->TextMatrix(1, 1), QStringLiteral("0.5"));
        QCOMPARE(f.EqText->TextBox()->toPlainText(), QStringLiteral("x = 1\n"));
    }

    void figuresEnableTheirBoxesAndTheHypotheses()
    {
        SigTestFrm &f = fixture.open();
        for (int i : {6, 0, 1}) {
            f.Check1(i)->SetValue(1);
            verifyBox(f.Text1(i), true);
            // After each of the first three figures, the hypotheses box stays disabled. It unlocks
            // only once alpha is ticked as well.
            QVERIFY(!f.Check1(2)->isEnabled());
        }
        f.Check1(4)->SetValue(1);
        verifyBox(f.AlphaCombo, true);
        QVERIFY(f.Check1(2)->isEnabled());
        QCOMPARE(f.Check1(2)->Value(), 0);
        // Nothing of the hypotheses moves until the box is ticked.
        verifyBox(f.Text1(2), false);
        QVERIFY(!f.Option1(3)->isEnabled());

        // Ticking the hypotheses enables u0 and both kinds. The directions and their boxes wait
        // for One Sided Test.
        f.Check1(2)->SetValue(1);
        verifyBox(f.Text1(2), true);
        QVERIFY(f.Option1(3)->isEnabled());
        QVERIFY(f.Option1(0)->isEnabled());
        QVERIFY(!f.Option1(1)->isEnabled());
        QVERIFY(!f.Option1(2)->isEnabled());
        verifyBox(f.Text1(3), false);
        verifyBox(f.Text1(4), false);

        for (int i : {6, 0, 1}) {
            f.Check1(i)->SetValue(0);
            verifyBox(f.Text1(i), false);
        }
    }

    void anyFigureUntickedTakesTheHypothesesAway_data()
    {
        QTest::addColumn<int>("index");
        QTest::newRow("sample size") << 6;
        QTest::newRow("mean") << 0;
        QTest::newRow("standard deviation") << 1;
        QTest::newRow("alpha") << 4;
    }

    void anyFigureUntickedTakesTheHypothesesAway()
    {
        QFETCH(int, index);
        SigTestFrm &f = fixture.open();
        // Sets up a full one-sided request in direction Upper, so Text1(4) is enabled before any
        // figure is unticked.
        SigTestFixture::enter(f, SigTestFixture::test("10", "5.5", "1", A05, "5", Upper));
        verifyBox(f.Text1(4), true);
        f.Check1(index)->SetValue(0);
        QCOMPARE(f.Check1(2)->Value(), 0);
        QVERIFY(!f.Check1(2)->isEnabled());
        for (int i : {0, 3}) {
            QVERIFY(!f.Option1(i)->isEnabled());
            QVERIFY(!f.Option1(i)->Value());
        }
        verifyBox(f.Text1(2), false);
        // The direction stays as it was.
        QVERIFY(f.Option1(2)->Value());
        QVERIFY(f.Option1(2)->isEnabled());
        verifyBox(f.Text1(4), true);
        if (index == 4)
            verifyBox(f.AlphaCombo, false);

        // Until the hypotheses and a kind are chosen again, nothing is asked.
        f.Check1(index)->SetValue(1);
        f.Command2_Click();
        QCOMPARE(fixture.messages,
                 QStringList{QStringLiteral("No question is requested! Please select the desired "
                                            "question and try again.")});
        QVERIFY(SigTestFixture::typed(f).isEmpty());
        // Choosing the hypotheses and One Sided Test again completes the request with the kept
        // Upper direction, and the solution ends in DONE.
        f.Check1(2)->SetValue(1);
        f.Option1(3)->SetValue(true);
        fixture.messages.clear();
        f.Command2_Click();
        QVERIFY(fixture.messages.isEmpty());
        QVERIFY(SigTestFixture::typed(f).endsWith(QLatin1String("DONE.\n")));
    }

    void kindsAndDirections()
    {
        SigTestFrm &f = fixture.open();
        tickFigures(f);
        f.Check1(2)->SetValue(1);

        // One Sided Test enables both directions, but their boxes stay grey until a direction is
        // picked.
        f.Option1(3)->SetValue(true);
        QVERIFY(f.Option1(1)->isEnabled());
        QVERIFY(f.Option1(2)->isEnabled());
        verifyBox(f.Text1(3), false);
        verifyBox(f.Text1(4), false);

        // The two directions are exclusive, and each enables only its own box: 1 enables Text1(3),
        // 2 enables Text1(4).
        f.Option1(1)->SetValue(true);
        verifyBox(f.Text1(3), true);
        verifyBox(f.Text1(4), false);
        f.Option1(2)->SetValue(true);
        QVERIFY(!f.Option1(1)->Value());
        verifyBox(f.Text1(3), false);
        verifyBox(f.Text1(4), true);

        // Two tailed: no direction, while the boxes keep their state.
        f.Option1(0)->SetValue(true);
        QVERIFY(!f.Option1(3)->Value());
        for (int i : {1, 2}) {
            QVERIFY(!f.Option1(i)->isEnabled());
            QVERIFY(!f.Option1(i)->Value());
        }
        verifyBox(f.Text1(3), false);
        verifyBox(f.Text1(4), true);

        // Choosing One Sided Test again re-enables the directions with neither of them picked.
        f.Option1(3)->SetValue(true);
        QVERIFY(f.Option1(1)->isEnabled());
        QVERIFY(!f.Option1(1)->Value());
        QVERIFY(!f.Option1(2)->Value());

        // Unticking the hypotheses deselects the kinds and leaves the
        // directions as they are.
        f.Option1(1)->SetValue(true);
        f.Check1(2)->SetValue(0);
        QVERIFY(!f.Option1(3)->Value());
        QVERIFY(!f.Option1(3)->isEnabled());
        QVERIFY(f.Option1(1)->Value());
        QVERIFY(f.Option1(1)->isEnabled());
        verifyBox(f.Text1(3), true);
    }

    void alternativesFollowTheHypothesisedMean()
    {
        SigTestFrm &f = fixture.open();
        tickFigures(f);
        f.Check1(2)->SetValue(1);
        // Typing u0 copies it into both Ha boxes. Typing 13 into Text1(4) changes neither u0 nor
        // Text1(3). A new u0 of 14 then overwrites both boxes again.
        f.Text1(2)->setText(QStringLiteral("12"));
        QCOMPARE(f.Text1(3)->text(), QStringLiteral("12"));
        QCOMPARE(f.Text1(4)->text(), QStringLiteral("12"));
        f.Option1(3)->SetValue(true);
        f.Option1(2)->SetValue(true);
        f.Text1(4)->setText(QStringLiteral("13"));
        QCOMPARE(f.Text1(4)->text(), QStringLiteral("13"));
        QCOMPARE(f.Text1(3)->text(), QStringLiteral("12"));
        QCOMPARE(f.Text1(2)->text(), QStringLiteral("12"));
        f.Text1(2)->setText(QStringLiteral("14"));
        QCOMPARE(f.Text1(3)->text(), QStringLiteral("14"));
        QCOMPARE(f.Text1(4)->text(), QStringLiteral("14"));
    }

    void reloadPutsTheInputsBack()
    {
        SigTestFrm &f = fixture.open();
        // The lower one-sided request fills and enables every input, so the checks after Load show
        // that nothing carries over.
        SigTestFixture::enter(f, SigTestFixture::test("10", "5.5", "1", A05, "5", Lower));
        f.Unload();
        QVERIFY(!f.Loaded());
        f.Load();
        for (int i : {6, 0, 1, 2, 3, 4}) {
            QCOMPARE(f.Check1(i)->Value(), 0);
            QVERIFY(f.Text1(i)->text().isEmpty());
            verifyBox(f.Text1(i), false);
        }
        QVERIFY(!f.Check1(2)->isEnabled());
        for (int i = 0; i < 4; ++i) {
            QVERIFY(!f.Option1(i)->Value());
            QVERIFY(!f.Option1(i)->isEnabled());
        }
        QCOMPARE(f.AlphaCombo->count(), 5);
        QCOMPARE(f.AlphaCombo->currentIndex(), -1);
        verifyBox(f.AlphaCombo, false);
        QCOMPARE(f.MSFlexGrid1->Rows(), 2);
        QCOMPARE(f.MSFlexGrid1->Cols(), 2);
    }

    // The title stands on black over the blue bar, through the fade and
    // after it.
    void titleHasABlackBackground()
    {
        SigTestFrm &f = fixture.open(false);
        // Checks the title at 0, 13 and 26 ticks of Timer10. The inner loop is skipped on the
        // first pass, so the first check comes before any tick.
        for (int ticks = 0; ticks <= 26; ticks += 13) {
            for (int i = 0; i < 13 && ticks > 0; ++i)
                f.Timer10->Tick();
            QVERIFY(TopicWindowFixture::titleOnBlack(f, *f.Label2, *f.Shape1(0)));
        }
        // By 26 ticks the fade has stopped and the title rests at (208, 208, 208).
        QVERIFY(!f.Timer10->Enabled());
        QCOMPARE(f.Label2->palette().color(QPalette::WindowText), QColor(208, 208, 208));
    }

    void revealShowsOneGroupPerTick()
    {
        SigTestFrm &f = fixture.open(false);
        // The order in which Timer4 shows the groups, one group per tick; there are 18 of them.
        const QList<QList<QWidget *>> groups = {{f.Check1(0), f.Text1(0)},
                                                {f.Check1(1), f.Text1(1)},
                                                {f.Check1(2), f.Text1(2)},
                                                {f.Check1(3), f.Text1(3)},
                                                {f.Check1(4), f.Text1(4)},
                                                {f.Label3},
                                                {f.Option1(1)},
                                                {f.Label1},
                                                {f.Text3},
                                                {f.Option1(0)},
                                                {f.EqText},
                                                {f.Option1(2)},
                                                {f.MSFlexGrid1},
                                                {f.Command3},
                                                {f.Command4},
                                                {f.Label4},
                                                {f.Option1(3)},
                                                {f.AlphaCombo}};
        // The sample size is there before the reveal starts.
        for (QWidget *w : {static_cast<QWidget *>(f.Check1(6)), static_cast<QWidget *>(f.Text1(6)),
                           static_cast<QWidget *>(f.Frame2), static_cast<QWidget *>(f.Picture1),
                           static_cast<QWidget *>(f.Command2)})
            QVERIFY2(!w->isHidden(), qPrintable(w->objectName()));
        for (const auto &group : groups)
            for (QWidget *w : group)
                QVERIFY2(w->isHidden(), qPrintable(w->objectName()));
        // The reveal is already running on Timer4 when the window opens unrevealed.
        QVERIFY(f.Timer4->Enabled());
        QCOMPARE(f.Timer4->Interval(), 100);

        // After tick t, counted from 0, groups 0 to t must be shown and the later groups still
        // hidden.
        for (int tick = 0; tick < groups.size(); ++tick) {
            f.Timer4->Tick();
            for (int g = 0; g < groups.size(); ++g)
                for (QWidget *w : groups[g])
                    QVERIFY2(w->isHidden() == (g > tick),
                             qPrintable(
                                 QStringLiteral("tick %1: %2").arg(tick + 1).arg(w->objectName())));
            QVERIFY(!f.Check1(6)->isHidden());
        }
        QVERIFY(!f.Timer4->Enabled());
        // At the end of the reveal, RevealStep is back at 0 and no alpha level has been picked.
        QCOMPARE(f.RevealStep, 0);
        QCOMPARE(f.AlphaCombo->currentIndex(), -1);
    }

    // Closing replays the groups from the first, hiding them, except the
    // alpha list, which its step shows in both directions.
    void closingHidesTheGroupsInTheSameOrder()
    {
        SigTestFrm &f = fixture.open();
        // Setting Closing before restarting Timer4 makes the ticks hide the groups instead of
        // showing them. The first tick hides only the mean.
        f.Closing = true;
        f.Timer4->SetEnabled(true);
        f.Timer4->Tick();
        QVERIFY(f.Check1(0)->isHidden());
        QVERIFY(!f.Check1(1)->isHidden());
        int ticks = 1;
        // Ticks until Timer4 stops, capped at 100 so that a timer which never stops fails the
        // count instead of hanging.
        while (f.Timer4->Enabled() && ticks < 100) {
            f.Timer4->Tick();
            ++ticks;
        }
        // One tick per group, the first tick included.
        QCOMPARE(ticks, 18);
        for (int i : {6, 0, 1, 2, 3, 4})
            QVERIFY(f.Check1(i)->isHidden());
        for (int i = 0; i < 4; ++i)
            QVERIFY(f.Option1(i)->isHidden());
        for (QWidget *w : {static_cast<QWidget *>(f.Label3), static_cast<QWidget *>(f.Label4),
                           static_cast<QWidget *>(f.EqText), static_cast<QWidget *>(f.MSFlexGrid1)})
            QVERIFY(w->isHidden());
        QVERIFY(!f.AlphaCombo->isHidden());
        QCOMPARE(f.RevealStep, 0);
    }

    void backDuringTheRevealClosesTheWindow()
    {
        SigTestFrm &f = fixture.open(false);
        // Stops the reveal part way, after four groups.
        for (int i = 0; i < 4; ++i)
            f.Timer4->Tick();
        // Back unloads the window and resets both timers together with the reveal step and the
        // fade level, so a later open starts over.
        f.Command1_Click();
        QVERIFY(!f.Loaded());
        QVERIFY(!f.Timer4->Enabled());
        QVERIFY(!f.Timer10->Enabled());
        QCOMPARE(f.RevealStep, 0);
        QCOMPARE(f.FadeLevel, 0);
        Forms::mainMenu().hide();
    }

    void exampleStatement_data()
    {
        QTest::addColumn<SigInputs>("inputs");
        QTest::addColumn<QString>("statement");
        QTest::addColumn<QString>("questionText");

        SigInputs nothing;
        // With nothing entered, every figure and the level read 0.
        QTest::newRow("nothing entered") << nothing << story("0", "0", "0", "0") << question("0");
        QTest::newRow("the figures of a whole exercise")
            << SigTestFixture::test("10", "507", "12", A05, "500", Upper)
            << story("500", "10", "507", "12") << question("0.05");
        // Figures appear in general format: "0500" becomes 500, "5.50" becomes 5.5 and "1.0"
        // becomes 1. The alpha item "0.010" becomes 0.01.
        QTest::newRow("numbers in the general format")
            << SigTestFixture::test("12.5", "5.50", "1.0", A01, "0500", TwoTailed)
            << story("500", "12.5", "5.5", "1") << question("0.01");
        // Text that is not a number, or is empty, is read as 0.
        QTest::newRow("letters read as 0") << SigTestFixture::test("ten", "", "x", A10, "u", Lower)
                                           << story("0", "0", "0", "0") << question("0.1");
    }

    void exampleStatement()
    {
        QFETCH(SigInputs, inputs);
        QFETCH(QString, statement);
        QFETCH(QString, questionText);
        SigTestFrm &f = fixture.open();
        SigTestFixture::enter(f, inputs);
        TopicWindowFixture::MarkEngine();
        // Moving the mouse over the panel hands over both texts, points the menu at Picture1 and
        // starts ProblemTimer.
        f.Picture1_MouseMove();
        MainMenu &menu = Forms::mainMenu();
        QCOMPARE(menu.ProblemTimer->Tag, statement);
        QCOMPARE(menu.QuestionTimer->Tag, questionText);
        QCOMPARE(menu.QuestionPanel, f.Picture1);
        QVERIFY(menu.ProblemTimer->Enabled());
    }

    // Long figures shrink the story's face so that no line runs off the panel.
    void storyFitsThePanel_data()
    {
        QTest::addColumn<SigInputs>("inputs");
        QTest::addColumn<int>("pixels");
        QTest::newRow("short figures keep the face")
            << SigTestFixture::test("10", "507", "12", A05, "500", Upper) << 12;
        QTest::newRow("long figures shrink it")
            << SigTestFixture::test("1000", "507.2531", "12.54321", A05, "500.125", Upper) << 0;
    }

    void storyFitsThePanel()
    {
        QFETCH(SigInputs, inputs);
        QFETCH(int, pixels);
        SigTestFrm &f = fixture.open();
        SigTestFixture::enter(f, inputs);
        f.Picture1_MouseMove();
        QString shown = Forms::mainMenu().ProblemTimer->Tag;
        // The ~ markers are not printed, so they are removed before each CR-separated line is
        // measured in the panel's current face.
        shown.remove(QLatin1Char('~'));
        const QFontMetrics metrics(f.Picture1->font());
        for (const QString &line : shown.split(CR))
            QVERIFY2(metrics.horizontalAdvance(line) <= f.Picture1->width(), qPrintable(line));
        // Short figures keep the designed 12-pixel face. Long ones must end below 12.
        if (pixels > 0)
            QCOMPARE(f.Picture1->font().pixelSize(), pixels);
        else
            QVERIFY(f.Picture1->font().pixelSize() < 12);
    }

    // A reloaded window types its next text, even a question alone, in the
    // designed face, not in the one an earlier story shrank.
    void reloadPutsTheStoryFaceBack()
    {
        SigTestFrm &f = fixture.open();
        SigTestFixture::enter(
            f, SigTestFixture::test("1000", "507.2531", "12.54321", A05, "500.125", Upper));
        f.Picture1_MouseMove();
        QVERIFY(f.Picture1->font().pixelSize() < 12);
        // Load after Unload restores the 12-pixel face, even though the last story had shrunk it.
        f.Unload();
        f.Load();
        QCOMPARE(f.Picture1->font().pixelSize(), 12);
    }

    void hypothesisBoxesHandOverOnlyTheQuestion_data()
    {
        QTest::addColumn<int>("index");
        QTest::newRow("u0") << 2;
        QTest::newRow("Ha: u <") << 3;
        QTest::newRow("Ha: u >") << 4;
    }

    void hypothesisBoxesHandOverOnlyTheQuestion()
    {
        QFETCH(int, index);
        SigTestFrm &f = fixture.open();
        SigTestFixture::enter(f, SigTestFixture::test("10", "507", "12", A025, "500", Upper));
        TopicWindowFixture::MarkEngine();
        // Typing into u0 or an Ha box hands over the question alone, in ProblemTimer's Tag, with
        // the level picked as A025.
        f.Text1(index)->setText(QStringLiteral("501"));
        MainMenu &menu = Forms::mainMenu();
        QCOMPARE(menu.ProblemTimer->Tag, question("0.025"));
        // An older question queued behind the story is dropped.
        QVERIFY(menu.QuestionTimer->Tag.isEmpty());
        QCOMPARE(menu.QuestionPanel, f.Picture1);
        QVERIFY(menu.ProblemTimer->Enabled());
    }

    void figureBoxesHandOverStatementAndQuestion_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("statement");
        // A single figure typed into an untouched window yields a story with that figure and 0 for
        // the rest. The question reads 0 because no alpha level is picked.
        QTest::newRow("sample size") << 6 << story("0", "12.5", "0", "0");
        QTest::newRow("mean") << 0 << story("0", "0", "12.5", "0");
        QTest::newRow("standard deviation") << 1 << story("0", "0", "0", "12.5");
    }

    void figureBoxesHandOverStatementAndQuestion()
    {
        QFETCH(int, index);
        QFETCH(QString, statement);
        SigTestFrm &f = fixture.open();
        TopicWindowFixture::MarkEngine();
        f.Text1(index)->setText(QStringLiteral("12.5"));
        MainMenu &menu = Forms::mainMenu();
        QCOMPARE(menu.ProblemTimer->Tag, statement);
        QCOMPARE(menu.QuestionTimer->Tag, question("0"));
        QVERIFY(menu.ProblemTimer->Enabled());
    }

    void ticksAndChoicesHandOverNothing()
    {
        // Ticking boxes, picking alpha, and choosing kinds and directions must leave both tags at
        // Sentinel and ProblemTimer stopped.
        SigTestFrm &f = fixture.open();
        TopicWindowFixture::MarkEngine();
        tickFigures(f);
        f.AlphaCombo->setCurrentIndex(A05);
        f.Check1(2)->SetValue(1);
        f.Option1(3)->SetValue(true);
        f.Option1(1)->SetValue(true);
        f.Option1(0)->SetValue(true);
        MainMenu &menu = Forms::mainMenu();
        QCOMPARE(menu.ProblemTimer->Tag, Sentinel);
        QCOMPARE(menu.QuestionTimer->Tag, Sentinel);
        QVERIFY(!menu.ProblemTimer->Enabled());
    }

    // The engine types the statement into the window's panel without its
    // markers, and the question after it.
    void engineTypesTheStatementIntoThePanel()
    {
        SigTestFrm &f = fixture.open();
        SigTestFixture::enter(f, SigTestFixture::test("10", "507", "12", A05, "500", Upper));
        MainMenu &menu = Forms::mainMenu();
        f.Picture1_MouseMove();
        int ticks = 0;
        // Ticks ProblemTimer until it stops, with one counter capped at 1000 for the story and
        // 2000 overall, so that a timer which never stops ends the loop.
        while (menu.ProblemTimer->Enabled() && ++ticks < 1000)
            menu.ProblemTimer->Tick();
        QString shown = story("500", "10", "507", "12");
        shown.remove(QLatin1Char('~'));
        QCOMPARE(f.Picture1->PrintedText(), shown);
        // Once the story is typed, QuestionTimer is running. One tick of it sets ProblemTimer
        // typing the question, after which PrintedText holds the question alone.
        QVERIFY(menu.QuestionTimer->Enabled());
        menu.QuestionTimer->Tick();
        while (menu.ProblemTimer->Enabled() && ++ticks < 2000)
            menu.ProblemTimer->Tick();
        QString asked = question("0.05");
        asked.remove(QLatin1Char('~'));
        QCOMPARE(f.Picture1->PrintedText(), asked);
    }
};

QF_REGISTER_TEST(SigTestFrmTest)
#include "SigTestFrmTest.moc"
