/*
 * Tests MainMenu's typing of an example onto a question panel. HandOverStatement hands over a
 * statement and its questions. ProblemTimer then prints one character per tick from its Tag, where
 * each '~' is not printed but switches between green and white. When the statement is done,
 * QuestionTimer is enabled, and its tick moves the queued questions into ProblemTimer's Tag and
 * restarts that timer on a cleared panel. The tests also cover HandOverQuestions replacing the
 * queued questions, a repeated statement not being retyped, and ReleaseQuestionPanel stopping both
 * timers, but only for the panel it is given. ShellFixture sets up and tears down the shell;
 * runOut ticks a timer until it stops and reports the tick count.
 */
#include "ShellFixture.h"
#include "TestRegistry.h"

#include "platform/PictureBox.h"

#include <QTest>
#include <memory>

class ExampleEngineTest : public QObject
{
    Q_OBJECT
    ShellFixture fx;
    // The host owns the panel, so destroying the host also deletes the panel.
    std::unique_ptr<QWidget> host;
    PictureBox *panel = nullptr;

    MainMenu &menu() { return Forms::mainMenu(); }

    void handOver(const QString &statement, const QString &questions)
    {
        menu().HandOverStatement(panel, statement, questions);
    }

private slots:
    void init()
    {
        fx.setUp();
        host = std::make_unique<QWidget>();
        panel = new PictureBox(host.get());
        panel->resize(250, 150);
    }
    void cleanup()
    {
        // The panel is released before the host deletes it, so the menu does not keep typing into
        // a freed panel.
        menu().ReleaseQuestionPanel(panel);
        host.reset();
        panel = nullptr;
        fx.tearDown();
    }

    void textTakesOneTickPerCharacter_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("ticks");
        QTest::addColumn<QString>("printed");
        // Every character, '~' included, costs one tick. "n = ~12~ items" takes 14 ticks but
        // prints 12 characters; an empty text still takes one tick to finish.
        QTest::newRow("plain") << "abc" << 3 << "abc";
        QTest::newRow("value marked") << "n = ~12~ items" << 14 << "n = 12 items";
        QTest::newRow("ends with mark") << "p = ~0.5~" << 10 << "p = 0.5";
        QTest::newRow("lines") << "one\rtwo" << 7 << "one\rtwo";
        QTest::newRow("empty") << "" << 1 << "";
    }
    void textTakesOneTickPerCharacter()
    {
        QFETCH(QString, text);
        QFETCH(int, ticks);
        QFETCH(QString, printed);
        handOver(text, QString());
        QCOMPARE(ShellFixture::runOut(menu().ProblemTimer), ticks);
        QCOMPARE(panel->PrintedText(), printed);
        // The end of the statement arms QuestionTimer and leaves the panel in white with the
        // highlight off.
        QVERIFY(menu().QuestionTimer->Enabled());
        QVERIFY(!menu().ExampleHighlight);
        QCOMPARE(panel->ForeColor, QColor(255, 255, 255));
    }

    void markedValueIsGreenAndTheRestWhite()
    {
        handOver(QStringLiteral("a~7~b"), QString());
        MainMenu &m = menu();
        m.ProblemTimer->Tick(); // a
        QCOMPARE(panel->ForeColor, QColor(255, 255, 255));
        m.ProblemTimer->Tick(); // ~
        // The tick that reads '~' prints nothing and only switches to green.
        QCOMPARE(panel->ForeColor, QColor(100, 250, 100));
        QCOMPARE(panel->PrintedText(), QStringLiteral("a"));
        m.ProblemTimer->Tick(); // 7
        QCOMPARE(panel->PrintedText(), QStringLiteral("a7"));
        m.ProblemTimer->Tick(); // ~
        QCOMPARE(panel->ForeColor, QColor(255, 255, 255));
        m.ProblemTimer->Tick(); // b
        QCOMPARE(panel->PrintedText(), QStringLiteral("a7b"));
        QVERIFY(!m.ProblemTimer->Enabled());
    }

    void statementThenQuestionsAfterTenSeconds()
    {
        MainMenu &m = menu();
        // Each character takes 10 ms, and the questions wait 10000 ms after the statement.
        QCOMPARE(m.ProblemTimer->Interval(), 10);
        QCOMPARE(m.QuestionTimer->Interval(), 10000);
        handOver(QStringLiteral("Statement ~3~."), QStringLiteral("a) ~Q~?"));
        ShellFixture::runOut(m.ProblemTimer);
        QCOMPARE(panel->PrintedText(), QStringLiteral("Statement 3."));
        QVERIFY(m.QuestionTimer->Enabled());
        m.QuestionTimer->Tick();
        QVERIFY(!m.QuestionTimer->Enabled());
        QVERIFY(m.ProblemTimer->Enabled());
        // The questions move from QuestionTimer's Tag into ProblemTimer's.
        QCOMPARE(m.QuestionTimer->Tag, QString());
        QCOMPARE(m.ProblemTimer->Tag, QStringLiteral("a) ~Q~?"));
        m.ProblemTimer->Tick();
        // The first question tick clears the statement before printing, so only "a" shows.
        QCOMPARE(panel->PrintedText(), QStringLiteral("a")); // cleared first
        ShellFixture::runOut(m.ProblemTimer);
        QCOMPARE(panel->PrintedText(), QStringLiteral("a) Q?"));
        // Nothing queued: the questions stay.
        m.QuestionTimer->Tick();
        QVERIFY(!m.ProblemTimer->Enabled());
        QCOMPARE(panel->PrintedText(), QStringLiteral("a) Q?"));
    }

    // A value changed while the statement is on the panel: the new questions
    // are typed at once and stay; the older ones queued behind the statement
    // never come back over them.
    void questionsAloneReplaceTheQueuedOnes()
    {
        MainMenu &m = menu();
        handOver(QStringLiteral("Statement"), QStringLiteral("at a ~0~ level"));
        ShellFixture::runOut(m.ProblemTimer);
        // Handed over after the statement, the new questions replace the queued ones and are typed
        // straight away. The later QuestionTimer tick therefore restarts nothing.
        m.HandOverQuestions(panel, QStringLiteral("at a ~0.05~ level"));
        ShellFixture::runOut(m.ProblemTimer);
        QCOMPARE(panel->PrintedText(), QStringLiteral("at a 0.05 level"));
        m.QuestionTimer->Tick();
        QVERIFY(!m.ProblemTimer->Enabled());
        QCOMPARE(panel->PrintedText(), QStringLiteral("at a 0.05 level"));
    }

    void sameTextAgainChangesNothing()
    {
        MainMenu &m = menu();
        handOver(QStringLiteral("Same text"), QString());
        ShellFixture::runOut(m.ProblemTimer);
        m.QuestionTimer->Tick();
        handOver(QStringLiteral("Same text"), QString());
        // The same statement again finishes in a single tick, without reprinting.
        QCOMPARE(ShellFixture::runOut(m.ProblemTimer), 1);
        QCOMPARE(panel->PrintedText(), QStringLiteral("Same text"));
    }

    void newTextRestartsOnClearedPanelInWhite()
    {
        MainMenu &m = menu();
        handOver(QStringLiteral("ab~123~cd"), QString());
        // Five ticks cover "ab~12", so the highlight is on.
        for (int i = 0; i < 5; ++i) // into the highlighted value
            m.ProblemTimer->Tick();
        QVERIFY(m.ExampleHighlight);
        QCOMPARE(panel->ForeColor, QColor(100, 250, 100));
        // Putting new text in the Tag while typing is under way makes the next tick clear the
        // panel, go back to white and start the new text.
        m.ProblemTimer->Tag = QStringLiteral("x~9~y");
        m.ProblemTimer->Tick();
        QCOMPARE(panel->PrintedText(), QStringLiteral("x"));
        QCOMPARE(panel->ForeColor, QColor(255, 255, 255));
        m.ProblemTimer->Tick();
        QCOMPARE(panel->ForeColor, QColor(100, 250, 100));
        ShellFixture::runOut(m.ProblemTimer);
        QCOMPARE(panel->PrintedText(), QStringLiteral("x9y"));
        QCOMPARE(panel->ForeColor, QColor(255, 255, 255));
    }

    void releasedPanelIsNeverWritten()
    {
        MainMenu &m = menu();
        handOver(QStringLiteral("Statement"), QStringLiteral("Questions"));
        m.ProblemTimer->Tick();
        // Released after one tick, so only "S" was printed.
        m.ReleaseQuestionPanel(panel);
        QVERIFY(!m.ProblemTimer->Enabled());
        QVERIFY(!m.QuestionTimer->Enabled());
        // Both timers stop and the menu no longer holds a panel.
        QCOMPARE(m.QuestionPanel, nullptr);
        QCOMPARE(panel->PrintedText(), QStringLiteral("S"));
        // Stray ticks after the release print nowhere and do not fail.
        m.ProblemTimer->Tick();
        m.QuestionTimer->Tick();
        QCOMPARE(panel->PrintedText(), QStringLiteral("S"));

        // A window shown again with the same statement gets it in full.
        panel->Cls();
        // Unlike the repeat in sameTextAgainChangesNothing, after a release the same statement is
        // typed again in full.
        handOver(QStringLiteral("Statement"), QString());
        ShellFixture::runOut(m.ProblemTimer);
        QCOMPARE(panel->PrintedText(), QStringLiteral("Statement"));
    }

    void releasingAnotherPanelChangesNothing()
    {
        MainMenu &m = menu();
        handOver(QStringLiteral("Typing"), QString());
        PictureBox other(nullptr);
        // Releasing a panel the menu does not hold leaves its panel and its typing as they were.
        m.ReleaseQuestionPanel(&other);
        QCOMPARE(m.QuestionPanel, panel);
        QVERIFY(m.ProblemTimer->Enabled());
    }
};

QF_REGISTER_TEST(ExampleEngineTest)
#include "ExampleEngineTest.moc"
