/*
 * Checks the staged reveal in two topic windows, SigTestFrm and DiffFrm, whose grid and solution
 * box start hidden. The test ticks each window's Timer4 by hand until the timer turns itself off,
 * and records the tick at which EqText and MSFlexGrid1 first become visible. It then closes the
 * window with Command1_Click and checks that both are hidden and the reveal state is reset. The
 * yield hook installed once per case ticks the current frame's Timer10 and Timer4, so code that
 * yields while a test runs still moves the animation on.
 */
#include "TestRegistry.h"

#include "platform/Events.h"
#include "platform/FlexGrid.h"
#include "platform/FormTimer.h"
#include "shared/EqTextControl.h"
#include "shared/General.h"
#include "shared/Typer.h"
#include "shell/Forms.h"
#include "shell/MainMenu.h"
#include "topics/diff/DiffFrm.h"
#include "topics/sigtest/SigTestFrm.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <memory>

// The frame's grid block and solution box in the two windows whose staged
// reveal brings them in: shown at their designed ticks, hidden on closing.
class TopicWindowsTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<TopicFrm> frm;

    // Any name other than "SigTestFrm" builds a DiffFrm, so a misspelt row name fails the
    // objectName comparison rather than this call.
    static std::unique_ptr<TopicFrm> make(const QString &name)
    {
        if (name == QLatin1String("SigTestFrm"))
            return std::make_unique<SigTestFrm>();
        return std::make_unique<DiffFrm>();
    }

private slots:
    void initTestCase()
    {
        // The test drives every timer itself through Tick, and all delays are zero, so nothing
        // waits on real time.
        FormTimer::SetManualMode(true);
        General::TypingDelay = 0;
        General::StepDelay = 0;
        // The hook runs between rows too, when frm is empty, hence the null checks; Timer10 is
        // ticked before Timer4 on each yield.
        Events::SetYieldHook([this]() {
            if (frm && frm->Timer10->Enabled())
                frm->Timer10->Tick();
            if (frm && frm->Timer4->Enabled())
                frm->Timer4->Tick();
        });
    }

    void cleanupTestCase()
    {
        // The hook is removed before the frame is destroyed, and every form goes only after the
        // last frame.
        Events::SetYieldHook(nullptr);
        frm.reset();
        Forms::DestroyAll();
    }

    void cleanup()
    {
        // The typing target is cleared together with the frame, so no row starts with a target
        // left over from the window before it.
        Typer::TypingTarget = nullptr;
        frm.reset();
    }

    // ticks is how many Timer4 ticks run before it disables itself; boxTick and gridTick are the
    // 1-based ticks at which each part first shows. For the significance test that is 18 ticks,
    // the box at 11 and the grid at 13.
    void gridWindowsRevealTheirFrame_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("ticks");
        QTest::addColumn<int>("boxTick");
        QTest::addColumn<int>("gridTick");
        QTest::addColumn<QStringList>("rowLabels");
        QTest::newRow("significance test")
            << QStringLiteral("SigTestFrm") << 18 << 11 << 13
            << QStringList{QStringLiteral("  Y"), QStringLiteral("  P(Y)")};
        QTest::newRow("difference")
            << QStringLiteral("DiffFrm") << 16 << 11 << 12
            << QStringList{QStringLiteral("  #"), QStringLiteral("  A"), QStringLiteral("  B")};
    }

    void gridWindowsRevealTheirFrame()
    {
        QFETCH(QString, name);
        QFETCH(int, ticks);
        QFETCH(int, boxTick);
        QFETCH(int, gridTick);
        QFETCH(QStringList, rowLabels);

        frm = make(name);
        frm->Load();
        QCOMPARE(frm->objectName(), name);
        QVERIFY(frm->EqText->isHidden());
        QVERIFY(frm->MSFlexGrid1->isHidden());
        QVERIFY(frm->Command3->isHidden());
        QVERIFY(!frm->Text3->isEnabled());
        // The grid must have exactly one row per label, with the label in column 0 and "0" in the
        // first data cell.
        QCOMPARE(frm->MSFlexGrid1->Rows(), rowLabels.size());
        for (int r = 0; r < rowLabels.size(); ++r)
            QCOMPARE(frm->MSFlexGrid1->TextMatrix(r, 0), rowLabels.at(r));
        QCOMPARE(frm->MSFlexGrid1->TextMatrix(0, 1), QStringLiteral("0"));

        // Zero means "not shown yet"; n is already 1 after the first tick, so it can never be
        // mistaken for a real tick number.
        int n = 0;
        int boxShown = 0;
        int gridShown = 0;
        // The cap of 100 ends the loop if Timer4 never disables itself, so the count comparison
        // fails instead of hanging.
        while (frm->Timer4->Enabled() && n < 100) {
            frm->Timer4->Tick();
            ++n;
            if (!boxShown && !frm->EqText->isHidden())
                boxShown = n;
            if (!gridShown && !frm->MSFlexGrid1->isHidden())
                gridShown = n;
        }
        QCOMPARE(n, ticks);
        QCOMPARE(boxShown, boxTick);
        QCOMPARE(gridShown, gridTick);
        // After the reveal, RevealStep is back at 0, and Command4 and Label1 stay visible.
        QCOMPARE(frm->RevealStep, 0);
        QVERIFY(!frm->Command4->isHidden());
        QVERIFY(!frm->findChild<QLabel *>(QStringLiteral("Label1"))->isHidden());

        // Closing must unload the frame and leave it as it was before the reveal.
        frm->Command1_Click();
        QVERIFY(!frm->Loaded());
        QVERIFY(frm->EqText->isHidden());
        QVERIFY(frm->MSFlexGrid1->isHidden());
        QCOMPARE(frm->RevealStep, 0);
        QCOMPARE(frm->FadeLevel, 0);
        // The main menu is hidden before the next row loads its frame.
        Forms::mainMenu().hide();
    }
};

QF_REGISTER_TEST(TopicWindowsTest)
#include "TopicWindowsTest.moc"
