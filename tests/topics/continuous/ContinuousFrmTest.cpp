/*
 * Tests the continuous-distribution window: its controls and layout, its state on load, how the
 * ticks enable and grey boxes, the timer-driven reveal and hide of the data panel, the title fade,
 * closing, and the text handed to the main menu. The helpers in the anonymous namespace reduce the
 * panel to a space-joined list of the object names on view. Expected views are built per tick by
 * cumulative and ordered, so whole sequences compare as string lists. Tests drive Timer4 and
 * Timer10 by hand, either directly or through Events::SetYieldHook, so ticks can fall inside a
 * choice or a close. Each test function opens a window from the fixture, and cleanup closes it.
 */
#include "ContinuousFixture.h"
#include "TestRegistry.h"

#include "platform/ClickLabel.h"
#include "platform/Colors.h"
#include "platform/PictureBox.h"
#include "shared/EqTextControl.h"
#include "shell/MainMenu.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {

using In = ContinuousInputs;

// Stories and questions break lines with a carriage return alone, so expectations are built with
// this rather than "\n".
const QString CR = QStringLiteral("\r");
// MarkEngine resets the menu's tags to this value; a tag still equal to it after an action shows
// that the action handed nothing over.
const QString Sentinel = TopicWindowFixture::EngineSentinel();

// Base is the colour a line edit paints behind its text, which is how verifyBox tells a greyed box
// from an enabled one.
QColor backColor(const QLineEdit *box)
{
    return box->palette().color(QPalette::Base);
}

// The controls that the type choice hides and reveals.
QList<QWidget *> panel(ContinuousFrm &f)
{
    // The order here (labels, text boxes, then ticks, options, captions and the two letters) fixes
    // the order of names in onView and ordered, so two views are equal as strings only when they
    // list the same controls.
    QList<QWidget *> list;
    for (int i = 0; i < 5; ++i)
        list << f.Label1(i);
    for (int i = 0; i < 6; ++i)
        list << f.Text1(i);
    list << f.Check1(2) << f.Check1(5) << f.Option1(1) << f.Option1(2) << f.CalLabel << f.WhereLabel
         << f.CalMeanLabel << f.greek(0) << f.greek(1);
    return list;
}

// The names of the panel's controls that are on view, in a fixed order.
QString onView(ContinuousFrm &f)
{
    QStringList names;
    // isHidden reads each control's own flag, so the view does not depend on whether the window or
    // its frames are visible.
    for (QWidget *w : panel(f))
        if (!w->isHidden())
            names << w->objectName();
    // With nothing on view the join is an empty string, which the tests compare with QString().
    return names.join(QLatin1Char(' '));
}

// Each row adds the named controls to those of the row before.
QStringList cumulative(const QStringList &added)
{
    // Example: steps {"A B", "", "C"} give {"A B", "A B", "A B C"}; an empty step repeats the
    // previous view, a tick that showed nothing new. Names stay in the order they were added, so
    // expectedViews passes each row through ordered.
    QStringList out;
    QStringList shown;
    for (const QString &step : added) {
        if (!step.isEmpty())
            shown << step.split(QLatin1Char(' '));
        out << shown.join(QLatin1Char(' '));
    }
    return out;
}

// Sorts a view into the panel's order so that expectations read naturally.
QString ordered(ContinuousFrm &f, const QString &names)
{
    // SkipEmptyParts turns an empty row into an empty list, and so into an empty view.
    const QStringList wanted = names.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    QStringList out;
    // Walking the panel rather than the wanted list puts the output in panel order and drops names
    // that are not panel controls.
    for (QWidget *w : panel(f))
        if (wanted.contains(w->objectName()))
            out << w->objectName();
    return out.join(QLatin1Char(' '));
}

// One entry per tick of the exponential reveal, counted from the choice: seven ticks, the second
// adding nothing. The data rows of choiceDuringTheRevealLeavesOnlyTheNewType stop their tick
// counts at this length.
const QStringList ExponentialOpening = {"Label1_2 Label1_4 Text1_2",
                                        "",
                                        "Check1_2 CalLabel",
                                        "WhereLabel",
                                        "Option1_1 Text1_3",
                                        "Option1_2 Text1_4",
                                        "Check1_5 CalMeanLabel greek_0 greek_1"};
// The normal reveal takes nine ticks. The mean question's row never appears, and the last tick
// adds nothing before the timer stops.
const QStringList NormalOpening = {"Label1_0 Text1_0",  "Label1_1 Text1_1",  "",
                                   "Label1_3 Text1_5",  "Check1_2 CalLabel", "WhereLabel",
                                   "Option1_1 Text1_3", "Option1_2 Text1_4", ""};

// The rate sits between tilde marks, as the window writes it. The rows show it reformatted: "0.50"
// typed becomes "0.5", and an empty rate becomes "0".
QString exponentialStory(const QString &rate)
{
    return QStringLiteral("Ex 3.29: Tervanne (1982) modeled the life times of") + CR +
           QStringLiteral("the electromagnetic value used for starting the idle-up") + CR +
           QStringLiteral("actuator of an air conditioner by an exponential") + CR +
           QStringLiteral("distribution with a rate of ~") + rate +
           QStringLiteral("~ failure per million") + CR +
           QStringLiteral("revolutions. Consider a randomly selected valve.");
}

// The mean appears twice. The standard deviation starts a new line, with no space between "of" and
// its opening tilde.
QString fixedMeanStory(const QString &mean, const QString &sd)
{
    return QStringLiteral("Ex 3.39: The volumes delivered by a nominal ~") + mean +
           QStringLiteral("~-oz") + CR +
           QStringLiteral("soft drink bottling process follow a normal distribution") + CR +
           QStringLiteral("with a mean of ~") + mean +
           QStringLiteral("~ and a standard deviation of~") + CR + sd + QStringLiteral("~.");
}

// Mean and deviation carry a percent sign inside their tildes; the sample size does not.
QString sampleMeanStory(const QString &mean, const QString &sd, const QString &size)
{
    return QStringLiteral("Ex 3.45: Historically, the chemical reactor for a polyesten") + CR +
           QStringLiteral("polymer has averaged ~") + mean + QStringLiteral("%~ with a standard") +
           CR + QStringLiteral("deviation of ~") + sd +
           QStringLiteral("%~. Consider a sample of ~") + size + QStringLiteral("~ batches.");
}

} // namespace

// QtTest calls cleanup after each test function and after each data row, so every row starts from
// a freshly opened window.
class ContinuousFrmTest : public QObject
{
    Q_OBJECT

    ContinuousFixture fixture;

    // Enabled state and background move together: enabled boxes take the window background and
    // disabled ones grey. A box that is disabled but not greyed fails here.
    static void verifyBox(const QLineEdit *box, bool enabled)
    {
        QCOMPARE(box->isEnabled(), enabled);
        QCOMPARE(backColor(box), enabled ? Colors::WindowBackground() : Colors::Grey());
    }

    // Runs the reveal timer to its end, the view after each tick.
    static QStringList tickToTheEnd(ContinuousFrm &f)
    {
        QStringList views;
        // The limit of 50 keeps a timer that never stops from hanging the test; the extra views
        // then make the comparison fail instead.
        while (f.Timer4->Enabled() && views.size() < 50) {
            // A view is recorded after every tick, including the one that turns the timer off, so
            // the list length is the tick count.
            f.Timer4->Tick();
            views << onView(f);
        }
        return views;
    }

    // Example: the first five exponential rows give "Label1_2 Label1_4 Text1_2 Text1_3 Check1_2
    // Option1_1 CalLabel WhereLabel". The text boxes come before the ticks and options because
    // that is the panel's order.
    static QStringList expectedViews(ContinuousFrm &f, const QStringList &added)
    {
        QStringList views;
        for (const QString &v : cumulative(added))
            views << ordered(f, v);
        return views;
    }

private slots:
    // Closes the window opened by the test, whatever state the test left it in.
    void cleanup() { fixture.close(); }

    // The view strings rely on indexed controls being named with an underscore and their index, so
    // that Label1(2) reports "Label1_2".
    void controlsCarryTheirNamesAndPlaces()
    {
        ContinuousFrm &f = fixture.open();
        QCOMPARE(f.objectName(), QStringLiteral("ContinuousFrm"));
        for (const char *name :
             {"Frame2",    "Frame3",    "Option2_0", "Option2_1",  "Check2",       "Label1_0",
              "Label1_1",  "Label1_2",  "Label1_3",  "Label1_4",   "Text1_0",      "Text1_1",
              "Text1_2",   "Text1_3",   "Text1_4",   "Text1_5",    "Check1_2",     "Check1_5",
              "Option1_1", "Option1_2", "CalLabel",  "WhereLabel", "CalMeanLabel", "greek_0",
              "greek_1",   "Picture2",  "Y_0",       "Y_1",        "Label2",       "Command1",
              "Command2",  "Picture1",  "EqText"})
            QVERIFY2(f.findChild<QWidget *>(QLatin1String(name)), name);
        QCOMPARE(f.Label2->text(), QStringLiteral("CONTINUOUS"));
        QCOMPARE(f.Frame2->title(), QStringLiteral("Distribution Type"));
        QCOMPARE(f.Frame3->title(), QStringLiteral("Data"));
        QCOMPARE(f.Option2(0)->text(), QStringLiteral("Exponential Distribution"));
        QCOMPARE(f.Option2(1)->text(), QStringLiteral("Normal Distribution"));
        QCOMPARE(f.Check2->text(), QStringLiteral("Fixed mean"));
        const char *labels[5] = {"Mean", "Standard deviation", "Rate", "Sample size",
                                 "events/hour"};
        for (int i = 0; i < 5; ++i)
            QCOMPARE(f.Label1(i)->text(), QString::fromLatin1(labels[i]));
        QCOMPARE(f.Option1(1)->text(), QStringLiteral("Y <"));
        QCOMPARE(f.Option1(2)->text(), QStringLiteral("Y >"));
        QVERIFY(f.Check1(2)->text().isEmpty());
        QVERIFY(f.Check1(5)->text().isEmpty());
        // These pin the positions and sizes of a few controls in pixels.
        QCOMPARE(f.Frame2->geometry(), QRect(40, 88, 273, 65));
        QCOMPARE(f.Picture2->geometry(), QRect(40, 304, 273, 97));
        QCOMPARE(f.Picture1->geometry(), QRect(350, 100, 250, 76));
        QCOMPARE(f.Text1(3)->geometry(), QRect(208, 104, 49, 19));
        // The curve box works in centimetres.
        QCOMPARE(f.Picture2->Scale(), 15.0 / 567.0);

        QCOMPARE(f.greek(0)->text(), QStringLiteral("μ"));
        QCOMPARE(f.greek(1)->text(), QStringLiteral("σ"));
        // The two Greek letters must sit over the gaps in this caption. The first 19 characters
        // end with the space before the first "(", so mu must lie within the width of "(    "
        // after that point. Likewise, 49 characters reach the space before the second "(" for
        // sigma.
        const QString caption = f.CalMeanLabel->text();
        QCOMPARE(caption, QStringLiteral("Calculate the mean (    ) and standard deviation (   )"));
        const QFontMetrics fm(f.CalMeanLabel->font());
        const int first = f.CalMeanLabel->x() + fm.horizontalAdvance(caption.left(19));
        const int second = f.CalMeanLabel->x() + fm.horizontalAdvance(caption.left(49));
        QVERIFY(f.greek(0)->x() > first && f.greek(0)->x() < first + fm.horizontalAdvance("(    "));
        QVERIFY(f.greek(1)->x() > second &&
                f.greek(1)->x() < second + fm.horizontalAdvance("(   "));
    }

    // After load: no type is chosen, nothing in the panel is on view, and Timer4 is off with an
    // interval of 10. The bound boxes 3 and 4 are disabled and grey while the data boxes are
    // enabled.
    void loadShowsOnlyTheTypeChoice()
    {
        ContinuousFrm &f = fixture.open();
        QCOMPARE(onView(f), QString());
        QVERIFY(!f.Option2(0)->Value());
        QVERIFY(!f.Option2(1)->Value());
        QVERIFY(!f.Option2(0)->isHidden());
        QVERIFY(!f.Frame3->isHidden());
        QVERIFY(!f.Picture2->isHidden());
        QVERIFY(!f.EqText->isHidden());
        QVERIFY(f.Y(0)->isHidden());
        QVERIFY(f.Y(1)->isHidden());
        QVERIFY(!f.Timer4->Enabled());
        QCOMPARE(f.Timer4->Interval(), 10);
        // Check2 starts at 2 and disabled. The fixed-mean test shows the normal type setting it to
        // 1 and the exponential type returning it to 2.
        QCOMPARE(f.Check2->Value(), 2);
        QVERIFY(!f.Check2->isEnabled());
        for (int i : {0, 1, 2, 5})
            verifyBox(f.Text1(i), true);
        verifyBox(f.Text1(3), false);
        verifyBox(f.Text1(4), false);
        QVERIFY(!f.Option1(1)->isEnabled());
        QVERIFY(!f.Option1(2)->isEnabled());
        QVERIFY(f.Check1(2)->isEnabled());
        QCOMPARE(f.Check1(2)->Value(), 0);
        QCOMPARE(f.CalLabel->text(),
                 QStringLiteral("Calculate probability that an event occur within Y"));
        QCOMPARE(f.WhereLabel->text(), QStringLiteral("hours, where:"));
        QCOMPARE(f.Label1(0)->palette().color(QPalette::WindowText), Colors::LightRed());
        QCOMPARE(f.Frame2->palette().color(QPalette::WindowText), QColor(0, 255, 255));
    }

    // The probability tick enables both bound options but not their boxes. Each box follows its
    // own option, and clearing the tick resets both options and greys both boxes.
    void probabilityQuestionEnablesTheBounds()
    {
        ContinuousFrm &f = fixture.open();
        ContinuousFixture::choose(f, 0);
        f.Check1(2)->SetValue(1);
        QVERIFY(f.Option1(1)->isEnabled());
        QVERIFY(f.Option1(2)->isEnabled());
        QCOMPARE(f.Option1(1)->Value(), 0);
        verifyBox(f.Text1(3), false);
        verifyBox(f.Text1(4), false);

        f.Option1(2)->SetValue(1);
        verifyBox(f.Text1(4), true);
        verifyBox(f.Text1(3), false);
        f.Text1(4)->setText(QStringLiteral("3"));
        // Unticking an option greys its box but keeps the text typed in it.
        f.Option1(2)->SetValue(0);
        verifyBox(f.Text1(4), false);
        QCOMPARE(f.Text1(4)->text(), QStringLiteral("3"));

        f.Option1(1)->SetValue(1);
        f.Option1(2)->SetValue(1);
        verifyBox(f.Text1(3), true);
        verifyBox(f.Text1(4), true);
        f.Check1(2)->SetValue(0);
        for (int i = 1; i <= 2; ++i) {
            QVERIFY(!f.Option1(i)->isEnabled());
            QCOMPARE(f.Option1(i)->Value(), 0);
            verifyBox(f.Text1(i + 2), false);
        }
    }

    // The captions act on their ticks: CalLabel and WhereLabel both toggle Check1(2), and
    // CalMeanLabel toggles Check1(5). A toggle of Check1(2) enables or disables the bound options
    // as a direct tick would.
    void captionsToggleTheirBoxes()
    {
        ContinuousFrm &f = fixture.open();
        ContinuousFixture::choose(f, 0);
        f.CalLabel_Click();
        QCOMPARE(f.Check1(2)->Value(), 1);
        QVERIFY(f.Option1(1)->isEnabled());
        f.WhereLabel_Click();
        QCOMPARE(f.Check1(2)->Value(), 0);
        QVERIFY(!f.Option1(1)->isEnabled());
        f.WhereLabel_Click();
        QCOMPARE(f.Check1(2)->Value(), 1);

        f.CalMeanLabel_Click();
        QCOMPARE(f.Check1(5)->Value(), 1);
        f.CalMeanLabel_Click();
        QCOMPARE(f.Check1(5)->Value(), 0);
    }

    // Choosing normal enables Check2 ticked, which greys the sample-size box. Unticking it enables
    // the box for a sample mean.
    void fixedMeanGovernsTheSampleSize()
    {
        ContinuousFrm &f = fixture.open();
        ContinuousFixture::choose(f, 1);
        QVERIFY(f.Check2->isEnabled());
        QCOMPARE(f.Check2->Value(), 1);
        verifyBox(f.Text1(5), false);
        // The student's own clicks go between ticked and not ticked.
        f.Check2->click();
        QCOMPARE(f.Check2->Value(), 0);
        verifyBox(f.Text1(5), true);
        f.Check2->click();
        QCOMPARE(f.Check2->Value(), 1);
        verifyBox(f.Text1(5), false);
        // This leaves Check2 unticked before the change of type, so the checks below show the
        // exponential choice resetting it from 0 as well.
        f.Check2->click();

        ContinuousFixture::choose(f, 0);
        QCOMPARE(f.Check2->Value(), 2);
        QVERIFY(!f.Check2->isEnabled());
        // For the exponential type the sample-size box is enabled and white but hidden, since that
        // type's panel never shows it.
        verifyBox(f.Text1(5), true);
        QVERIFY(f.Text1(5)->isHidden());
    }

    void revealAndHideTickByTick()
    {
        ContinuousFrm &f = fixture.open();
        // SetValue alone starts Timer4: the option's own handler runs, without the fixture's call
        // to Option2_Click.
        f.Option2(0)->SetValue(true);
        // The first choice has nothing to hide: one closing tick at step 0.
        QVERIFY(f.Timer4->Enabled());
        QVERIFY(!f.Closing);
        QCOMPARE(tickToTheEnd(f), expectedViews(f, ExponentialOpening));
        // The reveal ends with RevealStep at 10 for both types, although they take seven and nine
        // ticks.
        QCOMPARE(f.RevealStep, 10);
        QVERIFY(!f.Timer4->Enabled());

        // A tick in the mean question survives the change of type, hidden.
        f.Check1(5)->SetValue(1);

        QStringList hiding;
        // The hide runs inside the SetValue call below, and each yield of the window's code
        // advances Timer4 by one tick and records the view. This shows the exponential rows
        // leaving one per tick in the reverse of the reveal, the mean question's row first, and
        // ends with three empty views: eleven ticks in all.
        Events::SetYieldHook([&]() {
            if (f.Timer4->Enabled()) {
                f.Timer4->Tick();
                hiding << onView(f);
            }
        });
        f.Option2(1)->SetValue(true);
        QCOMPARE(hiding,
                 (QStringList{
                     ordered(f, "Label1_2 Label1_4 Text1_2 Check1_2 CalLabel WhereLabel Option1_1 "
                                "Text1_3 Option1_2 Text1_4"),
                     ordered(f, "Label1_2 Label1_4 Text1_2 Check1_2 CalLabel WhereLabel Option1_1 "
                                "Text1_3 Option1_2 Text1_4"),
                     ordered(f, "Label1_2 Label1_4 Text1_2 Check1_2 CalLabel WhereLabel Option1_1 "
                                "Text1_3"),
                     ordered(f, "Label1_2 Label1_4 Text1_2 Check1_2 CalLabel WhereLabel"),
                     ordered(f, "Label1_2 Label1_4 Text1_2 Check1_2 CalLabel"),
                     ordered(f, "Label1_2 Label1_4 Text1_2"),
                     ordered(f, "Label1_2 Text1_2"),
                     ordered(f, "Label1_2 Text1_2"),
                     QString(),
                     QString(),
                     QString(),
                 }));
        // By the time SetValue returns, the captions already carry the normal wording, before any
        // reveal tick.
        QCOMPARE(f.CalLabel->text(),
                 QStringLiteral("Calculate probability that the actual value of a"));
        QCOMPARE(f.WhereLabel->text(), QStringLiteral("sample is Y, where:"));
        // Once the hide is over, Closing is clear and Timer4 is left running for the reveal of the
        // new type.
        QVERIFY(!f.Closing);
        QCOMPARE(tickToTheEnd(f), expectedViews(f, NormalOpening));
        QCOMPARE(f.RevealStep, 10);
        QCOMPARE(f.Check1(5)->Value(), 1);
        QVERIFY(f.Check1(5)->isHidden());
    }

    // A click on the option already selected still runs a full hide of eleven ticks inside the
    // click. A full normal reveal of nine ticks follows, ending at step 10.
    void choosingTheSameTypeAgainRepeatsTheReveal()
    {
        ContinuousFrm &f = fixture.open();
        ContinuousFixture::choose(f, 1);
        int ticks = 0;
        Events::SetYieldHook([&]() {
            if (f.Timer4->Enabled()) {
                f.Timer4->Tick();
                ++ticks;
            }
        });
        // A click on the option already selected.
        f.Option2(1)->click();
        QCOMPARE(ticks, 11);
        QCOMPARE(tickToTheEnd(f).size(), 9);
        QCOMPARE(f.RevealStep, 10);
    }

    // The last choice wins: one hide, one reveal, its captions and its
    // "Fixed mean".
    void secondChoiceDuringTheHideWins()
    {
        ContinuousFrm &f = fixture.open();
        ContinuousFixture::choose(f, 0);
        int ticks = 0;
        Events::SetYieldHook([&]() {
            if (!f.Timer4->Enabled())
                return;
            f.Timer4->Tick();
            // The second click re-enters the window from inside a yield of the running hide. The
            // tick count still being 11 shows the hide is neither restarted nor doubled, and the
            // reveal that follows is the exponential one.
            if (++ticks == 3)
                f.Option2(0)->click();
        });
        f.Option2(1)->click();
        QCOMPARE(ticks, 11);
        QVERIFY(f.Option2(0)->Value());
        QCOMPARE(f.CalLabel->text(),
                 QStringLiteral("Calculate probability that an event occur within Y"));
        QCOMPARE(f.WhereLabel->text(), QStringLiteral("hours, where:"));
        QCOMPARE(f.Check2->Value(), 2);
        QVERIFY(!f.Check2->isEnabled());
        QCOMPARE(tickToTheEnd(f), expectedViews(f, ExponentialOpening));
        QCOMPARE(f.RevealStep, 10);
        QVERIFY(!f.Timer4->Enabled());
    }

    // Tick counts run from 0 up to the length of the first type's reveal (7 or 9). This covers a
    // second choice before the first tick, at every step, and after the reveal has stopped: 16
    // rows from exponential and 20 from normal.
    void choiceDuringTheRevealLeavesOnlyTheNewType_data()
    {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("ticks"); // of the first reveal before the second choice
        QTest::addColumn<int>("second");
        for (int first = 0; first < 2; ++first)
            for (int second = 0; second < 2; ++second)
                for (int ticks = 0; ticks <= (first == 0 ? 7 : 9); ++ticks)
                    QTest::addRow("%s, %d ticks, then %s", first == 0 ? "exponential" : "normal",
                                  ticks, second == 0 ? "exponential" : "normal")
                        << first << ticks << second;
    }

    // However far the panel of the first type had come, the second type's
    // panel shows nothing of the first.
    void choiceDuringTheRevealLeavesOnlyTheNewType()
    {
        QFETCH(int, first);
        QFETCH(int, ticks);
        QFETCH(int, second);
        ContinuousFrm &f = fixture.open();
        // No yield hook is set, so the first reveal only advances when the loop below ticks it.
        f.Option2(first)->SetValue(true);
        for (int i = 0; i < ticks; ++i)
            f.Timer4->Tick();
        // The same type is chosen again with a click, which the earlier test shows repeats the
        // choice; the other type is chosen through its value.
        if (first == second)
            f.Option2(second)->click();
        else
            f.Option2(second)->SetValue(true);
        tickToTheEnd(f);
        QCOMPARE(f.RevealStep, 10);
        // Only the final view is checked: it must equal the complete reveal of the second type.
        QCOMPARE(onView(f),
                 expectedViews(f, second == 0 ? ExponentialOpening : NormalOpening).last());
    }

    void titleFadesInAfterAnEarlyChoice()
    {
        ContinuousFrm &f = fixture.open();
        // One tick of Timer10 puts the title fade at level 8.
        f.Timer10->Tick();
        QCOMPARE(f.FadeLevel, 8);
        // The hide turns the fade down to black, which stops it.
        f.Option2(1)->SetValue(true);
        QCOMPARE(f.FadeLevel, 0);
        QVERIFY(f.Timer10->Enabled());
        // From 0 the fade climbs until Timer10 turns itself off at 208; the limit of 100 ticks
        // only stops a timer that never ends from hanging the test.
        int ticks = 0;
        while (f.Timer10->Enabled() && ++ticks < 100)
            f.Timer10->Tick();
        QCOMPARE(f.FadeLevel, 208);
        // The fade level is used for all three colour channels of the title.
        QCOMPARE(f.Label2->palette().color(QPalette::WindowText), QColor(208, 208, 208));
    }

    // With no type chosen, unloading takes a single Timer4 tick through the yield hook and leaves
    // RevealStep at 0.
    void closingBeforeAnyTypeTakesOneTick()
    {
        ContinuousFrm &f = fixture.open();
        int ticks = 0;
        Events::SetYieldHook([&]() {
            if (f.Timer4->Enabled()) {
                f.Timer4->Tick();
                ++ticks;
            }
            if (f.Timer10->Enabled())
                f.Timer10->Tick();
        });
        f.Unload();
        QCOMPARE(ticks, 1);
        QCOMPARE(f.RevealStep, 0);
        // Hides the main menu after the close.
        Forms::mainMenu().hide();
    }

    void closingHidesThePanelAndReloadStartsAfresh()
    {
        ContinuousFrm &f = fixture.open();
        // The normal inputs with both bounds fill the panel and the bound boxes before the button
        // and the close.
        ContinuousFixture::enter(f, In::normal("10", "2", "8", "13"));
        f.Command2_Click();
        f.Unload();
        QVERIFY(!f.Loaded());
        QCOMPARE(onView(f), QString());
        QCOMPARE(f.RevealStep, 0);
        Forms::mainMenu().hide();

        // Reloading returns every input to its state at load: no type, Check2 at 2, an empty mean,
        // no bound option and hidden Y labels.
        f.Load();
        QVERIFY(!f.Option2(1)->Value());
        QCOMPARE(f.Check2->Value(), 2);
        QVERIFY(f.Text1(0)->text().isEmpty());
        QCOMPARE(f.Option1(1)->Value(), 0);
        QVERIFY(f.Y(0)->isHidden());
        // The point of Picture2 at half its width and five-sixths of its height reads black after
        // the reload.
        QCOMPARE(
            f.Picture2->Image().pixelColor(f.Picture2->width() / 2, f.Picture2->height() * 5 / 6),
            QColor(Qt::black));
        QCOMPARE(onView(f), QString());
    }

    // BACK while a type choice still hides the panel: nothing is revealed on
    // the window that has gone.
    void closingDuringTheHideRevealsNothing()
    {
        ContinuousFrm &f = fixture.open();
        ContinuousFixture::choose(f, 0);
        int ticks = 0;
        // Here ticks counts yields, not timer ticks: BACK is clicked on the second yield of the
        // hide started by the click below.
        Events::SetYieldHook([&]() {
            if (f.Timer4->Enabled())
                f.Timer4->Tick();
            if (f.Timer10->Enabled())
                f.Timer10->Tick();
            if (++ticks == 2)
                f.Command1_Click();
        });
        f.Option2(1)->click();
        // When the click returns, the window is unloaded with Timer4 off, RevealStep at 0 and
        // nothing on view, so no reveal of the normal type ran.
        QVERIFY(!f.Loaded());
        QVERIFY(!f.Timer4->Enabled());
        QCOMPARE(f.RevealStep, 0);
        QCOMPARE(onView(f), QString());
        Forms::mainMenu().hide();
    }

    void exampleStatement_data()
    {
        QTest::addColumn<ContinuousInputs>("inputs");
        QTest::addColumn<QString>("statement");
        QTest::addColumn<QString>("questions");

        // Both texts begin with ". " so that prefixing "a" or "b" gives the lettered question.
        const QString expMean =
            QStringLiteral(". Find the expected time to failure, variance and") + CR +
            QStringLiteral("Standard for this valve.");
        const QString popMean =
            QStringLiteral(". Find the population mean, variance and Standard") + CR +
            QStringLiteral("Deviation.");

        // An empty rate appears as 0 in the story, and with no bound and no mean question there
        // are no questions.
        QTest::newRow("exponential, empty rate")
            << In::exponential("") << exponentialStory("0") << QString();
        QTest::newRow("rate in the general format")
            << In::exponential("0.50") << exponentialStory("0.5") << QString();
        QTest::newRow("exponential between")
            << In::exponential("0.5", "2", "5") << exponentialStory("0.5")
            << "a. Find the probability that this valve fails between~" + CR +
                   "2~ and ~5~ million revolutions." + CR;
        // Bounds go into the question as typed ("03.0"), while the rate is reformatted. The mean
        // question becomes "b" after the probability question.
        QTest::newRow("exponential below, bound as typed, with the mean")
            << In::exponential("0.5", "-", "03.0", true) << exponentialStory("0.5")
            << "a. Find the probability that this valve fails within the " + CR +
                   "first ~03.0~ million revolutions." + CR + "b" + expMean;
        // An empty lower bound is not "-", so the fixture ticks "Y >" with an empty box, and the
        // question shows nothing between its tildes.
        QTest::newRow("exponential above, empty bound")
            << In::exponential("0.5", "") << exponentialStory("0.5")
            << "a. Find the probability that this valve lasts longer" + CR +
                   "than ~~ million revolutions." + CR;
        QTest::newRow("exponential mean alone is a")
            << In::exponential("0.5", "-", "-", true) << exponentialStory("0.5") << "a" + expMean;

        QTest::newRow("fixed mean story")
            << In::normal("12", "0.1") << fixedMeanStory("12", "0.1") << QString();
        QTest::newRow("fixed mean between")
            << In::normal("12", "0.1", "11.9", "12.1") << fixedMeanStory("12", "0.1")
            << "a. Find the probability that the volume of a bottle is " + CR +
                   "between ~11.9~ and ~12.1~ oz." + CR;
        // For the fixed mean, the bound below gives a question that names no value.
        QTest::newRow("fixed mean below names no value")
            << In::normal("12", "0.1", "-", "11.9") << fixedMeanStory("12", "0.1")
            << "a. Find the probability that this process underfills a" + CR + "bottle." + CR;
        QTest::newRow("fixed mean above")
            << In::normal("12", "0.1", "12.2") << fixedMeanStory("12", "0.1")
            << "a. The bottle will over flow if the volume delivered" + CR +
                   "exceeds ~12.2~ oz. Find the probability of an" + CR + "overflow." + CR;
        // Text that is not a number, and an empty box, both read as 0 in the story.
        QTest::newRow("fixed mean, letters read as 0")
            << In::normal("twelve", "") << fixedMeanStory("0", "0") << QString();

        QTest::newRow("sample mean story")
            << In::sampleMean("50", "2.50", "4") << sampleMeanStory("50", "2.5", "4") << QString();
        QTest::newRow("sample mean between")
            << In::sampleMean("50", "2", "4", "49", "51") << sampleMeanStory("50", "2", "4")
            << "a. Find the probability that the sample mean is greater" + CR +
                   "than ~49%~ and less than ~51%~." + CR;
        QTest::newRow("sample mean below")
            << In::sampleMean("50", "2", "4", "-", "49") << sampleMeanStory("50", "2", "4")
            << "a. Find the probability that the sample mean is less" + CR + "than ~49%~." + CR;
        QTest::newRow("sample mean above")
            << In::sampleMean("50", "2", "4", "51") << sampleMeanStory("50", "2", "4")
            << "a. Find the probability that the sample mean is greater" + CR + "than ~51%~." + CR;
    }

    // MarkEngine after entering the inputs, so the tags compared come from the mouse move over
    // Picture1 alone. That move hands the story to ProblemTimer, the questions to QuestionTimer,
    // sets Picture1 as the question panel and starts ProblemTimer.
    void exampleStatement()
    {
        QFETCH(ContinuousInputs, inputs);
        QFETCH(QString, statement);
        QFETCH(QString, questions);
        ContinuousFrm &f = fixture.open();
        ContinuousFixture::enter(f, inputs);
        TopicWindowFixture::MarkEngine();
        f.Picture1_MouseMove();
        MainMenu &menu = Forms::mainMenu();
        QCOMPARE(menu.ProblemTimer->Tag, statement);
        QCOMPARE(menu.QuestionTimer->Tag, questions);
        QCOMPARE(menu.QuestionPanel, f.Picture1);
        QVERIFY(menu.ProblemTimer->Enabled());
    }

    // A mean question left ticked from the exponential type is still asked.
    void meanQuestionLeftTickedUnderTheNormalType()
    {
        ContinuousFrm &f = fixture.open();
        ContinuousFixture::choose(f, 0);
        // Ticked while the exponential panel shows it; choosing normal in enter hides the tick but
        // keeps it, so the popMean question is asked as "b".
        f.Check1(5)->SetValue(1);
        ContinuousFixture::enter(f, In::normal("12", "0.1", "-", "11.9"));
        TopicWindowFixture::MarkEngine();
        f.Picture1_MouseMove();
        QCOMPARE(Forms::mainMenu().QuestionTimer->Tag,
                 "a. Find the probability that this process underfills a" + CR + "bottle." + CR +
                     "b. Find the population mean, variance and Standard" + CR + "Deviation.");
    }

    // With no type chosen, the mouse move, typing into the mean and lower-bound boxes and the mean
    // caption hand nothing over, and ProblemTimer stays off.
    void noTypeHandsOverNothing()
    {
        ContinuousFrm &f = fixture.open();
        TopicWindowFixture::MarkEngine();
        f.Picture1_MouseMove();
        f.Text1(0)->setText(QStringLiteral("5"));
        f.Text1(4)->setText(QStringLiteral("5"));
        f.CalMeanLabel_Click();
        MainMenu &menu = Forms::mainMenu();
        QCOMPARE(menu.ProblemTimer->Tag, Sentinel);
        QCOMPARE(menu.QuestionTimer->Tag, Sentinel);
        QVERIFY(!menu.ProblemTimer->Enabled());
    }

    void boxesHandOverWhatTheyChange_data()
    {
        QTest::addColumn<int>("index");
        // Rows marked questionOnly are the bound boxes, which hand over only the questions.
        QTest::addColumn<bool>("questionOnly");
        QTest::newRow("mean") << 0 << false;
        QTest::newRow("standard deviation") << 1 << false;
        QTest::newRow("rate") << 2 << false;
        QTest::newRow("upper bound") << 3 << true;
        QTest::newRow("lower bound") << 4 << true;
        QTest::newRow("sample size") << 5 << false;
    }

    void boxesHandOverWhatTheyChange()
    {
        QFETCH(int, index);
        QFETCH(bool, questionOnly);
        ContinuousFrm &f = fixture.open();
        ContinuousFixture::enter(f, In::exponential("0.5", "1"));
        TopicWindowFixture::MarkEngine();
        // Typing 7 into a data box hands the new story to ProblemTimer and the questions to
        // QuestionTimer. Typing into a bound box hands only the questions, to ProblemTimer.
        // Example: box 4 gives "than ~7~", while box 3 leaves the question at "~1~" since "Y <" is
        // not ticked. Mean, deviation and size hand over an unchanged story even though they are
        // hidden.
        f.Text1(index)->setText(QStringLiteral("7"));
        MainMenu &menu = Forms::mainMenu();
        const QString lower = index == 4 ? "7" : "1";
        const QString questions = "a. Find the probability that this valve lasts longer" + CR +
                                  "than ~" + lower + "~ million revolutions." + CR;
        QCOMPARE(menu.ProblemTimer->Tag,
                 questionOnly ? questions : exponentialStory(index == 2 ? "7" : "0.5"));
        // Questions handed over alone drop older ones queued behind a story.
        QCOMPARE(menu.QuestionTimer->Tag, questionOnly ? QString() : questions);
        QVERIFY(menu.ProblemTimer->Enabled());
    }

    void meanQuestionHandsOverTheQuestions()
    {
        ContinuousFrm &f = fixture.open();
        ContinuousFixture::enter(f, In::exponential("0.5"));
        TopicWindowFixture::MarkEngine();
        // Clicking the caption ticks the mean question and hands it over alone, lettered "a"
        // because no probability question is asked.
        f.CalMeanLabel_Click();
        MainMenu &menu = Forms::mainMenu();
        QCOMPARE(menu.ProblemTimer->Tag, "a. Find the expected time to failure, variance and" + CR +
                                             "Standard for this valve.");
        QVERIFY(menu.QuestionTimer->Tag.isEmpty());
    }

    void otherChoicesHandOverNothing()
    {
        ContinuousFrm &f = fixture.open();
        ContinuousFixture::enter(f, In::exponential("0.5"));
        TopicWindowFixture::MarkEngine();
        // Ticking the probability question and the bound options, changing the type and clearing
        // Check2 hand nothing over, so both tags keep the marked value.
        f.Check1(2)->SetValue(1);
        f.Option1(1)->SetValue(1);
        f.Option1(2)->SetValue(1);
        ContinuousFixture::choose(f, 1);
        f.Check2->SetValue(0);
        MainMenu &menu = Forms::mainMenu();
        QCOMPARE(menu.ProblemTimer->Tag, Sentinel);
        QCOMPARE(menu.QuestionTimer->Tag, Sentinel);
        QVERIFY(!menu.ProblemTimer->Enabled());
    }
};

QF_REGISTER_TEST(ContinuousFrmTest)
#include "ContinuousFrmTest.moc"
