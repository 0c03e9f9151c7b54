/*
 * Tests TopicFrm through ProbeFrm, a subclass whose SolveRequest body each test supplies and which
 * records reveal-group calls instead of showing groups. The fixture replaces time with hooks: the
 * clock returns `now`, and every yield counts itself, moves `now` by 10 ms and runs onYield. This
 * lets a test click STOP or BACK at a chosen moment inside typing or a pause, and lets long pauses
 * pass instantly. Timers run in manual mode and advance only when a test ticks them. Message boxes
 * are captured into `messages`. init builds and loads a fresh window with zero delays before each
 * test, and cleanup removes the hooks before destroying it.
 */
#include "TestRegistry.h"

#include "platform/Events.h"
#include "platform/FlexGrid.h"
#include "platform/FormTimer.h"
#include "platform/LineControl.h"
#include "platform/MessageBox.h"
#include "platform/PictureBox.h"
#include "platform/RuntimeError.h"
#include "platform/ShapeControl.h"
#include "shared/EqTextControl.h"
#include "shared/General.h"
#include "shared/TopicFrm.h"
#include "shared/Typer.h"
#include "shell/Forms.h"
#include "shell/MainMenu.h"

#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace {

// A window with the whole frame and a request the test writes.
class ProbeFrm : public TopicFrm
{
public:
    // The reveal animation starts on load and ends at step `end`; the reveal tests rely on end =
    // 4.
    static Design makeDesign(Reveal reveal, int end)
    {
        Design d;
        d.name = QStringLiteral("ProbeFrm");
        d.title = QStringLiteral("PROBE");
        d.hasGrid = true;
        d.reveal = reveal;
        d.revealInterval = 100;
        d.revealEnd = end;
        d.revealOnLoad = true;
        return d;
    }
    explicit ProbeFrm(Reveal reveal = Reveal::Reversible, int end = 4)
        : TopicFrm(makeDesign(reveal, end))
    {
    }

    // When set, this replaces the body of SolveRequest; when empty, the base request runs, which
    // the default test shows types only "DONE.".
    std::function<void(ProbeFrm &)> request;
    // Counts every SolveRequest call, so a test can show that a second SOLVE did not start another
    // request.
    int requests = 0;
    // Each ShowRevealGroup call as (step, visible), in call order.
    std::vector<std::pair<int, bool>> groups;

    using TopicFrm::ClearSolutionBox;
    using TopicFrm::Pause;
    using TopicFrm::PauseLength;
    using TopicFrm::SetUpGrid;
    using TopicFrm::TypeLine;

protected:
    void SolveRequest() override
    {
        ++requests;
        if (request)
            request(*this);
        else
            TopicFrm::SolveRequest();
    }
    void ShowRevealGroup(int step, bool visible) override { groups.emplace_back(step, visible); }
};

} // namespace

using Groups = std::vector<std::pair<int, bool>>;
// Registered so Groups can be a QTest data column.
Q_DECLARE_METATYPE(Groups)

class TopicFrmTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<ProbeFrm> frm;
    // Runs inside each yield, that is, in the middle of typing, a pause or a closing animation.
    std::function<void()> onYield;
    int yields = 0;
    // The test's own clock: every yield moves it 10 ms, so pauses pass
    // without real waiting.
    double now = 0;
    // Text of every message box shown during the current test.
    QStringList messages;

    // Delivers the ticks of the running animations, as the event loop would.
    void tickRunningTimers()
    {
        // Timer10 drives the title fade and Timer4 the reveal. In manual mode nothing ticks them,
        // so yields call this whenever the code under test waits for an animation to end.
        if (frm && frm->Timer10->Enabled())
            frm->Timer10->Tick();
        if (frm && frm->Timer4->Enabled())
            frm->Timer4->Tick();
    }

    void runTimerToEnd(FormTimer *t, int *ticks = nullptr)
    {
        int n = 0;
        // The 1000-tick cap keeps a timer that never disables from hanging the test.
        while (t->Enabled() && n < 1000) {
            t->Tick();
            ++n;
        }
        if (ticks)
            *ticks = n;
    }

    // The idle state every request must end in: caption SOLVE, the same face colour as BACK,
    // StopTyping set and no request running.
    void checkIdleButton()
    {
        QCOMPARE(frm->Command2->text(), QStringLiteral("SOLVE"));
        QCOMPARE(TopicFrm::BackColor(frm->Command2), TopicFrm::BackColor(frm->Command1));
        QVERIFY(Typer::StopTyping);
        QVERIFY(!frm->RequestRunning());
    }

private slots:
    void initTestCase()
    {
        // Set before any window exists so no timer fires on its own.
        FormTimer::SetManualMode(true);
        // The handler captures this; it is removed in cleanupTestCase.
        MessageBox::SetHandler([this](const QString &text, MessageBox::Buttons, const QString &) {
            messages << text;
            return MessageBox::Ok;
        });
    }

    void cleanupTestCase()
    {
        MessageBox::SetHandler(nullptr);
        Forms::DestroyAll();
    }

    void init()
    {
        General::TypingDelay = 0;
        General::StepDelay = 0;
        // StopTyping true is the idle value that checkIdleButton expects.
        Typer::StopTyping = true;
        messages.clear();
        yields = 0;
        onYield = nullptr;
        now = 1000;
        // Each yield adds 0.01 s, so a pause of length L needs about L / 0.01 yields on this
        // clock.
        Events::SetClockHook([this]() { return now; });
        Events::SetYieldHook([this]() {
            ++yields;
            now += 0.01;
            if (onYield)
                onYield();
        });
        // A fresh window per test; Load starts the fade and reveal timers, as
        // titleFadesInOver26Ticks and unloadHandsBackToTheMenuAndReloadResets show.
        frm = std::make_unique<ProbeFrm>();
        frm->Load();
        frm->show();
    }

    void cleanup()
    {
        // Removed so nothing after this test reaches this test's clock or onYield.
        Events::SetYieldHook(nullptr);
        Events::SetClockHook(nullptr);
        // Cleared before the window is destroyed because it may point at one of its controls.
        Typer::TypingTarget = nullptr;
        frm.reset();
    }

    void frameControlsAreNamedAndPlaced()
    {
        for (const char *name : {"Label2", "Command1", "Command2", "EqText", "Picture1",
                                 "MSFlexGrid1", "Text3", "Command3", "Command4", "Shape1_0",
                                 "Shape1_1", "Shape1_2", "Shape2", "Line1", "Line3", "Line4"})
            QVERIFY2(frm->findChild<QWidget *>(QLatin1String(name)), name);
        QCOMPARE(frm->size(), QSize(640, 440));
        QCOMPARE(frm->Command2->geometry(), QRect(448, 32, 73, 25));
        QCOMPARE(frm->EqText->geometry(), QRect(344, 184, 265, 209));
        QCOMPARE(frm->Shape1(1)->Left(), 325);
        QCOMPARE(frm->Shape2->geometry(), QRect(347, 97, 257, 81));
        // Line4 must end exactly at Shape2's top edge.
        QCOMPARE(frm->Line4->Y2(), frm->Shape2->Top());
    }

    void finishedRequestTypesDoneAndResets()
    {
        QString captionDuring;
        QColor colourDuring;
        // Inside the request the button must read STOP on red with StopTyping cleared.
        // ClearSolutionBox must remove the old text, and each TypeLine must end its line with a
        // newline.
        frm->request = [&](ProbeFrm &f) {
            captionDuring = f.Command2->text();
            colourDuring = TopicFrm::BackColor(f.Command2);
            QVERIFY(!Typer::StopTyping);
            f.ClearSolutionBox();
            f.TypeLine(QStringLiteral("Mean = 2"));
            f.TypeLine(QStringLiteral("DONE."));
        };
        frm->EqText->TextBox()->setPlainText(QStringLiteral("old solution"));
        frm->Command2->click();
        QCOMPARE(captionDuring, QStringLiteral("STOP"));
        QCOMPARE(colourDuring, QColor(255, 0, 0));
        QCOMPARE(frm->EqText->TextBox()->toPlainText(), QStringLiteral("Mean = 2\nDONE.\n"));
        checkIdleButton();
    }

    void captionsAreBlackOnEveryFace_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("running");
        QTest::addColumn<QString>("caption");
        QTest::newRow("BACK") << "Command1" << false << "BACK";
        QTest::newRow("SOLVE") << "Command2" << false << "SOLVE";
        QTest::newRow("STOP on red") << "Command2" << true << "STOP";
        QTest::newRow("BACK beside STOP") << "Command1" << true << "BACK";
    }

    void captionsAreBlackOnEveryFace()
    {
        QFETCH(QString, button);
        QFETCH(bool, running);
        QFETCH(QString, caption);
        // The button is looked up by object name, so the names in the data rows must match the
        // frame's.
        auto *b = frm->findChild<QPushButton *>(button);
        QVERIFY(b);
        QString text;
        QColor captionColour;
        QImage face;
        // For the running rows, look runs inside the request, so the face is grabbed while STOP on
        // red is showing.
        auto look = [&]() {
            text = b->text();
            captionColour = b->palette().color(QPalette::ButtonText);
            face = b->grab().toImage();
        };
        if (running) {
            frm->request = [&](ProbeFrm &) { look(); };
            frm->Command2_Click();
        } else {
            look();
        }
        QCOMPARE(text, caption);
        QCOMPARE(captionColour, QColor(Qt::black));
        // What is painted: the caption's strokes are the only near-black
        // inside the button, whatever the face.
        int dark = 0;
        // Trimming 3 pixels keeps the border out of the count. A pixel with every channel below 60
        // counts as near-black, and more than 20 of them show the caption is drawn dark.
        const QRect inner = face.rect().adjusted(3, 3, -3, -3);
        for (int y = inner.top(); y <= inner.bottom(); ++y) {
            for (int x = inner.left(); x <= inner.right(); ++x) {
                const QColor c = face.pixelColor(x, y);
                if (qMax(c.red(), qMax(c.green(), c.blue())) < 60)
                    ++dark;
            }
        }
        QVERIFY2(dark > 20, qPrintable(QStringLiteral("%1 dark pixels").arg(dark)));
    }

    void defaultRequestTypesOnlyDone()
    {
        // No request is set, so the base SolveRequest runs.
        frm->Command2_Click();
        QCOMPARE(frm->EqText->TextBox()->toPlainText(), QStringLiteral("DONE.\n"));
        checkIdleButton();
    }

    void refusedRequestTypesNothing()
    {
        // A request that only clears leaves the box empty, so "DONE." comes from the base request
        // and not from the frame.
        frm->request = [](ProbeFrm &f) { f.ClearSolutionBox(); };
        frm->EqText->TextBox()->setPlainText(QStringLiteral("old solution"));
        frm->Command2_Click();
        QVERIFY(frm->EqText->TextBox()->toPlainText().isEmpty());
        checkIdleButton();
    }

    void anyRunTimeErrorEndsTheRequestQuietly()
    {
        frm->request = [](ProbeFrm &f) {
            f.ClearSolutionBox();
            f.TypeLine(QStringLiteral("x = 1"));
            // The error must be swallowed with no message box. The line already typed stays, and
            // the button returns to idle.
            throw RuntimeError(RuntimeError::Overflow);
        };
        frm->Command2_Click();
        QCOMPARE(frm->EqText->TextBox()->toPlainText(), QStringLiteral("x = 1\n"));
        QVERIFY(messages.isEmpty());
        checkIdleButton();
    }

    void stopEndsTheRequestAtTheNextCharacter()
    {
        frm->request = [](ProbeFrm &f) {
            f.ClearSolutionBox();
            f.TypeLine(QStringLiteral("first step"));
            f.TypeLine(QStringLiteral("DONE."));
        };
        // The expected "firs" means typing stopped after four characters when STOP came during the
        // fourth yield, and no newline followed.
        onYield = [this]() {
            if (yields == 4)
                frm->Command2->click();
        };
        frm->Command2->click();
        QCOMPARE(frm->EqText->TextBox()->toPlainText(), QStringLiteral("firs"));
        QCOMPARE(frm->requests, 1);
        checkIdleButton();
    }

    void solveWhileAnEarlierRequestWindsDownIsIgnored()
    {
        QString captionAfterSecondClick;
        frm->request = [&](ProbeFrm &f) {
            f.ClearSolutionBox();
            f.TypeLine(QStringLiteral("a"));
            // STOP, then SOLVE again while this request has not ended yet.
            f.Command2_Click();
            f.Command2_Click();
            captionAfterSecondClick = f.Command2->text();
            f.TypeLine(QStringLiteral("b"));
        };
        frm->Command2_Click();
        QCOMPARE(frm->requests, 1);
        QCOMPARE(captionAfterSecondClick, QStringLiteral("SOLVE"));
        QCOMPARE(frm->EqText->TextBox()->toPlainText(), QStringLiteral("a\n"));
        checkIdleButton();
        // Once it has ended, SOLVE works again.
        frm->request = nullptr;
        frm->Command2_Click();
        QCOMPARE(frm->requests, 2);
        QCOMPARE(frm->EqText->TextBox()->toPlainText(), QStringLiteral("DONE.\n"));
    }

    void pauseLengthIsTakenFromStepDelayAtTheStart()
    {
        // PauseLength is fixed from StepDelay when the request starts, so the change made inside
        // the request must not reach it.
        General::StepDelay = 3;
        double seen = -1;
        frm->request = [&](ProbeFrm &f) {
            General::StepDelay = 0;
            seen = f.PauseLength;
        };
        frm->Command2_Click();
        QCOMPARE(seen, 3.0);
    }

    void zeroPauseEndsWithoutYielding()
    {
        // A zero-length pause must return without yielding, whether or not it watches STOP.
        frm->PauseLength = 0;
        Typer::StopTyping = true;
        frm->Pause(true);
        frm->Pause(false);
        QCOMPARE(yields, 0);
    }

    void pauseWatchingStopEndsAtOnce()
    {
        frm->PauseLength = 30;
        Typer::StopTyping = false;
        // The first yield raises StopTyping, so a watching pause must throw after one yield, long
        // before its 30 seconds on the test clock.
        onYield = []() { Typer::StopTyping = true; };
        const double start = Events::Clock();
        QVERIFY_THROWS_EXCEPTION(RuntimeError, frm->Pause(true));
        QCOMPARE(yields, 1);
        QVERIFY(Events::Clock() - start < 5);
    }

    void pauseNotWatchingStopRunsToItsEnd()
    {
        // 0.05 s at 10 ms per yield needs at least five yields; StopTyping is already set but is
        // ignored because this pause does not watch it. The 1e-9 allows for rounding in the
        // repeated 0.01 sums.
        frm->PauseLength = 0.05;
        Typer::StopTyping = true;
        const double start = Events::Clock();
        frm->Pause(false);
        QVERIFY(Events::Clock() - start >= 0.05 - 1e-9);
        QVERIFY(yields >= 5);
    }

    void stopInsideAWatchingPauseEndsTheRequest()
    {
        frm->request = [](ProbeFrm &f) {
            f.ClearSolutionBox();
            f.TypeLine(QStringLiteral("step 1"));
            f.PauseLength = 30;
            f.Pause(true);
            f.TypeLine(QStringLiteral("step 2"));
        };
        onYield = [this]() {
            // Waiting for more than 8 yields lets the pause run for a while before STOP. The
            // exception from the pause ends the request, so "step 2" is never typed, and the clock
            // check shows the 30-second pause did not run out.
            if (frm->Command2->text() == QLatin1String("STOP") && yields > 8)
                frm->Command2->click();
        };
        const double start = Events::Clock();
        frm->Command2_Click();
        QVERIFY(Events::Clock() - start < 5);
        QCOMPARE(frm->EqText->TextBox()->toPlainText(), QStringLiteral("step 1\n"));
        checkIdleButton();
    }

    void backDuringAPauseThenReopenStartsANewRequest_data()
    {
        QTest::addColumn<bool>("watchesStop");
        QTest::newRow("pause watching STOP") << true;
        QTest::newRow("pause not watching STOP") << false;
    }

    // BACK during a pause unloads the window. Reopening and pressing SOLVE must start a fresh
    // request, and the abandoned pause must not keep running afterwards.
    void backDuringAPauseThenReopenStartsANewRequest()
    {
        QFETCH(bool, watchesStop);
        int reopenedRequests = 0;
        bool reopened = false;
        const double start = Events::Clock();
        frm->request = [&](ProbeFrm &f) {
            f.ClearSolutionBox();
            f.TypeLine(QStringLiteral("first request"));
            f.PauseLength = 30;
            f.Pause(watchesStop);
            f.TypeLine(QStringLiteral("never typed"));
        };
        onYield = [&]() {
            // Closing waits for its animations, which only advance when ticked here.
            tickRunningTimers();
            // The flag makes the reopen happen once; the first yields let the pause begin.
            if (reopened || yields < 5)
                return;
            reopened = true;
            // BACK in the middle of the pause, then the student comes back
            // at once and asks again.
            frm->Command1->click();
            // The click returns only once the window has unloaded.
            QVERIFY(!frm->Loaded());
            frm->Load();
            frm->show();
            frm->request = [&](ProbeFrm &f) {
                ++reopenedRequests;
                f.ClearSolutionBox();
                f.TypeLine(QStringLiteral("second request"));
                f.TypeLine(QStringLiteral("DONE."));
            };
            frm->Command2->click();
        };
        frm->Command2->click();
        QVERIFY(reopened);
        QCOMPARE(reopenedRequests, 1);
        QCOMPARE(frm->EqText->TextBox()->toPlainText(), QStringLiteral("second request\nDONE.\n"));
        QVERIFY2(Events::Clock() - start < 5, "the abandoned pause ran on");
        checkIdleButton();
        // And the window takes another request as usual.
        onYield = nullptr;
        frm->Command2->click();
        QCOMPARE(reopenedRequests, 2);
        // Closing shows the main menu; hiding it keeps it from affecting later tests.
        Forms::mainMenu().hide();
    }

    void titleFadesInOver26Ticks()
    {
        // Load starts the fade with the title black; 26 ticks at 8 levels per tick bring it to
        // grey 208, where the timer stops.
        QVERIFY(frm->Timer10->Enabled());
        QCOMPARE(frm->Label2->palette().color(QPalette::WindowText), QColor(Qt::black));
        int ticks = 0;
        runTimerToEnd(frm->Timer10, &ticks);
        QCOMPARE(ticks, 26);
        QCOMPARE(frm->FadeLevel, 208);
        QCOMPARE(frm->Label2->palette().color(QPalette::WindowText), QColor(208, 208, 208));
    }

    void closeDuringFadeInFadesOutFromTheLevelReached()
    {
        for (int i = 0; i < 10; ++i)
            frm->Timer10->Tick();
        // Ten fade-in ticks at 8 per tick reach 80.
        QCOMPARE(frm->FadeLevel, 80);
        std::vector<int> levels;
        onYield = [&]() {
            tickRunningTimers();
            levels.push_back(frm->FadeLevel);
        };
        frm->Command1->click();
        QVERIFY(!levels.empty());
        // The first level seen after BACK is 72, so fade-out steps down by 8 from where fade-in
        // stopped, not from the full 208, and ends at 0 (black).
        QCOMPARE(levels.front(), 72);
        QCOMPARE(frm->FadeLevel, 0);
        QCOMPARE(frm->Label2->palette().color(QPalette::WindowText), QColor(Qt::black));
        QVERIFY(!frm->Timer10->Enabled());
        QVERIFY(!frm->Timer4->Enabled());
        QVERIFY(!frm->Loaded());
        QVERIFY(frm->isHidden());
    }

    void unloadHandsBackToTheMenuAndReloadResets()
    {
        MainMenu &menu = Forms::mainMenu();
        // Pointing QuestionPanel at Picture1 checks that unloading clears the menu's pointer to it
        // along with its printed text.
        menu.QuestionPanel = frm->Picture1;
        frm->Picture1->Print(QStringLiteral("example"));
        // The changed caption and position show what unload hands over and what Load resets. The
        // menu takes the window's position, and Load restores SOLVE.
        frm->Command2->setText(QStringLiteral("changed"));
        frm->move(30, 40);
        onYield = [this]() { tickRunningTimers(); };
        frm->close();
        QVERIFY(!frm->Loaded());
        QVERIFY(frm->isHidden());
        // Closing stays set after unloading and is cleared by the next Load.
        QVERIFY(frm->Closing);
        QVERIFY(frm->Picture1->PrintedText().isEmpty());
        QCOMPARE(menu.QuestionPanel, nullptr);
        QVERIFY(menu.isVisible());
        QCOMPARE(menu.pos(), frm->pos());
        QCOMPARE(frm->FadeLevel, 0);
        QCOMPARE(frm->RevealStep, 0);

        frm->Load();
        QVERIFY(!frm->Closing);
        QVERIFY(frm->Timer10->Enabled());
        QVERIFY(frm->Timer4->Enabled());
        QCOMPARE(frm->Command2->text(), QStringLiteral("SOLVE"));
        QCOMPARE(frm->Label2->palette().color(QPalette::WindowText), QColor(Qt::black));
        menu.hide();
    }

    void backWhileTypingEndsTheRequestAndCloses()
    {
        frm->request = [this](ProbeFrm &f) {
            f.ClearSolutionBox();
            f.TypeLine(QStringLiteral("line one"));
            // Set only here, so the close animation advances but the earlier typing yields tick
            // nothing.
            onYield = [this]() { tickRunningTimers(); };
            // BACK from inside the request: the window closes while the request is on the stack,
            // and "never typed" must not be typed.
            f.Command1_Click();
            f.TypeLine(QStringLiteral("never typed"));
        };
        frm->Command2_Click();
        QVERIFY(!frm->Loaded());
        QCOMPARE(frm->EqText->TextBox()->toPlainText(), QStringLiteral("line one\n"));
        checkIdleButton();
        Forms::mainMenu().hide();
    }

    void reveal_data()
    {
        QTest::addColumn<int>("variant");
        QTest::addColumn<int>("openTicks");
        QTest::addColumn<Groups>("opening");
        QTest::addColumn<Groups>("closing");
        QTest::addColumn<int>("stepAfterOpening");

        // Reversible closing hides from the step reached back down to 0, starting at step 4 after
        // a complete reveal. Forward closing hides from the step reached up to 3, and a complete
        // Forward reveal leaves RevealStep at 0, so all four groups are hidden in order.
        const Groups open4{{0, true}, {1, true}, {2, true}, {3, true}};
        QTest::newRow("reversible, complete")
            << int(TopicFrm::Reveal::Reversible) << 10 << open4
            << Groups{{4, false}, {3, false}, {2, false}, {1, false}, {0, false}} << 4;
        QTest::newRow("reversible, closed at step 2")
            << int(TopicFrm::Reveal::Reversible) << 2 << Groups{{0, true}, {1, true}}
            << Groups{{2, false}, {1, false}, {0, false}} << 2;
        QTest::newRow("forward, complete")
            << int(TopicFrm::Reveal::Forward) << 10 << open4
            << Groups{{0, false}, {1, false}, {2, false}, {3, false}} << 0;
        QTest::newRow("forward, closed at step 2")
            << int(TopicFrm::Reveal::Forward) << 2 << Groups{{0, true}, {1, true}}
            << Groups{{2, false}, {3, false}} << 2;
    }

    void reveal()
    {
        QFETCH(int, variant);
        QFETCH(int, openTicks);
        QFETCH(Groups, opening);
        QFETCH(Groups, closing);
        QFETCH(int, stepAfterOpening);

        // Replaces the window made by init with one using the row's reveal variant and an end of
        // 4.
        frm = std::make_unique<ProbeFrm>(static_cast<TopicFrm::Reveal>(variant), 4);
        frm->Load();
        QVERIFY(frm->Timer4->Enabled());
        // The loop stops once the timer disables itself, so 10 ticks means a complete reveal.
        for (int i = 0; i < openTicks && frm->Timer4->Enabled(); ++i)
            frm->Timer4->Tick();
        QCOMPARE(frm->groups, opening);
        QCOMPARE(frm->RevealStep, stepAfterOpening);
        // The timer stays running only when it was stopped before all 4 steps.
        QCOMPARE(frm->Timer4->Enabled(), openTicks < 4);

        frm->groups.clear();
        onYield = [this]() { tickRunningTimers(); };
        frm->Command1_Click();
        QCOMPARE(frm->groups, closing);
        QCOMPARE(frm->RevealStep, 0);
        QVERIFY(!frm->Timer4->Enabled());
        Forms::mainMenu().hide();
    }

    void gridAddAndDeleteColumns()
    {
        FlexGrid *grid = frm->MSFlexGrid1;
        // Two row labels give a 2×2 grid: labels in column 0 and one data column headed "0".
        frm->SetUpGrid({QStringLiteral("  Y"), QStringLiteral("  P(Y)")});
        QCOMPARE(grid->Rows(), 2);
        QCOMPARE(grid->Cols(), 2);
        QCOMPARE(grid->TextMatrix(0, 0), QStringLiteral("  Y"));
        QCOMPARE(grid->TextMatrix(1, 0), QStringLiteral("  P(Y)"));
        QCOMPARE(grid->TextMatrix(0, 1), QStringLiteral("0"));

        // Each Add Col appends a column headed with the next index, centred, and moves the current
        // cell to that new header cell, here (0, 3).
        frm->Command3->click();
        frm->Command3->click();
        QCOMPARE(grid->Cols(), 4);
        QCOMPARE(grid->TextMatrix(0, 2), QStringLiteral("1"));
        QCOMPARE(grid->TextMatrix(0, 3), QStringLiteral("2"));
        QCOMPARE(grid->Row(), 0);
        QCOMPARE(grid->Col(), 3);
        QCOMPARE(grid->item(0, 3)->textAlignment(), int(Qt::AlignCenter));

        // A data cell clicked fills the editor; edits go back into it.
        grid->SetTextMatrix(1, 2, QStringLiteral("0.25"));
        grid->SetRow(1);
        grid->SetCol(2);
        // Clicking a data cell loads it into Text3, and edits in Text3 are written straight back
        // into the cell.
        frm->MSFlexGrid1_Click();
        QCOMPARE(frm->Text3->text(), QStringLiteral("0.25"));
        frm->Text3->setText(QStringLiteral("0.5"));
        QCOMPARE(grid->TextMatrix(1, 2), QStringLiteral("0.5"));

        // After Add Col the editor keeps its text, but edits go nowhere.
        frm->Command3->click();
        QCOMPARE(frm->Text3->text(), QStringLiteral("0.5"));
        frm->Text3->setText(QStringLiteral("9"));
        QCOMPARE(grid->TextMatrix(0, 4), QStringLiteral("3"));
        QCOMPARE(grid->TextMatrix(1, 2), QStringLiteral("0.5"));

        // A header click empties the editor and leaves the header alone.
        grid->SetRow(0);
        grid->SetCol(1);
        frm->MSFlexGrid1_Click();
        QVERIFY(frm->Text3->text().isEmpty());
        QCOMPARE(grid->TextMatrix(0, 1), QStringLiteral("0"));

        // Five columns less four deletes leaves only the label column. A fifth delete shows the
        // message and changes nothing, and the next Add Col numbers from "0" again.
        for (int i = 0; i < 4; ++i)
            frm->Command4->click();
        QCOMPARE(grid->Cols(), 1);
        QVERIFY(messages.isEmpty());
        frm->Command4->click();
        QCOMPARE(messages, QStringList{QStringLiteral("No more column to delete!")});
        QCOMPARE(grid->Cols(), 1);
        QCOMPARE(grid->TextMatrix(1, 0), QStringLiteral("  P(Y)"));
        frm->Command3->click();
        QCOMPARE(grid->Cols(), 2);
        QCOMPARE(grid->TextMatrix(0, 1), QStringLiteral("0"));
    }

    void gridClickOnAHeaderCellLeavesTheCurrentCell()
    {
        FlexGrid *grid = frm->MSFlexGrid1;
        frm->SetUpGrid({QStringLiteral("  Y"), QStringLiteral("  P(Y)")});
        frm->Command3->click();
        grid->SetTextMatrix(1, 1, QStringLiteral("0.25"));
        grid->SetTextMatrix(1, 2, QStringLiteral("0.5"));
        // Real mouse clicks at cell centres go through the grid's own click handling, not
        // MSFlexGrid1_Click directly.
        const auto click = [grid](int r, int c) {
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                              grid->visualItemRect(grid->item(r, c)).center());
        };
        click(1, 2);
        QCOMPARE(grid->Row(), 1);
        QCOMPARE(grid->Col(), 2);
        QCOMPARE(frm->Text3->text(), QStringLiteral("0.5"));

        // Clicking a label or header cell must not move the current cell or change the editor.
        click(1, 0); // the "  P(Y)" row label
        QCOMPARE(grid->Row(), 1);
        QCOMPARE(grid->Col(), 2);
        QCOMPARE(grid->currentRow(), 1);
        QCOMPARE(grid->currentColumn(), 2);
        QCOMPARE(frm->Text3->text(), QStringLiteral("0.5"));

        click(0, 1); // the "0" column header
        QCOMPARE(grid->Row(), 1);
        QCOMPARE(grid->Col(), 2);

        click(1, 1);
        QCOMPARE(grid->Col(), 1);
        QCOMPARE(frm->Text3->text(), QStringLiteral("0.25"));
    }

    void appendComma_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        // AppendComma appends ", " to any non-empty string, blank included, leaves an empty one as
        // is, and changes the argument in place as well as returning it.
        QTest::newRow("empty") << QString() << QString();
        QTest::newRow("one value") << QStringLiteral("n = 5") << QStringLiteral("n = 5, ");
        QTest::newRow("blank") << QStringLiteral(" ") << QStringLiteral(" , ");
    }

    void appendComma()
    {
        QFETCH(QString, before);
        QFETCH(QString, after);
        QString s = before;
        QCOMPARE(TopicFrm::AppendComma(s), after);
        QCOMPARE(s, after);
    }
};

QF_REGISTER_TEST(TopicFrmTest)
#include "TopicFrmTest.moc"
