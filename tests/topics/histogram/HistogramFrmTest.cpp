/*
 * Drives HistogramFrm's timers by hand, calling Tick on each one, to check the window's controls
 * and design geometry, its opening, its typed help panel and its closing. On opening, Timer10
 * fades the title; Timer1 then grows the data and chart boxes out of points. Once they are full
 * size, Timer12 types the help text, and Timer13 waits ten seconds before each reminder.
 * Command1_Click shrinks the boxes while the title fades back, and Events::SetYieldHook lets a
 * test tick the animations at each wait inside that click. Each test opens the window through the
 * shared fixture, and cleanup closes it, so every test starts from the design.
 */
#include "HistogramFixture.h"
#include "TestRegistry.h"
#include "TopicWindowFixture.h"

#include "platform/LineControl.h"
#include "platform/PictureBox.h"
#include "platform/ShapeControl.h"
#include "shared/EqTextControl.h"
#include "shell/MainMenu.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>

namespace {

// Builds a zero-size rectangle at the centre of r, halving in floating point so that odd sizes
// keep their half pixel. For the chart box at (344, 184, 257, 201) this gives (472.5, 284.5),
// which toPoint rounds to (473, 285).
QRectF centreOf(const QRect &r)
{
    return QRectF(r.x() + r.width() / 2.0, r.y() + r.height() / 2.0, 0, 0);
}

} // namespace

class HistogramFrmTest : public QObject
{
    Q_OBJECT

    HistogramFixture fixture;

    // Ticks Timer12 until it disables itself, which happens when the text it types is complete.
    // The cap of 1000 ticks stops a timer that never ends from hanging the test.
    static void typeWholeText(HistogramFrm &f)
    {
        for (int ticks = 0; f.Timer12->Enabled() && ticks < 1000; ++ticks)
            f.Timer12->Tick();
    }

private slots:
    // Runs after every test slot, so a window left mid-animation or mid-typing does not leak into
    // the next test.
    void cleanup() { fixture.close(); }

    void controlsCarryTheirNamesAndPlaces()
    {
        HistogramFrm &f = fixture.open(false);
        QCOMPARE(f.objectName(), QStringLiteral("HistogramFrm"));
        QStringList names = {"Label2",   "Command1", "Command2", "Label3", "Text1",
                             "Picture1", "EqText",   "Picture2", "Line2",  "Shape2"};
        // The axis captions run from Label1_0 to Label1_11 and the percentage captions from
        // Label4_0 to Label4_10, so twelve and eleven controls are expected.
        for (int i = 0; i <= 11; ++i)
            names << QStringLiteral("Label1_%1").arg(i);
        for (int i = 0; i <= 10; ++i)
            names << QStringLiteral("Label4_%1").arg(i);
        for (const QString &name : names)
            QVERIFY2(f.findChild<QWidget *>(name), qPrintable(name));
        QCOMPARE(f.Label2->text(), QStringLiteral("HISTOGRAM"));
        QCOMPARE(f.Label3->text(), QStringLiteral("Data"));
        QCOMPARE(f.size(), QSize(628, 414));
        QCOMPARE(f.Label3->geometry(), QRect(48, 80, 73, 17));
        QCOMPARE(f.EqText->geometry(), QRect(40, 176, 273, 209));
        QCOMPARE(f.Picture1->geometry(), QRect(350, 100, 250, 60));
        QCOMPARE(f.Text1->geometry(), QRect(40, 104, 273, 60));
        QCOMPARE(f.Picture2->geometry(), QRect(344, 184, 257, 201));
        QCOMPARE(f.Text1->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        // The axis, in the chart box's twips.
        QCOMPARE(f.Line2X1(), 120);
        QCOMPARE(f.Line2X2(), 3720);
        QCOMPARE(f.Line2Y1(), 2640);
        // At 15 twips a pixel, the axis from 120 to 3720 twips spans pixels 8 to 248 of the chart
        // box.
        QCOMPARE(f.Picture2->Scale(), 15.0);
        // The help text's longest line fits the panel.
        const QFontMetrics fm(f.Picture1->font());
        // The help text's longest line is measured in the panel's own font, so a font change that
        // would clip the text fails here.
        QVERIFY(fm.horizontalAdvance(
                    QStringLiteral("Separate the numbers by putting comma (,) between them.")) <
                f.Picture1->width());
    }

    void openingFadesTheTitleThenGrowsTheBoxes()
    {
        // open(false) leaves the opening animation to the test: Timer10 is still running and the
        // boxes are not yet shown.
        HistogramFrm &f = fixture.open(false);
        QVERIFY(f.Text1->isHidden());
        QVERIFY(f.Picture2->isHidden());
        QVERIFY(f.Label3->isHidden());
        QVERIFY(!f.EqText->isHidden());
        QVERIFY(f.Timer10->Enabled());
        QVERIFY(!f.Timer1->Enabled());

        // Each fade tick adds 8, so 25 ticks reach 200 while the fade is still running.
        for (int tick = 1; tick <= 25; ++tick)
            f.Timer10->Tick();
        QCOMPARE(f.FadeLevel, 200);
        QVERIFY(f.Timer10->Enabled());
        QVERIFY(f.Text1->isHidden());
        QVERIFY(!f.Timer1->Enabled());

        const QRect chartDesign = f.Picture2->geometry();
        // The 26th tick reaches 208, the title's final grey, and hands over from Timer10 to Timer1
        // in the same tick.
        f.Timer10->Tick();
        QCOMPARE(f.FadeLevel, 208);
        QCOMPARE(f.Label2->palette().color(QPalette::WindowText), QColor(208, 208, 208));
        QVERIFY(!f.Timer10->Enabled());
        QVERIFY(f.Timer1->Enabled());
        // Both boxes appear as points at the centres of their target boxes.
        QVERIFY(!f.Text1->isHidden());
        QVERIFY(!f.Picture2->isHidden());
        QCOMPARE(f.Text1->size(), QSize(0, 0));
        // The data box grows from the centre of its target (40, 100, 250, 60), which is 40 + 125
        // and 100 + 30.
        QCOMPARE(f.Text1->pos(), QPoint(40 + 125, 100 + 30));
        QCOMPARE(f.Picture2->size(), QSize(0, 0));
        QCOMPARE(QPointF(f.Picture2->pos()), centreOf(chartDesign).topLeft().toPoint());

        int ticks = 0;
        // While the boxes grow, the help text must not start typing and the Data caption stays
        // hidden; the 200-tick cap keeps a growth that never ends from hanging the test.
        while (f.Timer1->Enabled() && ticks < 200) {
            QVERIFY(!f.Timer12->Enabled());
            QVERIFY(f.Label3->isHidden());
            f.Timer1->Tick();
            ++ticks;
        }
        // The chart box needs 26 steps; the tick after the last step ends it.
        QCOMPARE(ticks, 27);
        QCOMPARE(f.Text1->geometry(), QRect(40, 100, 250, 60));
        QVERIFY(f.Picture2->x() <= f.Shape2->Left());
        QVERIFY(f.Picture2->y() <= 184);
        // The chart box ends at 260 by 210, not at its design size of 257 by 201, so its position
        // is checked only against Shape2's left edge and the design top.
        QCOMPARE(f.Picture2->size(), QSize(260, 210));
        QVERIFY(!f.EqText->isHidden());
        QVERIFY(!f.Label3->isHidden());
        QVERIFY(f.Timer12->Enabled());
        // The Tag tells Timer12 what to type, and the first text typed after opening is the help
        // text.
        QCOMPARE(f.Timer12->Tag, HistogramFrm::HelpText);
    }

    // The title stands on black over the blue bar, through the fade and
    // after it.
    void titleHasABlackBackground()
    {
        HistogramFrm &f = fixture.open(false);
        // Checks the title at 0, 13 and 26 fade ticks: before the fade, halfway through it, and
        // after its last tick. The inner loop is skipped at 0.
        for (int ticks = 0; ticks <= 26; ticks += 13) {
            for (int i = 0; i < 13 && ticks > 0; ++i)
                f.Timer10->Tick();
            QVERIFY(TopicWindowFixture::titleOnBlack(f, *f.Label2, *f.Shape1(0)));
        }
        QCOMPARE(f.Label2->palette().color(QPalette::WindowText), QColor(208, 208, 208));
    }

    void helpTextThenTheReminderEveryTenSeconds()
    {
        HistogramFrm &f = fixture.open();
        // Typing runs at 20 ms a character, and the reminder waits 10000 ms.
        QCOMPARE(f.Timer12->Interval(), 20);
        QCOMPARE(f.Timer13->Interval(), 10000);
        f.Timer12->Tick();
        // One Timer12 tick types one character.
        QCOMPARE(f.Picture1->PrintedText(), QStringLiteral("P"));
        typeWholeText(f);
        QCOMPARE(f.Picture1->PrintedText(), HistogramFrm::HelpText);
        QVERIFY(f.HelpShown.isEmpty());
        QVERIFY(f.Timer13->Enabled());

        for (int round = 0; round < 2; ++round) {
            // Each Timer13 tick stops that timer and restarts Timer12 for the reminder. Running
            // two rounds shows that the cycle repeats rather than firing once.
            f.Timer13->Tick();
            QVERIFY(!f.Timer13->Enabled());
            QVERIFY(f.Timer12->Enabled());
            f.Timer12->Tick();
            // The panel is cleared for the reminder, which counts its ten
            // seconds from its own end.
            QCOMPARE(f.Picture1->PrintedText(), QStringLiteral("A"));
            QVERIFY(!f.Timer13->Enabled());
            typeWholeText(f);
            QCOMPARE(f.Picture1->PrintedText(), HistogramFrm::Reminder);
            QVERIFY(f.Timer13->Enabled());
        }
    }

    void mouseOverThePanelBringsTheHelpTextBack()
    {
        HistogramFrm &f = fixture.open();
        // Ten ticks type the first ten characters of the help text.
        for (int i = 0; i < 10; ++i)
            f.Timer12->Tick();
        // While the help text types, a mouse move does not restart it.
        f.Picture1_MouseMove();
        f.Timer12->Tick();
        // The eleventh tick adds the eleventh character, so the mouse move neither restarted nor
        // cleared the typing.
        QCOMPARE(f.Picture1->PrintedText(), HistogramFrm::HelpText.left(11));
        typeWholeText(f);
        // The Timer13 tick switches to the reminder, of which five ticks type five characters.
        f.Timer13->Tick();
        for (int i = 0; i < 5; ++i)
            f.Timer12->Tick();
        QCOMPARE(f.Picture1->PrintedText(), HistogramFrm::Reminder.left(5));
        // A mouse move during the reminder switches back to the help text, which starts again from
        // its first character.
        f.Picture1_MouseMove();
        f.Timer12->Tick();
        QCOMPARE(f.Picture1->PrintedText(), QStringLiteral("P"));
        typeWholeText(f);
        QCOMPARE(f.Picture1->PrintedText(), HistogramFrm::HelpText);
    }

    void closingShrinksTheBoxesWhileTheTitleFades()
    {
        HistogramFrm &f = fixture.open();
        QRect chartBefore = f.Picture2->geometry();
        QList<QRect> dataBoxes;
        QList<QRect> chartBoxes;
        int fadeTicks = 0;
        // The hook runs at each wait inside Command1_Click. It counts the waits at which
        // tickAnimations reports a tick, and records both boxes while the data box is visible.
        // EqText and Label3 must stay hidden the whole time.
        Events::SetYieldHook([&]() {
            if (HistogramFixture::tickAnimations(f))
                ++fadeTicks;
            if (!f.Text1->isHidden()) {
                dataBoxes << f.Text1->geometry();
                chartBoxes << f.Picture2->geometry();
            }
            QVERIFY(f.EqText->isHidden());
            QVERIFY(f.Label3->isHidden());
        });
        f.Command1_Click();
        QVERIFY(!f.Loaded());
        // Closing fades from 208 down to 0 at 8 a tick, which takes 26 ticks.
        QCOMPARE(fadeTicks, 26);
        QCOMPARE(f.FadeLevel, 0);
        QVERIFY(f.Text1->isHidden());
        QVERIFY(f.Picture2->isHidden());
        QVERIFY(!f.Timer1->Enabled());
        QVERIFY(!f.Timer12->Enabled());
        QVERIFY(!f.Timer13->Enabled());
        QVERIFY(f.Picture1->PrintedText().isEmpty());
        // The boxes shrank about their centres by 10 pixels a tick.
        QVERIFY(dataBoxes.size() >= 20);
        // The first recorded geometry already shows one 10-pixel step, so the data box's second
        // record is 250 - 20.
        QCOMPARE(chartBoxes.first().width(), chartBefore.width() - 10);
        QCOMPARE(chartBoxes.first().height(), chartBefore.height() - 10);
        // Shrinking both sides alike keeps the centre in place; the one-pixel tolerance allows for
        // rounding on odd sizes.
        QVERIFY(qAbs(chartBoxes.at(10).center().x() - chartBefore.center().x()) <= 1);
        QVERIFY(qAbs(chartBoxes.at(10).center().y() - chartBefore.center().y()) <= 1);
        QCOMPARE(dataBoxes.at(1).width(), 250 - 20);
        for (int i = 1; i < dataBoxes.size(); ++i)
            QVERIFY(dataBoxes.at(i).width() <= dataBoxes.at(i - 1).width());
        // Closing shows the main menu. It is hidden here so that later tests do not start with it
        // open.
        QVERIFY(!Forms::mainMenu().isHidden());
        Forms::mainMenu().hide();
    }

    void closingDuringTheFadeLeavesTheBoxesHidden()
    {
        HistogramFrm &f = fixture.open(false);
        for (int i = 0; i < 10; ++i)
            f.Timer10->Tick();
        // Ten fade ticks at 8 each give 80.
        QCOMPARE(f.FadeLevel, 80);
        int fadeTicks = 0;
        Events::SetYieldHook([&]() {
            if (HistogramFixture::tickAnimations(f))
                ++fadeTicks;
            QVERIFY(f.Text1->isHidden());
            QVERIFY(f.Picture2->isHidden());
        });
        f.Command1_Click();
        // The fade back runs from 80, so it takes 10 ticks. The growth never began, so the boxes
        // stay hidden throughout.
        QCOMPARE(fadeTicks, 10);
        QCOMPARE(f.FadeLevel, 0);
        QVERIFY(!f.Loaded());
        Forms::mainMenu().hide();
    }

    // The growth of the boxes is a timer of the window: closing halfway
    // stops it, and the window opened again grows its boxes afresh.
    void closingDuringTheGrowthThenReopening()
    {
        HistogramFrm &f = fixture.open(false);
        // The 26 fade ticks end the fade and start Timer1; ten growth ticks then leave the boxes
        // partly grown.
        for (int i = 0; i < 26; ++i)
            f.Timer10->Tick();
        for (int i = 0; i < 10; ++i)
            f.Timer1->Tick();
        QVERIFY(f.Timer1->Enabled());
        const QRect halfway = f.Picture2->geometry();
        f.Command1_Click();
        Forms::mainMenu().hide();
        QVERIFY(!f.Loaded());
        QVERIFY(!f.Timer1->Enabled());
        QVERIFY(f.Picture2->isHidden());
        // The box shrank below its halfway size before it was hidden.
        QVERIFY(f.Picture2->width() < halfway.width());

        // Timer1 stays off after Load, so the growth waits for the opening to run again rather
        // than resuming from the halfway state.
        f.Load();
        QVERIFY(!f.Timer1->Enabled());
        HistogramFixture::runOpening(f);
        QCOMPARE(f.Text1->geometry(), QRect(40, 100, 250, 60));
        QCOMPARE(f.Picture2->size(), QSize(260, 210));
        QVERIFY(f.Picture2->x() <= f.Shape2->Left());
        QVERIFY(f.Picture2->y() <= 184);
        QVERIFY(f.Timer12->Enabled());
    }

    void reopeningStartsFromTheDesign()
    {
        HistogramFrm &f = fixture.open();
        // Twenty ticks leave the help text partly typed when the window closes.
        for (int i = 0; i < 20; ++i)
            f.Timer12->Tick();
        // Leaves data in the box and a visible twelfth axis label, to show that reopening clears
        // both.
        f.Text1->setPlainText(QStringLiteral("1,2,3"));
        f.Label1(11)->show();
        f.Command1_Click();
        Forms::mainMenu().hide();
        f.Load();
        QVERIFY(f.Text1->toPlainText().isEmpty());
        QVERIFY(f.Text1->isHidden());
        QVERIFY(f.Picture2->isHidden());
        QVERIFY(f.Label1(11)->isHidden());
        QCOMPARE(f.FadeLevel, 0);
        HistogramFixture::runOpening(f);
        // The help text cut off by the closing is typed whole, from the start.
        f.Timer12->Tick();
        QCOMPARE(f.Picture1->PrintedText(), QStringLiteral("P"));
    }
};

// Registers the class with the test registry so that the runner includes it.
QF_REGISTER_TEST(HistogramFrmTest)
#include "HistogramFrmTest.moc"
