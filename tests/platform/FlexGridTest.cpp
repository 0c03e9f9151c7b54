/*
 * Drives FlexGrid from the keyboard, in a window that is shown and active, between two buttons.
 * Each test gets a new host, two buttons and a grid from init, and cleanup destroys them. AddItem
 * rows are tab-separated, so the header row and header column frame a block of data cells, rows 1
 * and 2 by columns 1 to 3. Each test records every cell's text before pressing a key and checks it
 * is unchanged afterwards.
 */
#include "TestRegistry.h"

#include "platform/FlexGrid.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <memory>

// The grid from the keyboard, in a shown and active window: Tab leaves it,
// and no key makes a header cell (row 0, column 0) current.
class FlexGridTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<QWidget> host;
    // The buttons are the widgets Shift+Tab and Tab must reach from the grid.
    QPushButton *before = nullptr;
    FlexGrid *grid = nullptr;
    QPushButton *after = nullptr;

    // Lists every cell's text, row by row, so a key that edits a cell shows up as a difference.
    QStringList cells() const
    {
        QStringList all;
        for (int r = 0; r < grid->Rows(); ++r)
            for (int c = 0; c < grid->Cols(); ++c)
                all << grid->TextMatrix(r, c);
        return all;
    }

private slots:
    // init runs before every test function and every data row, so no key press carries over from
    // one row to the next.
    void init()
    {
        host = std::make_unique<QWidget>();
        before = new QPushButton(QStringLiteral("before"), host.get());
        grid = new FlexGrid(host.get());
        after = new QPushButton(QStringLiteral("after"), host.get());
        before->setGeometry(0, 0, 80, 20);
        grid->setGeometry(0, 30, 300, 90);
        after->setGeometry(0, 130, 80, 20);
        // Three value columns headed "0" to "2", two data rows.
        grid->SetCols(4);
        // The first line fills row 0, the header row. Its first cell is the header of column 0,
        // whose cells hold the row names A and B.
        grid->AddItem(QStringLiteral("  Y\t0\t1\t2"));
        grid->AddItem(QStringLiteral("  A\t7\t8\t9"));
        grid->AddItem(QStringLiteral("  B\t4\t5\t6"));
        host->show();
        host->activateWindow();
        // Focus changes and key events reach widgets only in the active window, so the focus
        // checks depend on this wait.
        QVERIFY(QTest::qWaitForWindowActive(host.get()));
    }

    // Destroying the host also deletes the buttons and the grid it owns.
    void cleanup() { host.reset(); }

    // Tab should move to the next widget after the grid, and Shift+Tab to the one before it.
    void tabLeavesTheGrid_data()
    {
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("lands");
        QTest::newRow("Tab") << int(Qt::NoModifier) << QStringLiteral("after");
        QTest::newRow("Shift+Tab") << int(Qt::ShiftModifier) << QStringLiteral("before");
    }

    void tabLeavesTheGrid()
    {
        QFETCH(int, modifiers);
        QFETCH(QString, lands);
        grid->setCurrentCell(1, 1);
        grid->setFocus();
        QCOMPARE(QApplication::focusWidget(), grid);
        const QStringList texts = cells();
        // Leaving the grid must not move the current cell or change a text. The checks below show
        // it is still (1, 1).
        QTest::keyClick(grid, Qt::Key_Tab, Qt::KeyboardModifiers(modifiers));
        QCOMPARE(QApplication::focusWidget(), lands == QLatin1String("after") ? after : before);
        QCOMPARE(grid->currentRow(), 1);
        QCOMPARE(grid->currentColumn(), 1);
        QCOMPARE(cells(), texts);
    }

    void keysStayOnDataCells_data()
    {
        // The point's x is the column and its y the row, so setCurrentCell below takes them in the
        // order y, x.
        QTest::addColumn<QPoint>("start"); // x column, y row
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QPoint>("lands");
        // first is the top-left data cell (column 1, row 1), and last the bottom-right one (column
        // 3, row 2).
        const QPoint first(1, 1);
        const QPoint last(3, 2);
        const int none = Qt::NoModifier;
        const int ctrl = Qt::ControlModifier;
        // Every key that would move up or left from the first data cell stops there and never
        // reaches row 0 or column 0.
        QTest::newRow("Up") << first << int(Qt::Key_Up) << none << first;
        QTest::newRow("Left") << first << int(Qt::Key_Left) << none << first;
        QTest::newRow("Home") << first << int(Qt::Key_Home) << none << first;
        QTest::newRow("Page Up") << first << int(Qt::Key_PageUp) << none << first;
        QTest::newRow("Ctrl+Home") << first << int(Qt::Key_Home) << ctrl << first;
        QTest::newRow("Ctrl+Up") << first << int(Qt::Key_Up) << ctrl << first;
        QTest::newRow("Ctrl+Left") << first << int(Qt::Key_Left) << ctrl << first;
        // End moves to the last column of the same row. Ctrl+End goes to the last data cell, and
        // Page Down to the bottom row of the same column.
        QTest::newRow("End") << first << int(Qt::Key_End) << none << QPoint(3, 1);
        QTest::newRow("Ctrl+End") << first << int(Qt::Key_End) << ctrl << last;
        QTest::newRow("Page Down") << first << int(Qt::Key_PageDown) << none << QPoint(1, 2);
        QTest::newRow("Down") << first << int(Qt::Key_Down) << none << QPoint(1, 2);
        QTest::newRow("Right") << first << int(Qt::Key_Right) << none << QPoint(2, 1);
        // Typing jumps to a cell that starts with the text; "0" heads column 1.
        QTest::newRow("typed 0") << first << int(Qt::Key_0) << none << first;
        // From (3, 2), Home moves to column 1 of the same row, and Page Up to row 1 of the same
        // column.
        QTest::newRow("Home from the last cell")
            << last << int(Qt::Key_Home) << none << QPoint(1, 2);
        QTest::newRow("Page Up from the last cell")
            << last << int(Qt::Key_PageUp) << none << QPoint(3, 1);
        QTest::newRow("Ctrl+Home from the last cell") << last << int(Qt::Key_Home) << ctrl << first;
    }

    void keysStayOnDataCells()
    {
        QFETCH(QPoint, start);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QPoint, lands);
        // setCurrentCell takes the row first, hence y before x.
        grid->setCurrentCell(start.y(), start.x());
        grid->setFocus();
        const QStringList texts = cells();
        QTest::keyClick(grid, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(QPoint(grid->currentColumn(), grid->currentRow()), lands);
        QCOMPARE(QApplication::focusWidget(), grid);
        QCOMPARE(cells(), texts);
    }
};

// Adds the class to the list that TestMain runs.
QF_REGISTER_TEST(FlexGridTest)
#include "FlexGridTest.moc"
