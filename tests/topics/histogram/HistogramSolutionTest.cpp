/*
 * Runs a SOLVE request on the histogram window from start to finish: a test sets the data box's
 * text, calls Command2_Click, and compares the typed solution with expected lines built by head
 * and sampleSolution. It also inspects the chart image and the Label1 and Label4 captions. The
 * yield hook, which runs at each wait inside a request, lets a test press STOP (a second
 * Command2_Click) or BACK (Command1_Click) at a chosen point. verifyIdle then checks that the
 * request has fully ended. Stopped, refused and abandoned requests must leave the box and chart
 * blank, and a reopened window must give exactly the result a clean window gives.
 */
#include "HistogramFixture.h"
#include "SolutionBoxLayout.h"
#include "TestRegistry.h"

#include "platform/PictureBox.h"
#include "shared/EqTextControl.h"
#include "shell/MainMenu.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>

namespace {

// Ten values that make four classes from 1 to 12.25, whose full working is spelled out in
// sampleSolution.
const QString Sample = QStringLiteral("1,5,3,3.6,3.65,7,8.9,3,1,12.25");
// Each table row puts fifteen spaces after its class number.
const QString Blanks15(15, QLatin1Char(' '));

QString typed(HistogramFrm &f)
{
    return f.EqText->TextBox()->toPlainText();
}

// The box holds every typed line followed by its line break.
QString lines(const QStringList &l)
{
    // Every typed line ends with a break, including the last one, so the joined text gains a final
    // newline.
    return l.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

QStringList head(int n, int k)
{
    // Gives the nine lines that come before the first table row, for n entries split into k
    // classes; head(10, 4), for example, ends its formula line with "= root(10) = 4".
    return {"Computing...",
            "",
            "Step 1: Deciding the number of categories:",
            "# of classes = root(n), where n is the number of entries;",
            QString(24, QLatin1Char(' ')) + QStringLiteral("= root(%1) = %2").arg(n).arg(k),
            "",
            "Step2: Determining the indivisuals per classes:",
            "Class\tInterval\tFreq.\t%",
            QString(53, QLatin1Char('-'))};
}

QStringList sampleSolution()
{
    QStringList l = head(10, 4);
    // The class width is (12.25 - 1) / 4 = 2.8125, shown to three decimals. Frequencies 6, 1, 2
    // and 1 of 10 give the percentages. Each density is the percentage over the base as printed,
    // so 60 / 2.812 = 21.337 and 10 / 2.812 = 3.556.
    l << "1" + Blanks15 + "[1, 3.812)\t6\t60%"
      << "2" + Blanks15 + "[3.812, 6.625)\t1\t10%"
      << "3" + Blanks15 + "[6.625, 9.438)\t2\t20%"
      << "4" + Blanks15 + "[9.438, 12.25]\t1\t10%"
      << ""
      << "Step3: Find the density for each class:"
      << "Class     Base       (%)       Height(density)" << QString(57, QLatin1Char('-'))
      << "1" + Blanks15 + "2.812\t60%\t21.337"
      << "2" + Blanks15 + "2.812\t10%\t3.556"
      << "3" + Blanks15 + "2.812\t20%\t7.112"
      << "4" + Blanks15 + "2.812\t10%\t3.556"
      << ""
      << "Step4: Plot the Histogram."
      << ""
      << "DONE.";
    return l;
}

bool anyShown(HistogramFrm &f)
{
    // Returns true if any axis label from 0 to 11 or any percentage label from 0 to 10 is visible.
    for (int i = 0; i <= 11; ++i)
        if (!f.Label1(i)->isHidden() || (i <= 10 && !f.Label4(i)->isHidden()))
            return true;
    return false;
}

bool chartBlank(HistogramFrm &f)
{
    // Returns true only if every pixel of the chart image is white, which means nothing has been
    // drawn.
    const QImage &image = f.Picture2->Image();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) != QColor(Qt::white))
                return false;
    return true;
}

// What the chart's labels show: caption and place of each one shown.
QStringList chartLabels(HistogramFrm &f)
{
    QStringList shown;
    // Records each visible label as its name, caption and position, so that two charts' labels can
    // be compared as lists of strings.
    const auto note = [&shown](const QLabel *label) {
        if (!label->isHidden())
            shown << label->objectName() + QLatin1Char(' ') + label->text() + QLatin1Char(' ') +
                         QString::number(label->x()) + QLatin1Char(',') +
                         QString::number(label->y());
    };
    for (int i = 0; i <= 11; ++i)
        note(f.Label1(i));
    for (int i = 0; i <= 10; ++i)
        note(f.Label4(i));
    return shown;
}

// The typed text ends with this once the line before the chart is complete, just before drawing
// starts.
const QString BeforeTheChart = QStringLiteral("Step4: Plot the Histogram.\n\n");

} // namespace

class HistogramSolutionTest : public QObject
{
    Q_OBJECT

    HistogramFixture fixture;

    // Checks that the request has ended: the button reads SOLVE again with Command1's colour,
    // typing is flagged as stopped, and no request is running.
    static void verifyIdle(HistogramFrm &f)
    {
        QCOMPARE(f.Command2->text(), QStringLiteral("SOLVE"));
        QCOMPARE(TopicFrm::BackColor(f.Command2), TopicFrm::BackColor(f.Command1));
        QVERIFY(Typer::StopTyping);
        QVERIFY(!f.RequestRunning());
    }

private slots:
    void cleanup() { fixture.close(); }

    void sampleSolutionThenTheChart()
    {
        HistogramFrm &f = fixture.open();
        f.Text1->setPlainText(Sample);
        f.Command2_Click();
        // The whole typed text must match, and the request must raise no message box.
        QCOMPARE(typed(f), lines(sampleSolution()));
        QVERIFY(fixture.messages.isEmpty());
        verifyIdle(f);
        QVERIFY(!chartBlank(f));
        QCOMPARE(f.Label4(0)->text(), QStringLiteral("60%"));
        // The fifth axis label is the upper end of the range, 12.25.
        QVERIFY(!f.Label1(4)->isHidden());
    }

    void lineBreaksAndALargeDataSet_data()
    {
        QTest::addColumn<QString>("data");
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("k");
        QTest::addColumn<QString>("firstRow");
        // Line breaks work as separators just as commas do: the same values give the same first
        // row.
        QTest::newRow("one value a line") << "1\n5\n3\n3.6\n3.65\n7\n8.9\n3\n1\n12.25\n"
                                          << 10 << 4 << "1" + Blanks15 + "[1, 3.812)\t6\t60%";
        QString many;
        // Thirty copies of each value from 0 to 99. The 55 classes have a width of 99 / 55 = 1.8,
        // so the first class holds the 60 values 0 and 1, which is 2% of 3000.
        for (int i = 0; i < 3000; ++i)
            many += QString::number(i % 100) + QLatin1Char(',');
        QTest::newRow("3000 values") << many << 3000 << 55 << "1" + Blanks15 + "[0, 1.8)\t60\t2%";
    }

    void lineBreaksAndALargeDataSet()
    {
        QFETCH(QString, data);
        QFETCH(int, n);
        QFETCH(int, k);
        QFETCH(QString, firstRow);
        HistogramFrm &f = fixture.open();
        f.Text1->setPlainText(data);
        f.Command2_Click();
        const QStringList got = typed(f).split(QLatin1Char('\n'));
        QCOMPARE(got.mid(0, 9), head(n, k));
        QCOMPARE(got.at(9), firstRow);
        // k rows in each table, then the chart and DONE.
        QCOMPARE(got.size(), 9 + k + 4 + k + 4 + 1);
        QCOMPARE(got.at(got.size() - 2), QStringLiteral("DONE."));
        verifyIdle(f);
    }

    void tableRowsStayOnOneLine_data()
    {
        QTest::addColumn<QString>("data");
        QTest::addColumn<int>("k");
        QTest::newRow("30 exam marks")
            << "55,67,72,48,91,83,77,64,59,70,88,95,61,73,79,84,66,52,69,75,81,58,62,90,71,"
               "68,76,85,63,74"
            << 6;
        // 100 to 999.7: bounds of three digits and three decimals, and
        // percentages such as 1.833%.
        QString readings;
        // The readings are 100 + 0.3i, which reach 999.7 at i = 2999.
        for (int i = 0; i < 3000; ++i)
            readings += QString::number(100 + 0.3 * i) + QLatin1Char(',');
        QTest::newRow("3000 readings, 55 classes") << readings << 55;
    }

    // Every row of the frequency and the density table fits the box's width
    // beside its scroll bar, and the rows of a table keep their columns in line.
    void tableRowsStayOnOneLine()
    {
        QFETCH(QString, data);
        QFETCH(int, k);
        HistogramFrm &f = fixture.open();
        f.Text1->setPlainText(data);
        f.Command2_Click();
        QTextEdit *box = f.EqText->TextBox();
        // Lays the box out as it appears on screen, so that the scroll bar and line wrapping can
        // be measured.
        SolutionBoxLayout::Show(box);
        QVERIFY(box->verticalScrollBar()->isVisible());

        const QList<QTextBlock> paragraphs = SolutionBoxLayout::Paragraphs(box);
        int tables = 0;
        for (int i = 0; i < paragraphs.size(); ++i) {
            // A dash line begins each table, and the k paragraphs after it are that table's rows.
            if (!paragraphs.at(i).text().startsWith(QStringLiteral("-----")))
                continue;
            ++tables;
            QList<int> columns;
            for (int r = 1; r <= k; ++r) {
                const QTextBlock row = paragraphs.at(i + r);
                const QString text = row.text();
                QVERIFY2(text.startsWith(QString::number(r) + Blanks15), qPrintable(text));
                QVERIFY2(SolutionBoxLayout::DisplayLines(row) == 1, qPrintable(text));
                if (r == 1)
                    columns = SolutionBoxLayout::TabColumns(row);
                QCOMPARE(columns.size(), 2);
                // Every row must sit on one display line and share the first row's two tab
                // positions.
                QVERIFY2(SolutionBoxLayout::TabColumns(row) == columns, qPrintable(text));
            }
        }
        // Two tables are expected: frequencies and densities.
        QCOMPARE(tables, 2);
    }

    void refusedDataLeaveAnEmptyBoxAndChart()
    {
        HistogramFrm &f = fixture.open();
        f.Text1->setPlainText(Sample);
        f.Command2_Click();
        QVERIFY(anyShown(f));
        // A twelfth axis label left from an earlier chart goes too.
        f.Label1(11)->show();
        f.Text1->setPlainText(QStringLiteral("1,2,x"));
        f.Command2_Click();
        // The non-numeric value brings up one message, and it clears the typed text and the chart.
        QCOMPARE(fixture.texts(), QStringList{"Incorrect value entered!"});
        QVERIFY(typed(f).isEmpty());
        QVERIFY(!anyShown(f));
        QVERIFY(chartBlank(f));
        verifyIdle(f);
    }

    void stopBeforeTheChart()
    {
        HistogramFrm &f = fixture.open();
        f.Text1->setPlainText(Sample);
        // STOP once the last empty line has been typed to its end.
        bool stopped = false;
        Events::SetYieldHook([&]() {
            // STOP fires once, when the typing reaches the end of the blank line after Step4.
            if (!stopped && typed(f).endsWith(QStringLiteral("Step4: Plot the Histogram.\n\n"))) {
                stopped = true;
                f.Command2_Click();
            }
        });
        f.Command2_Click();
        QVERIFY(stopped);
        QStringList expected = sampleSolution();
        // Only the DONE. line is missing; the chart is never drawn.
        expected.removeLast();
        QCOMPARE(typed(f), lines(expected));
        QVERIFY(chartBlank(f));
        QVERIFY(!anyShown(f));
        verifyIdle(f);
    }

    void stopWhileTyping()
    {
        HistogramFrm &f = fixture.open();
        f.Text1->setPlainText(Sample);
        int chars = 0;
        Events::SetYieldHook([&]() {
            // STOP comes at the fortieth yield, so no more than forty characters can have been
            // typed.
            if (++chars == 40)
                f.Command2_Click();
        });
        f.Command2_Click();
        // What was typed stays: the first forty characters' worth.
        QVERIFY(typed(f).size() > 30 && typed(f).size() <= 40);
        QVERIFY(lines(sampleSolution()).startsWith(typed(f)));
        QVERIFY(chartBlank(f));
        verifyIdle(f);
    }

    // The chart grows without yielding, so the latest a BACK can come is the
    // yield after the last line before it. A request abandoned there draws
    // nothing on the window opened again, not even when a new request on it
    // runs before the abandoned one has control back (as it can inside the
    // typing's wait).
    void closingJustBeforeTheChartLeavesNothingOnTheReopenedWindow_data()
    {
        QTest::addColumn<bool>("newRequestFirst");
        QTest::newRow("reopened, then a new request") << false;
        QTest::newRow("new request before the old one ends") << true;
    }

    void closingJustBeforeTheChartLeavesNothingOnTheReopenedWindow()
    {
        QFETCH(bool, newRequestFirst);
        // A small data set run first on a clean window gives the text, image and labels that a
        // correct run produces.
        const QString data = QStringLiteral("1,2,3,3");

        // The new request on a clean window. Only the two halves of the last
        // line break yield with the text before the chart: a yield while the
        // chart grows would be a third.
        HistogramFrm &clean = fixture.open();
        clean.Text1->setPlainText(data);
        int yieldsBeforeTheChart = 0;
        Events::SetYieldHook([&]() {
            if (typed(clean).endsWith(BeforeTheChart))
                ++yieldsBeforeTheChart;
        });
        clean.Command2_Click();
        QCOMPARE(yieldsBeforeTheChart, 2);
        // The image is copied so that the expected chart survives the later runs on the window.
        const QImage expectedChart = clean.Picture2->Image().copy();
        const QStringList expectedLabels = chartLabels(clean);
        const QString expectedText = typed(clean);
        QVERIFY(!chartBlank(clean));

        HistogramFrm &f = fixture.open();
        f.Text1->setPlainText(Sample);
        // BACK at the second of those yields, the last one before the chart.
        yieldsBeforeTheChart = 0;
        bool reopened = false;
        Events::SetYieldHook([&]() {
            HistogramFixture::tickAnimations(f);
            // Acts once, at the second yield that has the text before the chart already typed.
            if (reopened || !typed(f).endsWith(BeforeTheChart) || ++yieldsBeforeTheChart < 2)
                return;
            reopened = true;
            // BACK, reopening and the opening animation all run inside the old request's wait,
            // before that request has control back.
            f.Command1_Click();
            QVERIFY(!f.Loaded());
            Forms::mainMenu().hide();
            f.Load();
            HistogramFixture::runOpening(f);
            QVERIFY(chartBlank(f));
            // The new request runs from inside the hook, so it starts and finishes while the old
            // request is still waiting.
            if (newRequestFirst) {
                f.Text1->setPlainText(data);
                f.Command2_Click();
            }
        });
        f.Command2_Click();
        QVERIFY(reopened);
        QCOMPARE(yieldsBeforeTheChart, 2);
        verifyIdle(f);
        // Without a new request inside the hook, the reopened window must be fully blank, and the
        // new request runs only now.
        if (!newRequestFirst) {
            QVERIFY(chartBlank(f));
            QVERIFY(chartLabels(f).isEmpty());
            QVERIFY(typed(f).isEmpty());
            f.Text1->setPlainText(data);
            f.Command2_Click();
        }
        // Either way, the result must equal the clean run, which proves that the abandoned request
        // drew nothing onto the reopened window.
        QCOMPARE(typed(f), expectedText);
        QVERIFY(f.Picture2->Image() == expectedChart);
        QCOMPARE(chartLabels(f), expectedLabels);
        verifyIdle(f);
    }

    void valuesBeyondTheSingleRangeEndTheRequestQuietly()
    {
        HistogramFrm &f = fixture.open();
        // "1,1" followed by forty zeros makes a second value near 1e40, beyond the
        // single-precision range.
        f.Text1->setPlainText(QStringLiteral("1,1") + QString(40, '0'));
        f.Command2_Click();
        QVERIFY(fixture.messages.isEmpty());
        // The request ends after the nine head lines, with no message and no chart.
        QCOMPARE(typed(f), lines(head(2, 2)));
        QVERIFY(chartBlank(f));
        verifyIdle(f);
    }

    void closingWhileTypingEndsTheRequest()
    {
        HistogramFrm &f = fixture.open();
        f.Text1->setPlainText(Sample);
        bool closed = false;
        Events::SetYieldHook([&]() {
            HistogramFixture::tickAnimations(f);
            // BACK comes once thirty characters have been typed.
            if (!closed && typed(f).size() == 30) {
                closed = true;
                f.Command1_Click();
            }
        });
        f.Command2_Click();
        QVERIFY(closed);
        // The window is unloaded, DONE. was never typed, and the chart stays blank.
        QVERIFY(!f.Loaded());
        QVERIFY(chartBlank(f));
        QVERIFY(!typed(f).contains(QStringLiteral("DONE.")));
        verifyIdle(f);
        // Closing shows the main menu, which is hidden here so that later tests start without it.
        Forms::mainMenu().hide();
    }
};

QF_REGISTER_TEST(HistogramSolutionTest)
#include "HistogramSolutionTest.moc"
