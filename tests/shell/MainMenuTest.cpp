/*
 * Drives the main menu form through its timer-driven intro, its hover highlight, its collapse into
 * a topic window, the return from that window and the exit confirmation, with every timer ticked
 * by hand. Each slot gets a fresh ShellFixture setup: timers in manual mode, message boxes
 * recorded and answered with the fixture's answer field, and the exit handler only counted. Tests
 * either call Load and tick chosen timers themselves, or start from ShellFixture::readyMenu, where
 * the intro animations have all run out. Assertions read the form's public timers, shapes, lines
 * and level fields directly, so the expected tick counts and coordinates fix the animation's exact
 * timing and geometry.
 */
#include "ShellFixture.h"
#include "TestRegistry.h"

#include "platform/ClickLabel.h"
#include "platform/Events.h"
#include "platform/LineControl.h"
#include "platform/PictureBox.h"
#include "platform/ShapeControl.h"
#include "shared/TopicFrm.h"

#include <QApplication>
#include <QFontMetrics>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <utility>

namespace {

// Builds colours for ForeColor and BorderColor comparisons, so expected values read as plain
// channel triples.
QColor rgb(int r, int g, int b)
{
    return QColor(r, g, b);
}

// Row names for the data-driven hover test; the index in this array is the topic number passed to
// Label1 and Forms::topic.
const char *const TopicCaptions[5] = {"HISTOGRAM", "DISTRIBUTION", "CONTINUOUS",
                                      "SIGNIFICANCE TEST", "DIFFERENCE"};

} // namespace

class MainMenuTest : public QObject
{
    Q_OBJECT
    ShellFixture fx;

private slots:
    // setUp switches FormTimer to manual mode and installs the recording message handler and exit
    // counter; tearDown calls Forms::DestroyAll and clears both handlers.
    void init() { fx.setUp(); }
    void cleanup() { fx.tearDown(); }

    void loadReadsDefaultSettingsAndQueuesWelcome()
    {
        // Non-default values are stored first, so the comparisons below show that Load itself
        // writes 3, 15 and 3 rather than leaving earlier values in place.
        General::DecimalPlaces = 9;
        General::TypingDelay = 0;
        General::StepDelay = 0;
        MainMenu &m = Forms::mainMenu();
        m.Load();
        QCOMPARE(General::DecimalPlaces, int16_t(3));
        QCOMPARE(General::TypingDelay, int16_t(15));
        QCOMPARE(General::StepDelay, int16_t(3));
        QCOMPARE(m.windowTitle(), QStringLiteral("Quillfen"));
        QCOMPARE(m.size(), QSize(640, 440));
        QVERIFY(!m.MenuReady);
        QVERIFY(!m.Closing);
        QCOMPARE(m.Timer12->Tag, QStringLiteral("Welcome To\nQuillfen!"));
        // Only these three timers start the intro; the loop below checks that each of the others
        // is off, printing the timer's objectName if one is not.
        QVERIFY(m.Timer1->Enabled() && m.Timer2->Enabled() && m.Timer15->Enabled());
        for (FormTimer *t :
             {m.Timer3, m.Timer4, m.Timer5, m.Timer6, m.Timer7, m.Timer8, m.Timer9, m.Timer10,
              m.Timer11, m.Timer12, m.Timer13, m.Timer14, m.ProblemTimer, m.QuestionTimer})
            QVERIFY2(!t->Enabled(), qPrintable(t->objectName()));
    }

    void topicLabelsAreReadable()
    {
        MainMenu &m = Forms::mainMenu();
        // Minimum widths each label must keep; beyond those, the label's text and font height must
        // also fit, so a larger font widens the label instead of clipping it.
        const int designWidths[5] = {111, 133, 121, 178, 109};
        for (int i = 0; i < 5; ++i) {
            ClickLabel *label = m.Label1(i);
            QCOMPARE(label->objectName(), QStringLiteral("Label1_%1").arg(i));
            // Labels stack 40 pixels apart from y 120, so label 3 sits at (88, 240).
            QCOMPARE(label->pos(), QPoint(88, 120 + 40 * i));
            QVERIFY(label->width() >= designWidths[i]);
            const QFontMetrics fm(label->font());
            QVERIFY2(fm.horizontalAdvance(label->text()) <= label->width(),
                     qPrintable(label->text()));
            QVERIFY(fm.height() <= label->height());
        }
        // Every description line fits the panel's width.
        const QFontMetrics pfm(m.Picture1->font());
        for (int i = 0; i < 5; ++i) {
            // Descriptions use carriage returns as line breaks, so each piece split on '\r' is one
            // printed line that must fit the panel.
            for (const QString &line : MainMenu::TopicDescription(i).split(QLatin1Char('\r')))
                QVERIFY2(pfm.horizontalAdvance(line) <= m.Picture1->width(), qPrintable(line));
        }
    }

    void barGrowsThenCaptionFadesIn()
    {
        MainMenu &m = Forms::mainMenu();
        m.Load();
        // Timer1 grows the bar over 38 ticks to a width of 305, then stops itself and starts
        // Timer10 for the caption.
        QCOMPARE(ShellFixture::runOut(m.Timer1), 38);
        QCOMPARE(m.Shape1(0)->Width(), 305);
        // The end pieces follow the bar's right edge: 40 + 305 - 20 = 325 for Shape1(1) and 40 +
        // 305 - 1 = 344 for Shape1(2).
        QCOMPARE(m.Shape1(1)->Left(), 40 + 305 - 20);
        QCOMPARE(m.Shape1(2)->Left(), 40 + 305 - 1);
        QCOMPARE(m.Label2->text(), QStringLiteral("MORVANE COMPANY"));
        QVERIFY(m.Timer10->Enabled());
        // The caption fade takes 26 ticks and ends at level 208, which is used directly as a grey
        // with equal channels.
        QCOMPARE(ShellFixture::runOut(m.Timer10), 26);
        QCOMPARE(m.CaptionLevel, 208);
        QCOMPARE(m.Label2->ForeColor(), rgb(208, 208, 208));
    }

    void lineStartsLabelFadesInTurn()
    {
        MainMenu &m = Forms::mainMenu();
        m.Load();
        std::vector<int> startedAt(5, 0);
        int ticks = 0;
        // The 1000-tick cap keeps a Timer2 that never stops itself from hanging the test.
        while (m.Timer2->Enabled() && ticks < 1000) {
            m.Timer2->Tick();
            ++ticks;
            for (int i = 0; i < 5; ++i) {
                // Records the first Timer2 tick after which each label's fade timer is on, showing
                // one label fade starting every 10 ticks from tick 11.
                if (!startedAt[i] && m.LabelFadeTimer(i)->Enabled())
                    startedAt[i] = ticks;
            }
        }
        QCOMPARE(ticks, 84);
        QCOMPARE(startedAt, (std::vector<int>{11, 21, 31, 41, 51}));
        QVERIFY(m.LabelFadesStarted);
        // When Line1 reaches y 401, Line3 starts there with zero length and the same colour, and
        // Timer7 takes over to draw it.
        QCOMPARE(m.Line1->Y2(), 401);
        QCOMPARE(m.Line3->Y1(), 401);
        QCOMPARE(m.Line3->Y2(), 401);
        QCOMPARE(m.Line3->BorderColor(), m.Line1->BorderColor());
        QVERIFY(m.Timer7->Enabled());
    }

    void framePartsFollowAndPanelBlinks()
    {
        MainMenu &m = Forms::mainMenu();
        m.Load();
        ShellFixture::runOut(m.Timer2);
        // Timer7 stretches Line3 to x 476 in 27 ticks; Line4 then starts as a point at its end,
        // and Timer8 raises it from y 401 to 296 in 7 ticks.
        QCOMPARE(ShellFixture::runOut(m.Timer7), 27);
        QCOMPARE(m.Line3->X2(), 476);
        QCOMPARE(m.Line4->X1(), 476);
        QCOMPARE(m.Line4->X2(), 476);
        QCOMPARE(m.Line4->Y1(), 401);
        QVERIFY(m.Timer8->Enabled());
        QCOMPARE(ShellFixture::runOut(m.Timer8), 7);
        QCOMPARE(m.Line4->Y2(), 296);
        QVERIFY(m.Timer9->Enabled());
        QVERIFY(m.Shape2->isHidden());
        // The panel starts hidden and each Timer9 tick flips it: shown after ticks 1, 3 and 5,
        // hidden after 2 and 4, so it stays shown when Timer9 switches itself off.
        for (int blink = 1; blink <= 5; ++blink) {
            QVERIFY(!m.Timer12->Enabled());
            m.Timer9->Tick();
            QCOMPARE(m.Shape2->isHidden(), blink % 2 == 0);
        }
        QVERIFY(!m.Timer9->Enabled());
        QVERIFY(!m.Shape2->isHidden());
        // The typing timer starts only after the blinking ends; its Tag holds the text to type,
        // and the '\n' in it appears as a line break in PrintedText.
        QVERIFY(m.Timer12->Enabled());
        ShellFixture::runOut(m.Timer12);
        const QStringList lines = m.Picture1->PrintedText().split(QLatin1Char('\n'));
        QCOMPARE(lines, (QStringList{QStringLiteral("Welcome To"), QStringLiteral("Quillfen!")}));
    }

    void labelFadeRunsTwentySixTicksAndLastOneReadiesMenu()
    {
        MainMenu &m = Forms::mainMenu();
        m.Load();
        // Timer3 is label 0's fade. After 26 ticks its level is 260, yet the label and its line
        // show pure blue, so the blue channel is held at 255.
        m.Timer3->SetEnabled(true);
        QCOMPARE(ShellFixture::runOut(m.Timer3), 26);
        QCOMPARE(m.LabelLevel[0], 260);
        QCOMPARE(m.Label1(0)->ForeColor(), rgb(0, 0, 255));
        QCOMPARE(m.Line2(0)->BorderColor(), rgb(0, 0, 255));
        m.Timer14->SetEnabled(true);
        // Timer14 is run as the last fade; MenuReady must stay false through 25 ticks and become
        // true only on the 26th, when Timer14 switches itself off.
        for (int i = 0; i < 25; ++i)
            m.Timer14->Tick();
        QVERIFY(!m.MenuReady);
        m.Timer14->Tick();
        QVERIFY(!m.Timer14->Enabled());
        QVERIFY(m.MenuReady);
    }

    void hoverBeforeMenuReadyDoesNothing()
    {
        MainMenu &m = Forms::mainMenu();
        m.Load();
        // Before MenuReady is set a hover starts neither the highlight nor the typing, and
        // Timer12's Tag stays the welcome text that Load queued.
        m.Label1_MouseMove(2);
        QVERIFY(!m.Timer11->Enabled());
        QVERIFY(!m.Timer12->Enabled());
        QCOMPARE(m.Timer12->Tag, MainMenu::WelcomeText());
    }

    void hoverDescribesTopicOnceAndHighlights()
    {
        MainMenu &m = ShellFixture::readyMenu();
        QVERIFY(m.MenuReady);
        // On a ready menu a hover starts both the highlight timer and the retyping of the panel
        // with that topic's description.
        m.Label1_MouseMove(2);
        QVERIFY(m.Timer11->Enabled());
        QCOMPARE(m.Timer12->Tag, MainMenu::TopicDescription(2));
        ShellFixture::runOut(m.Timer12);
        QCOMPARE(m.Picture1->PrintedText(), MainMenu::TopicDescription(2));
        // The red level rises 30 a tick, so 9 ticks give 270 while the colour shows 255 red, which
        // makes the label magenta.
        QCOMPARE(ShellFixture::runOut(m.Timer11), 9);
        QCOMPARE(m.HoverRed, int16_t(270));
        QCOMPARE(m.Label1(2)->ForeColor(), rgb(255, 0, 255));

        // The pointer keeps moving over the same label: no retyping, and the
        // red level stays where it is however long it rests there.
        for (int i = 0; i < 3000; ++i) {
            m.Label1_MouseMove(2);
            // Each repeated move turns Timer11 on again, but it stops after a single tick without
            // raising HoverRed above 270.
            QCOMPARE(ShellFixture::runOut(m.Timer11), 1);
        }
        QCOMPARE(m.HoverRed, int16_t(270));
        // Timer12 is on after the repeated moves but ends in one tick and the panel text stays the
        // same, so the same description is not typed again.
        QCOMPARE(ShellFixture::runOut(m.Timer12), 1);
        QCOMPARE(m.Picture1->PrintedText(), MainMenu::TopicDescription(2));

        // Another label starts its highlight from blue.
        m.Label1_MouseMove(3);
        m.Timer11->Tick();
        // Moving to another label resets the level, so one tick gives 30 rather than continuing
        // from 270.
        QCOMPARE(m.HoverRed, int16_t(30));
        QCOMPARE(m.Label1(3)->ForeColor(), rgb(30, 0, 255));
        ShellFixture::runOut(m.Timer12);
        QCOMPARE(m.Picture1->PrintedText(), MainMenu::TopicDescription(3));
    }

    void pointerOnBareFormTurnsLabelsBlue()
    {
        MainMenu &m = ShellFixture::readyMenu();
        m.Label1_MouseMove(1);
        m.Timer11->Tick();
        m.Timer11->Tick();
        // A move over the bare form drops the highlight at once: level 0, timer off, and every
        // label blue.
        m.Form_MouseMove();
        QCOMPARE(m.HoverRed, int16_t(0));
        QVERIFY(!m.Timer11->Enabled());
        for (int i = 0; i < 5; ++i)
            QCOMPARE(m.Label1(i)->ForeColor(), rgb(0, 0, 255));
    }

    void pointerOverLabelIsNotPointerOverForm()
    {
        MainMenu &m = ShellFixture::readyMenu();
        m.show();
        // Sends a real mouse-move event with both local and global positions, so the widgets' own
        // event handling decides which handler runs.
        auto moveOver = [](QWidget *w, QPoint at) {
            QMouseEvent ev(QEvent::MouseMove, QPointF(at), QPointF(w->mapToGlobal(at)),
                           Qt::NoButton, Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(w, &ev);
        };
        moveOver(m.Label1(1), QPoint(5, 5));
        QVERIFY(m.Timer11->Enabled());
        // The highlight timer's Tag holds the hovered label's index as text.
        QCOMPARE(m.Timer11->Tag, QStringLiteral("1"));
        m.Timer11->Tick();
        moveOver(m.Label1(1), QPoint(6, 5));
        QVERIFY(m.Timer11->Enabled());
        m.Timer11->Tick();
        QCOMPARE(m.HoverRed, int16_t(60));
        // A move over the description panel does not count as a move over the form, so the
        // highlight keeps running.
        moveOver(m.Picture1, QPoint(10, 10));
        QVERIFY(m.Timer11->Enabled());

        // A point at (20, 420) is on the form itself, outside the labels and the panel, so this
        // move resets the highlight.
        moveOver(&m, QPoint(20, 420));
        QVERIFY(!m.Timer11->Enabled());
        QCOMPARE(m.HoverRed, int16_t(0));
        QCOMPARE(m.Label1(1)->ForeColor(), rgb(0, 0, 255));
    }

    void descriptionsAreJoinedByCarriageReturns()
    {
        QCOMPARE(MainMenu::TopicDescription(1),
                 QStringLiteral("Two kind of distributions\rcan be analyzed here:\r-Binomial\r"
                                "-Poisson"));
        // Five carriage returns make description 2 six lines long.
        QCOMPARE(MainMenu::TopicDescription(2).count(QLatin1Char('\r')), 5);
        QVERIFY(!MainMenu::TopicDescription(4).contains(QLatin1Char('\n')));
    }

    void secondClickDuringCollapseIsIgnored()
    {
        MainMenu &m = ShellFixture::readyMenu();
        // A click sets Closing and stores the topic in Timer13's Tag; the timers listed next,
        // including the fades and the collapse timer Timer13, must all be on.
        m.Label1_Click(1);
        QVERIFY(m.Closing);
        QCOMPARE(m.Timer13->Tag, QStringLiteral("1"));
        for (FormTimer *t :
             {m.Timer10, m.Timer13, m.Timer14, m.Timer15, m.Timer3, m.Timer4, m.Timer5, m.Timer6})
            QVERIFY2(t->Enabled(), qPrintable(t->objectName()));
        m.Timer13->Tick();
        // A second click while collapsing leaves the Tag at "1", so the first topic chosen is the
        // one that opens.
        m.Label1_Click(3);
        QCOMPARE(m.Timer13->Tag, QStringLiteral("1"));
        // Hovers are ignored while closing.
        m.Timer12->SetEnabled(false);
        m.Label1_MouseMove(4);
        QVERIFY(!m.Timer12->Enabled());
    }

    void collapseOpensTopicWindowAtMenuPlace()
    {
        MainMenu &m = ShellFixture::readyMenu();
        m.move(123, 77);
        m.show();
        m.Label1_MouseMove(1);
        ShellFixture::runOut(m.Timer12);
        m.Label1_Click(1);
        TopicFrm *w = Forms::topic(1);
        // After 54 collapse ticks the geometry is already final: the panel is 74 high, the frame
        // shape 7 pixels taller at 81, and the three lines meet at y 77.
        for (int tick = 1; tick <= 54; ++tick)
            m.Timer13->Tick();
        QCOMPARE(m.Picture1->height(), 74);
        QCOMPARE(m.Shape2->Height(), 81);
        QCOMPARE(m.Line1->Y2(), 77);
        QCOMPARE(m.Line3->Y1(), 77);
        QCOMPARE(m.Line4->Y1(), 77);
        QCOMPARE(m.Line4->Y2(), m.Shape2->Top());
        QVERIFY(m.Timer13->Enabled());
        QVERIFY(!w->isVisible());
        m.Timer13->Tick(); // the 55th notices the end
        QVERIFY(!m.Timer13->Enabled());
        // Only the tick after the geometry is final loads and shows the topic window and hides the
        // menu.
        QVERIFY(w->Loaded());
        QVERIFY(w->isVisible());
        QVERIFY(!m.isVisible());
        // The topic window opens where the menu was, with the same panel, bar and line geometry,
        // so the switch looks seamless.
        QCOMPARE(w->pos(), QPoint(123, 77));
        QCOMPARE(w->Picture1->height(), 74);
        QCOMPARE(w->Shape2->Height(), 81);
        QCOMPARE(w->Shape1(0)->Width(), m.Shape1(0)->Width());
        QCOMPARE(w->Shape1(1)->Left(), m.Shape1(1)->Left());
        QCOMPARE(w->Shape1(2)->Left(), m.Shape1(2)->Left());
        for (auto [mine, theirs] : {std::pair{m.Line1, w->Line1}, std::pair{m.Line3, w->Line3},
                                    std::pair{m.Line4, w->Line4}}) {
            QCOMPARE(theirs->X1(), mine->X1());
            QCOMPARE(theirs->Y1(), mine->Y1());
            QCOMPARE(theirs->X2(), mine->X2());
            QCOMPARE(theirs->Y2(), mine->Y2());
        }

        // The fades finish while the menu is hidden.
        ShellFixture::runAnimations(m);
        QVERIFY(!m.MenuReady);
        QCOMPARE(m.CaptionLevel, 0);
        QCOMPARE(m.Label1(4)->ForeColor(), rgb(0, 0, 0));
        QVERIFY(m.Command3->isHidden());
        QCOMPARE(m.Command3->width(), 3);
        w->hide();
    }

    void expandReturnsToDesignAndRetypesWelcome()
    {
        MainMenu &m = ShellFixture::readyMenu();
        m.show();
        m.Label1_MouseMove(3);
        ShellFixture::runOut(m.Timer12);
        m.Label1_Click(3);
        ShellFixture::runAnimations(m);
        TopicFrm *w = Forms::topic(3);
        QVERIFY(w->isVisible());
        w->move(300, 200);

        // Reappear is called before ReturnToMenu; afterwards the menu stands where the topic
        // window was moved, with an empty panel and Closing cleared.
        m.Reappear();
        General::ReturnToMenu(*w);
        w->hide();
        QVERIFY(m.isVisible());
        QCOMPARE(m.pos(), QPoint(300, 200));
        QCOMPARE(m.Picture1->PrintedText(), QString());
        QVERIFY(!m.Closing);

        // Expanding also takes 55 ticks and ends at the design heights, 200 for the panel and 207
        // for the frame shape, with the lines back at y 401.
        const int ticks = ShellFixture::runOut(m.Timer13);
        QCOMPARE(ticks, 55);
        QCOMPARE(m.Picture1->height(), 200);
        QCOMPARE(m.Shape2->Height(), 207);
        QCOMPARE(m.Line1->Y2(), 401);
        QCOMPARE(m.Line3->Y2(), 401);
        QCOMPARE(m.Line4->Y1(), 401);
        QCOMPARE(m.Line4->Y2(), m.Shape2->Top());
        QVERIFY(m.Timer12->Enabled());
        QCOMPARE(m.Timer12->Tag, MainMenu::WelcomeText());
        ShellFixture::runAnimations(m);
        QCOMPARE(m.Picture1->PrintedText(), MainMenu::WelcomeText());
        QVERIFY(m.MenuReady);
        // The settings button grows back to 153 and the labels and caption return to their lit
        // levels.
        QCOMPARE(m.Command3->width(), 153);
        QVERIFY(!m.Command3->isHidden());
        QCOMPARE(m.Label1(0)->ForeColor(), rgb(0, 0, 255));
        QCOMPARE(m.CaptionLevel, 208);
    }

    void hoverTimerRestsWhileATopicWindowIsOpen_data()
    {
        // One row per topic, so every topic window is opened and closed once.
        QTest::addColumn<int>("topic");
        for (int i = 0; i < 5; ++i)
            QTest::addRow("%s", TopicCaptions[i]) << i;
    }

    void hoverTimerRestsWhileATopicWindowIsOpen()
    {
        QFETCH(int, topic);
        MainMenu &m = ShellFixture::readyMenu();
        m.show();
        // Clicked 0.3 s after the pointer reached the label: its highlight
        // is a third of the way to magenta.
        m.Label1_MouseMove(topic);
        for (int i = 0; i < 3; ++i)
            m.Timer11->Tick();
        QVERIFY(m.Timer11->Enabled());
        // The click comes while Timer11 is still running, and the highlight timer must stay off
        // while the topic window is open, even after all animations have run.
        m.Label1_Click(topic);
        ShellFixture::runOut(m.Timer13);
        TopicFrm *w = Forms::topic(topic);
        QVERIFY(w->isVisible());
        QVERIFY(!m.Timer11->Enabled());
        ShellFixture::runAnimations(m);
        QVERIFY(!m.Timer11->Enabled());

        // BACK: the window's closing animations run while it waits.
        Events::SetYieldHook([w]() {
            for (FormTimer *t : w->findChildren<FormTimer *>()) {
                if (t->Enabled())
                    t->Tick();
            }
        });
        w->Command1_Click();
        Events::SetYieldHook(nullptr);
        QVERIFY(!w->isVisible());
        QVERIFY(m.isVisible());
        ShellFixture::runAnimations(m);
        QVERIFY(m.MenuReady);

        // The highlight works again, from blue, on any label.
        const int other = (topic + 1) % 5;
        m.Label1_MouseMove(other);
        QVERIFY(m.Timer11->Enabled());
        QCOMPARE(ShellFixture::runOut(m.Timer11), 9);
        QCOMPARE(m.Label1(other)->ForeColor(), rgb(255, 0, 255));
        m.Label1_MouseMove(topic);
        // Back on the clicked topic the highlight again takes the full 9 ticks, so the level left
        // at 90 before the click does not carry over.
        QCOMPARE(ShellFixture::runOut(m.Timer11), 9);
        QCOMPARE(m.Label1(topic)->ForeColor(), rgb(255, 0, 255));
    }

    void welcomeIsRetypedEvenWhenItWasTheLastText()
    {
        // A click before any hover: the welcome text is still the last one
        // the panel typed when the menu is cleared on the way back.
        MainMenu &m = ShellFixture::readyMenu();
        m.show();
        QCOMPARE(m.Picture1->PrintedText(), MainMenu::WelcomeText());
        m.Label1_Click(0);
        ShellFixture::runAnimations(m);
        TopicFrm *w = Forms::topic(0);
        m.Reappear();
        General::ReturnToMenu(*w);
        w->hide();
        ShellFixture::runAnimations(m);
        QCOMPARE(m.Picture1->PrintedText(), MainMenu::WelcomeText());
    }

    void clickDuringIntroCompletesFrameThenCollapses()
    {
        MainMenu &m = Forms::mainMenu();
        m.Load();
        m.show();
        // Stops part-way through the intro: 5 bar ticks, then 25 ticks of the line and of label
        // 0's fade.
        for (int i = 0; i < 5; ++i)
            m.Timer1->Tick();
        for (int i = 0; i < 25; ++i) {
            m.Timer2->Tick();
            m.Timer3->Tick();
        }
        // A click during the intro stops the intro timers and sets the bar, the lines and the
        // panel to their final state at once before collapsing.
        m.Label1_Click(2);
        for (FormTimer *t : {m.Timer1, m.Timer2, m.Timer7, m.Timer8, m.Timer9})
            QVERIFY2(!t->Enabled(), qPrintable(t->objectName()));
        QCOMPARE(m.Shape1(0)->Width(), 305);
        QCOMPARE(m.Line1->Y2(), 401);
        QCOMPARE(m.Line3->Y1(), 401);
        QCOMPARE(m.Line3->X2(), 476);
        QCOMPARE(m.Line4->X1(), 476);
        QCOMPARE(m.Line4->Y2(), 296);
        QVERIFY(!m.Shape2->isHidden());
        QCOMPARE(ShellFixture::runOut(m.Timer13), 55);
        TopicFrm *w = Forms::topic(2);
        QVERIFY(w->isVisible());
        QVERIFY(!m.isVisible());

        // Labels that had not lit up yet stay dark; none lights up later.
        ShellFixture::runAnimations(m);
        for (int i = 0; i < 5; ++i)
            QCOMPARE(m.Label1(i)->ForeColor(), rgb(0, 0, 0));
        // Label fades that had not started are never started, and those already running are off,
        // so every label ends dark.
        QVERIFY(!m.Timer3->Enabled() && !m.Timer4->Enabled());

        m.Reappear();
        General::ReturnToMenu(*w);
        w->hide();
        ShellFixture::runAnimations(m);
        QCOMPARE(m.Picture1->PrintedText(), MainMenu::WelcomeText());
        QVERIFY(m.MenuReady);
        // After returning, the menu's full intro state is restored, with every label blue.
        for (int i = 0; i < 5; ++i)
            QCOMPARE(m.Label1(i)->ForeColor(), rgb(0, 0, 255));
    }

    void exitAnsweredNoLeavesEverything()
    {
        MainMenu &m = Forms::mainMenu();
        m.Load();
        m.show();
        for (int i = 0; i < 10; ++i) {
            m.Timer1->Tick();
            m.Timer2->Tick();
        }
        // Lists each timer's name, enabled state and Tag together with key geometry and flags, so
        // any change made by a refused exit shows as a difference.
        auto snapshot = [&m]() {
            QStringList s;
            for (FormTimer *t : m.findChildren<FormTimer *>())
                s << t->objectName() + QLatin1Char('=') + QString::number(t->Enabled()) + t->Tag;
            s << QString::number(m.Shape1(0)->Width()) << QString::number(m.Line1->Y2())
              << QString::number(m.MenuReady) << QString::number(m.Closing)
              << QString::number(m.isVisible());
            return s;
        };
        const QStringList before = snapshot();
        // With the answer No, the question is asked once with Yes and No buttons and nothing
        // changes, not even the running intro timers.
        fx.answer = MessageBox::No;
        m.Command1_Click();
        QCOMPARE(fx.messages.size(), std::size_t(1));
        QCOMPARE(fx.messages[0].text, QStringLiteral("Exiting Quillfen...Are you sure?"));
        QCOMPARE(fx.messages[0].buttons, int(MessageBox::YesNo));
        QCOMPARE(fx.messages[0].title, QStringLiteral("Exit"));
        QCOMPARE(fx.exits, 0);
        QCOMPARE(snapshot(), before);

        // The close box asks the same and is refused the same way.
        m.close();
        QCOMPARE(fx.messages.size(), std::size_t(2));
        QVERIFY(m.isVisible());
        QCOMPARE(fx.exits, 0);
    }

    void exitConfirmationIsAWindowOfTheMenu()
    {
        MainMenu &m = Forms::mainMenu();
        m.Load();
        m.show();
        // Another window holds the focus, as a bare display may leave it.
        QWidget other;
        other.show();
        other.activateWindow();
        QApplication::processEvents();
        // An empty handler makes the call show a real message box instead of the recorded answer.
        MessageBox::SetHandler({});
        QWidget *parent = nullptr;
        QWindow *owner = nullptr;
        // Runs inside the message box's modal loop, records its parent widget and its window's
        // transient parent, then presses Escape to dismiss it.
        QTimer::singleShot(0, &m, [&]() {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box)
                return;
            parent = box->parentWidget();
            owner = box->windowHandle() ? box->windowHandle()->transientParent() : nullptr;
            QTest::keyClick(box, Qt::Key_Escape);
        });
        m.Command1_Click();
        // The box must belong to the menu both as a widget and as a window, so it opens above the
        // menu even when another window has the focus.
        QCOMPARE(parent, static_cast<QWidget *>(&m));
        QCOMPARE(owner, m.windowHandle());
        // Dismissing with Escape does not count as Yes, so the exit handler is not called.
        QCOMPARE(fx.exits, 0);
        QVERIFY(m.isVisible());
    }

    void exitAnsweredYesEndsProgram()
    {
        MainMenu &m = Forms::mainMenu();
        m.Load();
        m.show();
        // With Yes both the button and the close box reach the exit handler, and the accepted
        // close hides the menu.
        fx.answer = MessageBox::Yes;
        m.Command1_Click();
        QCOMPARE(fx.exits, 1);
        m.close();
        QCOMPARE(fx.exits, 2);
        QVERIFY(!m.isVisible());
    }
};

QF_REGISTER_TEST(MainMenuTest)
#include "MainMenuTest.moc"
