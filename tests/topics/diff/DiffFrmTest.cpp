/*
 * Qt tests for the difference-of-means window, each opening a fresh DiffFrm through DiffFixture
 * and closing it again in cleanup. They check the window's design state, layout and tab order, and
 * how ticking a data row enables its boxes and gates the question check box. They also cover the
 * timer-driven reveal and what Unload does part-way through it, the sample grid, and the text
 * handed to the main menu's ProblemTimer and QuestionTimer tags. A test calls MarkEngine just
 * before the action it examines; otherBoxesHandOverNothing expects both tags to equal Sentinel
 * afterwards, so a tag still at Sentinel means nothing was handed over.
 */
#include "DiffFixture.h"
#include "TestRegistry.h"

#include "platform/Colors.h"
#include "platform/FlexGrid.h"
#include "platform/PictureBox.h"
#include "shared/EqTextControl.h"
#include "shared/InputPanel.h"
#include "shell/MainMenu.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {

// The question panel breaks lines with carriage returns, not newlines, so the expected texts below
// are built with this.
const QString CR = QStringLiteral("\r");

// Expected story text, compared whole against the ProblemTimer tag and against what Picture1
// prints; any change to the window's wording must be copied here.
const QString Story = QStringLiteral("Ex 4.30: A manufacturer of aircraft monitors the ") + CR +
                      QStringLiteral("viscosity of primer paint. The viscosities for two ") + CR +
                      QStringLiteral("different time periods are listed here (Give data).");

// Builds the expected question text for a level. The tildes around the level mark the span printed
// in another colour and do not appear in Picture1's printed text. For example, question("0.05")
// gives "…using a~\r0.05~ significance level.\r", which prints as "…using a\r0.05 significance
// level.\r".
QString question(const QString &level)
{
    return QStringLiteral("a. Conduct the appropriate hypothesis test using a~") + CR + level +
           QStringLiteral("~ significance level.") + CR;
}

const QString Sentinel = TopicWindowFixture::EngineSentinel();

// The data rows: check box and the boxes (or list) it governs.
struct Row
{
    // Index passed to Check1.
    int check;
    QList<int> boxes; // Text1 indexes; empty for the alpha list
};
// Mean, variance, sample size and the alpha list; the question box (Check1(2)) becomes enabled
// only when all four are ticked.
const QList<Row> DataRows = {{0, {0, 2}}, {1, {1, 3}}, {6, {6, 8}}, {4, {}}};

} // namespace

// Each private slot is one test; QTest runs cleanup after every test and every data row, so each
// test starts from a newly opened window.
class DiffFrmTest : public QObject
{
    Q_OBJECT

    DiffFixture fixture;

    // An input's back colour must follow its enabled state: the window background when enabled,
    // grey when disabled.
    static void verifyBox(QWidget *box, bool enabled)
    {
        QCOMPARE(box->isEnabled(), enabled);
        QCOMPARE(InputPanel::BoxBackColor(box),
                 enabled ? Colors::WindowBackground() : Colors::Grey());
    }

    // The alpha row has no Text1 indexes, so its only governed widget is the combo box.
    static QList<QWidget *> boxesOf(DiffFrm &f, const Row &row)
    {
        QList<QWidget *> boxes;
        for (int i : row.boxes)
            boxes << f.Text1(i);
        if (row.boxes.isEmpty())
            boxes << f.AlphaCombo;
        return boxes;
    }

private slots:
    void cleanup() { fixture.close(); }

    // Check1 and Text1 are sparse arrays: missing indexes have no child widget and their accessors
    // return nullptr.
    void controlsCarryTheirNames()
    {
        DiffFrm &f = fixture.open();
        QCOMPARE(f.objectName(), QStringLiteral("DiffFrm"));
        for (const char *name :
             {"Check1_0",   "Check1_1", "Check1_2", "Check1_3", "Check1_4",    "Check1_6",
              "Text1_0",    "Text1_1",  "Text1_2",  "Text1_3",  "Text1_6",     "Text1_8",
              "AlphaCombo", "Label1",   "Label2",   "Label3",   "Label4_0",    "Label4_1",
              "Command1",   "Command2", "Picture1", "EqText",   "MSFlexGrid1", "Text3",
              "Command3",   "Command4"})
            QVERIFY2(f.findChild<QWidget *>(QLatin1String(name)), name);
        // The arrays are sparse.
        for (const char *name : {"Check1_5", "Text1_4", "Text1_5", "Text1_7"})
            QVERIFY2(!f.findChild<QWidget *>(QLatin1String(name)), name);
        QCOMPARE(f.Check1(5), nullptr);
        QCOMPARE(f.Text1(7), nullptr);
        QCOMPARE(f.Label2->text(), QStringLiteral("DIFFERENCE"));
        QCOMPARE(f.windowTitle(), QStringLiteral("Quillfen"));
    }

    // Design state before any input: every row unticked, all six boxes empty and grey, no alpha
    // picked.
    void captionsAndDesignState()
    {
        DiffFrm &f = fixture.open();
        const QMap<int, QString> captions = {{0, "Mean"},
                                             {1, "Variance"},
                                             {2, "Test for the following hypotheses:"},
                                             {3, "Sample data table:"},
                                             {4, "Alpha value (a)"},
                                             {6, "Sample size"}};
        for (auto it = captions.begin(); it != captions.end(); ++it) {
            QCOMPARE(f.Check1(it.key())->text(), it.value());
            QCOMPARE(f.Check1(it.key())->Value(), 0);
            // Only the question box (2) and the sample data table box (3) start disabled.
            QCOMPARE(f.Check1(it.key())->isEnabled(), it.key() != 2 && it.key() != 3);
        }
        for (int i : {0, 1, 2, 3, 6, 8}) {
            QVERIFY(f.Text1(i)->text().isEmpty());
            verifyBox(f.Text1(i), false);
        }
        verifyBox(f.AlphaCombo, false);
        QVERIFY(!f.AlphaCombo->isEditable());
        QCOMPARE(f.AlphaCombo->currentText(), QString());
        QStringList items;
        for (int i = 0; i < f.AlphaCombo->count(); ++i)
            items << f.AlphaCombo->itemText(i);
        // "0.010" stays in the list with its trailing zero; exampleStatement shows it is handed
        // over as 0.01.
        QCOMPARE(items, (QStringList{"0.1", "0.05", "0.025", "0.010", "0.005"}));
        QCOMPARE(f.Label3->text(), QStringLiteral("Sample              A               B"));
        QCOMPARE(f.Label4(0)->text(), QStringLiteral("Ho: uA = uB"));
        QCOMPARE(f.Label4(1)->text(), QStringLiteral("Ha: uA <> uB"));
        QCOMPARE(f.Label1->text(), QStringLiteral("Enter cell value here:"));
        verifyBox(f.Text3, false);
    }

    // Checks, in pixels, that each box sits under its group letter in the heading and that nothing
    // overlaps the solution box or grid.
    void panelIsReadable()
    {
        DiffFrm &f = fixture.open();
        // Each box stands under its letter of the heading.
        const QString heading = f.Label3->text();
        const QFontMetrics fm(f.Label3->font());
        const auto letterSpan = [&](QChar letter) {
            // The letter's left edge is the label's x plus its left margin plus the advance of the
            // heading text before the letter; for "A" that is "Sample" followed by its run of
            // spaces.
            const int left = f.Label3->x() + f.Label3->contentsMargins().left() +
                             fm.horizontalAdvance(heading.left(heading.indexOf(letter)));
            return std::pair<int, int>(left, left + fm.horizontalAdvance(letter));
        };
        const auto a = letterSpan(QLatin1Char('A'));
        const auto b = letterSpan(QLatin1Char('B'));
        for (int i : {0, 1, 6}) {
            const int centre = f.Text1(i)->geometry().center().x();
            // One pixel of slack on each side allows for rounding in the layout.
            QVERIFY2(centre >= a.first - 1 && centre <= a.second + 1,
                     qPrintable(QString::number(i)));
        }
        for (int i : {2, 3, 8}) {
            const int centre = f.Text1(i)->geometry().center().x();
            QVERIFY2(centre >= b.first - 1 && centre <= b.second + 1,
                     qPrintable(QString::number(i)));
        }
        QVERIFY(f.Text1(0)->geometry().right() < f.Text1(2)->x());
        QVERIFY(f.Label1->geometry().right() < f.Text3->x());
        // Nothing of the panel is cut off or runs into the solution box.
        QList<QWidget *> panel{f.Label3, f.Label4(0), f.Label4(1), f.Label1, f.AlphaCombo};
        for (int i : {0, 1, 2, 3, 4, 6})
            panel << f.Check1(i);
        for (int i : {0, 1, 2, 3, 6, 8})
            panel << f.Text1(i);
        for (QWidget *w : panel) {
            // Line edits are exempt; every other panel widget must be at least as wide as its size
            // hint, so its text is not clipped.
            QVERIFY2(w->width() >= w->sizeHint().width() || qobject_cast<QLineEdit *>(w),
                     qPrintable(w->objectName()));
            QVERIFY2(w->geometry().right() < f.EqText->x(), qPrintable(w->objectName()));
            QVERIFY2(w->x() >= 0, qPrintable(w->objectName()));
            // Label1 is left out of the check against the grid's top edge.
            if (w != f.Label1)
                QVERIFY2(w->geometry().bottom() < f.MSFlexGrid1->y(), qPrintable(w->objectName()));
            // The captions of the data rows stop before group A's column.
            if (w == f.Check1(0) || w == f.Check1(1) || w == f.Check1(4) || w == f.Check1(6))
                QVERIFY2(w->geometry().right() < f.Text1(0)->x(), qPrintable(w->objectName()));
        }
    }

    // The expected stops run by row from the top: sample size, mean, variance, alpha, then the
    // question and table boxes.
    void tabWalksThePanelTopDown()
    {
        DiffFrm &f = fixture.open();
        const QList<QWidget *> order{f.Check1(6), f.Text1(6),  f.Text1(8),   f.Check1(0),
                                     f.Text1(0),  f.Text1(2),  f.Check1(1),  f.Text1(1),
                                     f.Text1(3),  f.Check1(4), f.AlphaCombo, f.Check1(2),
                                     f.Check1(3)};
        // Captions that take no focus lie between the stops; Tab passes them.
        const auto nextStop = [](QWidget *w) {
            // Starts from the widget after w and skips those without TabFocus, as the Tab key
            // does.
            do
                w = w->nextInFocusChain();
            while (!(w->focusPolicy() & Qt::TabFocus));
            return w;
        };
        for (int i = 1; i < order.size(); ++i)
            QVERIFY2(nextStop(order.at(i - 1)) == order.at(i),
                     qPrintable(order.at(i - 1)->objectName()));
    }

    // Ticking a row enables its inputs; unticking disables them again.
    void rowsEnableTheirInputs()
    {
        DiffFrm &f = fixture.open();
        for (const Row &row : DataRows) {
            f.Check1(row.check)->SetValue(1);
            for (QWidget *box : boxesOf(f, row))
                verifyBox(box, true);
        }
        // Text is typed before unticking so the final check can show that disabling does not clear
        // it.
        f.Text1(0)->setText(QStringLiteral("12.5"));
        for (const Row &row : DataRows) {
            f.Check1(row.check)->SetValue(0);
            for (QWidget *box : boxesOf(f, row))
                verifyBox(box, false);
        }
        // Disabling keeps the text.
        QCOMPARE(f.Text1(0)->text(), QStringLiteral("12.5"));
    }

    void questionNeedsEveryRow_data()
    {
        QTest::addColumn<int>("unticked");
        QTest::newRow("mean") << 0;
        QTest::newRow("variance") << 1;
        QTest::newRow("alpha") << 4;
        QTest::newRow("sample size") << 6;
    }

    // Runs once per data row; each time a different row is unticked after all four were ticked.
    void questionNeedsEveryRow()
    {
        QFETCH(int, unticked);
        DiffFrm &f = fixture.open();
        for (const Row &row : DataRows) {
            // Checked before each tick, so the question box stays disabled through the first three
            // rows.
            QVERIFY(!f.Check1(2)->isEnabled());
            f.Check1(row.check)->SetValue(1);
        }
        QVERIFY(f.Check1(2)->isEnabled());
        TopicWindowFixture::MarkEngine();
        f.Check1(2)->SetValue(1);
        MainMenu &menu = Forms::mainMenu();
        // The question alone is handed to the panel.
        QCOMPARE(menu.ProblemTimer->Tag, question("0"));
        // An older question queued behind the story is dropped.
        QVERIFY(menu.QuestionTimer->Tag.isEmpty());
        QCOMPARE(menu.QuestionPanel, f.Picture1);
        QVERIFY(menu.ProblemTimer->Enabled());

        // Losing a row unticks and disables the question, which queues the
        // question once more.
        TopicWindowFixture::MarkEngine();
        // Unticking any single row is enough to untick and disable the question box.
        f.Check1(unticked)->SetValue(0);
        QCOMPARE(f.Check1(2)->Value(), 0);
        QVERIFY(!f.Check1(2)->isEnabled());
        QCOMPARE(menu.ProblemTimer->Tag, question("0"));
        QVERIFY(menu.QuestionTimer->Tag.isEmpty());
        QVERIFY(menu.ProblemTimer->Enabled());

        // Ticking the row again re-enables the question box but leaves it unticked.
        f.Check1(unticked)->SetValue(1);
        QVERIFY(f.Check1(2)->isEnabled());
        QCOMPARE(f.Check1(2)->Value(), 0);
    }

    // Unload followed by Load must bring back the design state, whatever was entered before.
    void reloadPutsTheInputsBack()
    {
        DiffFrm &f = fixture.open();
        DiffFixture::enter(f, DiffFixture::example());
        // Adds a grid column, so the column count after reload shows the grid was reset to 3 by 2.
        f.Command3_Click();
        f.Unload();
        QVERIFY(!f.Loaded());
        f.Load();
        for (int i : {0, 1, 2, 3, 4, 6})
            QCOMPARE(f.Check1(i)->Value(), 0);
        for (int i : {0, 1, 2, 3, 6, 8}) {
            QVERIFY(f.Text1(i)->text().isEmpty());
            verifyBox(f.Text1(i), false);
        }
        QVERIFY(!f.Check1(2)->isEnabled());
        QCOMPARE(f.AlphaCombo->count(), 5);
        QCOMPARE(f.AlphaCombo->currentIndex(), -1);
        verifyBox(f.AlphaCombo, false);
        QCOMPARE(f.MSFlexGrid1->Rows(), 3);
        QCOMPARE(f.MSFlexGrid1->Cols(), 2);
    }

    // Opens the window unrevealed; Timer4 then shows one group per tick in the order listed.
    void revealShowsOneGroupPerTick()
    {
        DiffFrm &f = fixture.open(false);
        QVERIFY(f.Timer4->Enabled());
        QCOMPARE(f.Timer4->Interval(), 100);
        const QList<QList<QWidget *>> groups = {{f.Check1(0), f.Text1(0)},
                                                {f.Check1(1), f.Text1(1)},
                                                {f.Check1(2), f.Text1(2)},
                                                {f.Check1(3), f.Text1(3)},
                                                {f.Check1(4)},
                                                {f.AlphaCombo},
                                                {f.Check1(6), f.Text1(6), f.Label3},
                                                {f.Label4(1)},
                                                {f.Text1(8), f.Label1},
                                                {f.Text3},
                                                {f.EqText},
                                                {f.MSFlexGrid1},
                                                {f.Command3},
                                                {f.Command4},
                                                {f.Label4(0)},
                                                {}};
        // The final group is empty: the sixteenth tick shows nothing new, and after it the timer
        // stops and RevealStep returns to 0.
        for (const auto &group : groups)
            for (QWidget *w : group)
                QVERIFY2(w->isHidden(), qPrintable(w->objectName()));
        // The buttons, the title and the panel are there from the start.
        for (QWidget *w : {static_cast<QWidget *>(f.Command1), static_cast<QWidget *>(f.Command2),
                           static_cast<QWidget *>(f.Label2), static_cast<QWidget *>(f.Picture1)})
            QVERIFY2(!w->isHidden(), qPrintable(w->objectName()));

        for (int tick = 0; tick < groups.size(); ++tick) {
            QVERIFY(f.Timer4->Enabled());
            f.Timer4->Tick();
            // After tick t, counted from 0, groups 0 to t are shown and later ones still hidden;
            // after the first tick only Check1(0) and Text1(0) appear.
            for (int g = 0; g < groups.size(); ++g)
                for (QWidget *w : groups[g])
                    QVERIFY2(w->isHidden() == (g > tick),
                             qPrintable(
                                 QStringLiteral("tick %1: %2").arg(tick + 1).arg(w->objectName())));
        }
        QVERIFY(!f.Timer4->Enabled());
        QCOMPARE(f.RevealStep, 0);
    }

    // Stops the reveal after seven ticks, at step 7: Label3's group is shown but Label4(1)'s is
    // not.
    void closingRunsTheStepsOnAndKeepsTheAlphaList()
    {
        DiffFrm &f = fixture.open(false);
        for (int i = 0; i < 7; ++i)
            f.Timer4->Tick();
        QCOMPARE(f.RevealStep, 7);
        QVERIFY(!f.Label3->isHidden());
        QVERIFY(f.Label4(1)->isHidden());

        MainMenu &menu = Forms::mainMenu();
        // The menu is hidden first, so its visibility after Unload shows that Unload brought it
        // back.
        menu.hide();
        bool menuEarly = false;
        bool label3SeenWhileClosing = false;
        // The test has no event loop, so the hook stands in for one while Unload yields, driving
        // Timer4 and Timer10 by hand. It also records whether the menu appeared before Unload
        // returned and whether Label3 was still showing while Closing was set.
        Events::SetYieldHook([&]() {
            if (menu.isVisible())
                menuEarly = true;
            if (f.Closing && !f.Label3->isHidden())
                label3SeenWhileClosing = true;
            if (f.Timer4->Enabled())
                f.Timer4->Tick();
            if (f.Timer10->Enabled())
                f.Timer10->Tick();
        });
        f.Unload();
        QVERIFY(!menuEarly);
        QVERIFY(menu.isVisible());
        QVERIFY(label3SeenWhileClosing);
        // The steps still to come ran with their groups hidden; those shown
        // before stay until the window is gone.
        QVERIFY(f.Label4(1)->isHidden());
        QVERIFY(f.Label4(0)->isHidden());
        QVERIFY(f.EqText->isHidden());
        QVERIFY(!f.Label3->isHidden());
        QVERIFY(!f.Check1(0)->isHidden());
        QVERIFY(!f.Timer4->Enabled());
        QVERIFY(!f.Timer10->Enabled());
        QCOMPARE(f.RevealStep, 0);
    }

    // Closing an unrevealed window still shows the alpha list, while the other steps' widgets stay
    // hidden.
    void alphaListComesIntoViewWhileClosing()
    {
        DiffFrm &f = fixture.open(false);
        QVERIFY(f.AlphaCombo->isHidden());
        f.Unload();
        QVERIFY(!f.AlphaCombo->isHidden());
        QVERIFY(f.Check1(0)->isHidden());
        QVERIFY(f.Check1(4)->isHidden());
    }

    // The grid holds a label column ("  #", "  A", "  B") and one numbered data column; its cells
    // must not feed the solution.
    void gridTakesNoPartInTheSolution()
    {
        DiffFrm &f = fixture.open();
        FlexGrid *g = f.MSFlexGrid1;
        QCOMPARE(g->Rows(), 3);
        QCOMPARE(g->Cols(), 2);
        QCOMPARE(g->TextMatrix(0, 0), QStringLiteral("  #"));
        QCOMPARE(g->TextMatrix(1, 0), QStringLiteral("  A"));
        QCOMPARE(g->TextMatrix(2, 0), QStringLiteral("  B"));
        QCOMPARE(g->TextMatrix(0, 1), QStringLiteral("0"));
        // Add Col appends a column numbered by its position; the 99 typed into it is removed again
        // by Delete Col.
        f.Command3_Click();
        QCOMPARE(g->Cols(), 3);
        QCOMPARE(g->TextMatrix(0, 2), QStringLiteral("1"));
        g->SetTextMatrix(1, 2, QStringLiteral("99"));
        f.Command4_Click();
        QCOMPARE(g->Cols(), 2);
        // A click on a cell leaves the focus where it was: the editor stays
        // disabled and the grid takes none.
        QCOMPARE(g->focusPolicy(), Qt::NoFocus);
        // With the grid taking no focus, a click on a cell must not enable the cell editor Text3.
        g->SetRow(1);
        g->SetCol(1);
        f.MSFlexGrid1_Click();
        QVERIFY(!f.Text3->isEnabled());

        DiffFixture::enter(f, DiffFixture::example());
        f.Command2_Click();
        // The solution is built from the boxes: the variance box is written as (s1)^2 and the
        // sample size as n1.
        QVERIFY(f.EqText->TextBox()->toPlainText().startsWith(
            QStringLiteral("For A:\n     y1 = 10, (s1)^2 = 4, n1 = 5\n")));
        QVERIFY(!f.EqText->TextBox()->toPlainText().contains(QStringLiteral("99")));
    }

    // Tab goes on from the grid to Add Col and from the solution box to Print.
    void tabLeavesTheGridAndTheSolutionBox()
    {
        DiffFrm &f = fixture.open();
        f.MSFlexGrid1->SetTextMatrix(1, 1, QStringLiteral("0.5"));
        f.EqText->TextBox()->setPlainText(QStringLiteral("x = 1\n"));
        // Tab must move on from these widgets rather than being taken as input inside them; the
        // content checks below confirm it did not alter the cell or the text.
        QCOMPARE(DiffFixture::tabFrom(f.MSFlexGrid1), static_cast<QWidget *>(f.Command3));
        QCOMPARE(DiffFixture::tabFrom(f.EqText->TextBox()),
                 static_cast<QWidget *>(f.EqText->printCommand));
        QCOMPARE(f.MSFlexGrid1->TextMatrix(1, 1), QStringLiteral("0.5"));
        QCOMPARE(f.EqText->TextBox()->toPlainText(), QStringLiteral("x = 1\n"));
    }

    // Delete Col removes data columns but never the label column; at one column it leaves the grid
    // as it is and raises a message, which the fixture collects in messages.
    void deleteColumnsDownToTheLabels()
    {
        DiffFrm &f = fixture.open();
        f.Command4_Click();
        QCOMPARE(f.MSFlexGrid1->Cols(), 1);
        QVERIFY(fixture.messages.isEmpty());
        f.Command4_Click();
        QCOMPARE(f.MSFlexGrid1->Cols(), 1);
        QCOMPARE(fixture.messages, QStringList{QStringLiteral("No more column to delete!")});
    }

    // An empty alpha ticks the level row without picking a level, and the question then reads "0";
    // "0.010" is handed over in its numeric form "0.01".
    void exampleStatement_data()
    {
        QTest::addColumn<QString>("alpha");
        QTest::addColumn<QString>("level");
        QTest::newRow("no level picked") << ""
                                         << "0";
        QTest::newRow("0.05") << "0.05"
                              << "0.05";
        QTest::newRow("0.010 as a number") << "0.010"
                                           << "0.01";
    }

    void exampleStatement()
    {
        QFETCH(QString, alpha);
        QFETCH(QString, level);
        DiffFrm &f = fixture.open();
        // The question box is left unticked; hovering over the panel hands over the story and the
        // question together.
        DiffFixture::enter(f, DiffFixture::make("10", "4", "5", "8", "4", "5", alpha, false));
        TopicWindowFixture::MarkEngine();
        f.Picture1_MouseMove();
        MainMenu &menu = Forms::mainMenu();
        // Here the story goes to ProblemTimer and the question waits in QuestionTimer, unlike
        // questionNeedsEveryRow, where the question alone goes to ProblemTimer.
        QCOMPARE(menu.ProblemTimer->Tag, Story);
        QCOMPARE(menu.QuestionTimer->Tag, question(level));
        QCOMPARE(menu.QuestionPanel, f.Picture1);
        QVERIFY(menu.ProblemTimer->Enabled());
    }

    void typingInAnyBoxHandsOverTheStory_data()
    {
        QTest::addColumn<int>("index");
        for (int i : {0, 1, 2, 3, 6, 8})
            QTest::newRow(qPrintable(QStringLiteral("Text1(%1)").arg(i))) << i;
    }

    // Typing in any data box hands over the story; no alpha is picked, so the level reads "0".
    void typingInAnyBoxHandsOverTheStory()
    {
        QFETCH(int, index);
        DiffFrm &f = fixture.open();
        TopicWindowFixture::MarkEngine();
        f.Text1(index)->setText(QStringLiteral("3"));
        MainMenu &menu = Forms::mainMenu();
        QCOMPARE(menu.ProblemTimer->Tag, Story);
        QCOMPARE(menu.QuestionTimer->Tag, question("0"));
        QVERIFY(menu.ProblemTimer->Enabled());
    }

    // Ticking rows and picking a level leave both tags at Sentinel and ProblemTimer off.
    void otherBoxesHandOverNothing()
    {
        DiffFrm &f = fixture.open();
        TopicWindowFixture::MarkEngine();
        for (const Row &row : DataRows)
            f.Check1(row.check)->SetValue(1);
        f.AlphaCombo->setCurrentIndex(1);
        MainMenu &menu = Forms::mainMenu();
        QCOMPARE(menu.ProblemTimer->Tag, Sentinel);
        QCOMPARE(menu.QuestionTimer->Tag, Sentinel);
        QVERIFY(!menu.ProblemTimer->Enabled());
    }

    // Drives the menu's timers by hand, ProblemTimer before QuestionTimer, to follow the panel as
    // it prints the story and then the question.
    void panelShowsTheLevelHighlighted()
    {
        DiffFrm &f = fixture.open();
        DiffFixture::enter(f, DiffFixture::example());
        f.Picture1_MouseMove();
        MainMenu &menu = Forms::mainMenu();
        const QColor normal = Colors::Rgb(255, 255, 255);
        QColor levelColour;
        QColor afterColour;
        bool storyShown = false;
        int ticks = 0;
        // The cap of 1000 ticks ends the loop even if a timer never turns itself off.
        while (ticks++ < 1000) {
            if (menu.ProblemTimer->Enabled())
                menu.ProblemTimer->Tick();
            else if (menu.QuestionTimer->Enabled())
                menu.QuestionTimer->Tick();
            else
                break;
            const QString printed = f.Picture1->PrintedText();
            if (printed == QString(Story))
                storyShown = true;
            // Taken only the first time the printed text ends with the level, which gives the
            // colour the level was printed in.
            if (!levelColour.isValid() && printed.endsWith(QStringLiteral("\r0.05")))
                levelColour = f.Picture1->ForeColor;
            // The colour in use once the space after the level is printed, which must be back to
            // white.
            if (printed.endsWith(QStringLiteral("0.05 ")))
                afterColour = f.Picture1->ForeColor;
        }
        // The story first, then the question in its place.
        QVERIFY(storyShown);
        QCOMPARE(f.Picture1->PrintedText(),
                 QStringLiteral("a. Conduct the appropriate hypothesis test using a\r0.05 "
                                "significance level.\r"));
        QVERIFY(levelColour.isValid());
        QVERIFY(levelColour != normal);
        QCOMPARE(afterColour, normal);
    }
};

QF_REGISTER_TEST(DiffFrmTest)
#include "DiffFrmTest.moc"
