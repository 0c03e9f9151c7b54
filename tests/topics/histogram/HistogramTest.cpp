/*
 * Checks the Histogram class built from the text typed into the histogram window: which texts it
 * takes and how it orders them, which it refuses and with what message box, the 3000-value limit,
 * the class count, and the rounded rows of its interval and density tables. Each case opens a new
 * window through the fixture, puts the text into Text1 and builds a Histogram from the form. The
 * constructor already reads the text, so Error and the fixture's recorded boxes can be checked as
 * soon as make returns. Table rows are fetched by class number from 1 to GetClassNum, and cleanup
 * closes the window after every test function.
 */
#include "HistogramFixture.h"
#include "TestRegistry.h"

#include "platform/RuntimeError.h"
#include "topics/histogram/Histogram.h"

#include <QTest>
#include <memory>

namespace {

// Ten values: the smallest is 1 and the largest 12.25. The accepted and tables rows trace their
// sorted order, class bounds and percentages.
const QString Sample = QStringLiteral("1,5,3,3.6,3.65,7,8.9,3,1,12.25");
// Expected box texts. Each refused case must raise exactly one box carrying one of them.
const QString Incorrect = QStringLiteral("Incorrect value entered!");
const QString NotEnough =
    QStringLiteral("Not enough data! Please give at least two values and try again.");
const QString TooMany = QStringLiteral("Data given exceeded maximum size of 3000 numbers!");
// Title of the boxes for too few or too many values. Incorrect instead comes with DefaultTitle.
const QString InvalidData = QStringLiteral("Invalid Data");
// A message box with no title of its own carries the program's name.
const QString DefaultTitle = QStringLiteral("Quillfen");

// count values 1, 2, 3, ... each followed by a comma.
QString commaList(int count)
{
    QString s;
    // commaList(3) gives "1,2,3,", so every value, the last one too, is closed by a comma.
    for (int i = 1; i <= count; ++i)
        s += QString::number(i) + QLatin1Char(',');
    return s;
}

} // namespace

class HistogramTest : public QObject
{
    Q_OBJECT

    HistogramFixture fixture;

    // Opens the window unrevealed, fills Text1 and builds the Histogram from the form, whose
    // constructor settles Error and any message box.
    std::unique_ptr<Histogram> make(const QString &data)
    {
        HistogramFrm &f = fixture.open(false);
        f.Text1->setPlainText(data);
        return std::make_unique<Histogram>(f);
    }

    // Interval rows are numbered from 1. Each row is the bounds, the count and the percentage,
    // separated by tabs.
    static QStringList intervals(Histogram &h)
    {
        QStringList rows;
        for (int i = 1; i <= h.GetClassNum(); ++i)
            rows << h.GetInterval(i);
        return rows;
    }

    // Calling GetDensity also stores that row's class width and bar height, which
    // densityRowsStoreTheBars relies on.
    static QStringList densities(Histogram &h)
    {
        QStringList rows;
        for (int i = 1; i <= h.GetClassNum(); ++i)
            rows << h.GetDensity(i);
        return rows;
    }

private slots:
    // Runs after every test function, so each case starts from a newly opened window.
    void cleanup() { fixture.close(); }

    void accepted_data()
    {
        QTest::addColumn<QString>("data");
        QTest::addColumn<QList<double>>("sorted");

        // Copies are kept, and the values come back in ascending order.
        QTest::newRow("sample") << Sample << QList<double>{1, 1, 3, 3, 3.6, 3.65, 5, 7, 8.9, 12.25};
        // A trailing comma or line break closes the last value without adding an empty one. Blanks
        // and tabs around a value are dropped.
        QTest::newRow("trailing comma") << "1,2," << QList<double>{1, 2};
        QTest::newRow("line breaks") << "3\n1\n2" << QList<double>{1, 2, 3};
        QTest::newRow("trailing line break") << "3\n1\n" << QList<double>{1, 3};
        QTest::newRow("carriage return and line feed") << "2\r\n1" << QList<double>{1, 2};
        QTest::newRow("blanks and tabs around") << " 4 ,\t3\t" << QList<double>{3, 4};
        QTest::newRow("blank after each comma") << "1, 2, 3" << QList<double>{1, 2, 3};
        QTest::newRow("blanks on both sides") << " 4 ,5" << QList<double>{4, 5};
        QTest::newRow("tab after a comma") << "1,\t2" << QList<double>{1, 2};
        QTest::newRow("blanks before line breaks") << "2  \n1\t\r\n 3" << QList<double>{1, 2, 3};
        // A number may start with its point, as in .75, and negatives sort below zero.
        QTest::newRow("negative and fractions")
            << "0.5,-3,-1.25,.75" << QList<double>{-3, -1.25, 0.5, 0.75};
        QTest::newRow("copies keep their places") << "2,1,2,1" << QList<double>{1, 1, 2, 2};
    }

    void accepted()
    {
        QFETCH(QString, data);
        QFETCH(QList<double>, sorted);
        auto h = make(data);
        QVERIFY(!h->Error);
        QVERIFY2(fixture.messages.isEmpty(), qPrintable(fixture.texts().join('|')));
        QCOMPARE(int(h->GetN()), sorted.size());
        QList<double> values;
        // Reads Value(0) to Value(LastValueIndex), so LastValueIndex must be one less than GetN
        // for every accepted row.
        for (int i = 0; i <= h->LastValueIndex(); ++i)
            values << h->Value(i);
        QCOMPARE(values, sorted);
    }

    void refused_data()
    {
        QTest::addColumn<QString>("data");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("title");

        // Only commas and line breaks separate values. An empty value at the start or between two
        // separators is refused, and so is a blank or tab inside a value.
        QTest::newRow("leading comma") << ",1,2" << Incorrect << DefaultTitle;
        QTest::newRow("two commas in a row") << "1,,2" << Incorrect << DefaultTitle;
        QTest::newRow("empty line") << "1\n\n2" << Incorrect << DefaultTitle;
        // A blank or tab between two characters of one number.
        QTest::newRow("blanks between numbers") << "12 15 17" << Incorrect << DefaultTitle;
        QTest::newRow("two numbers glued by a blank")
            << "55 67, 72 48" << Incorrect << DefaultTitle;
        QTest::newRow("spreadsheet row") << "12\t15\t17" << Incorrect << DefaultTitle;
        QTest::newRow("blank inside a number") << "1 000,2" << Incorrect << DefaultTitle;
        QTest::newRow("blank after a sign") << "- 5,2" << Incorrect << DefaultTitle;
        QTest::newRow("blank before the point") << "1,3 .5" << Incorrect << DefaultTitle;
        QTest::newRow("blank inside the last value") << "1,2 3" << Incorrect << DefaultTitle;
        QTest::newRow("letter inside a number") << "3a5,1" << Incorrect << DefaultTitle;
        QTest::newRow("letter after a number") << "4o,5" << Incorrect << DefaultTitle;
        // Only plain decimal notation is taken: no exponent, no plus sign, at most one point, and
        // a minus only in front.
        QTest::newRow("exponent") << "1e5,2" << Incorrect << DefaultTitle;
        QTest::newRow("semicolon") << "1;2" << Incorrect << DefaultTitle;
        QTest::newRow("plus sign") << "+1,2" << Incorrect << DefaultTitle;
        QTest::newRow("words only") << "none" << Incorrect << DefaultTitle;
        QTest::newRow("sign inside") << "1-2,3" << Incorrect << DefaultTitle;
        QTest::newRow("lone point") << ".,3" << Incorrect << DefaultTitle;
        QTest::newRow("two points") << "1.2.3,4" << Incorrect << DefaultTitle;
        // The value at the end of the text, with no separator after it.
        QTest::newRow("sign alone") << "-" << Incorrect << DefaultTitle;
        QTest::newRow("point alone") << "." << Incorrect << DefaultTitle;
        QTest::newRow("sign as the last value") << "1,2,-" << Incorrect << DefaultTitle;
        // A 1 followed by 400 zeros lies past the largest double, so it is refused like a typo.
        QTest::newRow("beyond a double")
            << QStringLiteral("1") + QString(400, '0') + ",1" << Incorrect << DefaultTitle;
        // A trailing comma adds no second value. Empty or blank text gives the same Not enough
        // box, titled Invalid Data.
        QTest::newRow("one value") << "5" << NotEnough << InvalidData;
        QTest::newRow("one value and a comma") << "5," << NotEnough << InvalidData;
        QTest::newRow("empty") << "" << NotEnough << InvalidData;
        QTest::newRow("blanks only") << "  \t " << NotEnough << InvalidData;
        QTest::newRow("3001 values ended by a comma") << commaList(3001) << TooMany << InvalidData;
        // The rest of the text is not read once the limit is passed.
        QTest::newRow("limit before a typo") << commaList(3001) + "x" << TooMany << InvalidData;
    }

    void refused()
    {
        QFETCH(QString, data);
        QFETCH(QString, message);
        QFETCH(QString, title);
        auto h = make(data);
        QVERIFY(h->Error);
        // Exactly one box, so a text is never reported twice, for example as both incorrect and
        // too short.
        QCOMPARE(fixture.messages.size(), 1);
        QCOMPARE(fixture.messages[0].text, message);
        QCOMPARE(fixture.messages[0].title, title);
    }

    void sizeLimits_data()
    {
        QTest::addColumn<QString>("data");
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("k");

        // The limit trips only when a comma closes a value beyond the 3000th. Thus 3000 closed
        // values pass, and a 3001st value ending the text is still taken, giving n = 3001. Both
        // cases get 55 classes.
        QTest::newRow("3000 values each ended by a comma") << commaList(3000) << 3000 << 55;
        QTest::newRow("3001st value with no comma after it") << commaList(3000) + "7" << 3001 << 55;
    }

    void sizeLimits()
    {
        QFETCH(QString, data);
        QFETCH(int, n);
        QFETCH(int, k);
        auto h = make(data);
        QVERIFY(!h->Error);
        QVERIFY(fixture.messages.isEmpty());
        QCOMPARE(int(h->GetN()), n);
        QCOMPARE(int(h->GetClassNum()), k);
    }

    void classCount_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("k");
        // The expected counts follow the ceiling of the square root of n: 9 gives 3 and 10 gives
        // 4; 100 gives 10 and 101 gives 11; 3000 gives 55.
        for (auto [n, k] : {std::pair{2, 2},
                            {3, 2},
                            {4, 2},
                            {5, 3},
                            {9, 3},
                            {10, 4},
                            {16, 4},
                            {17, 5},
                            {100, 10},
                            {101, 11}})
            QTest::addRow("n = %d", n) << n << k;
    }

    void classCount()
    {
        QFETCH(int, n);
        QFETCH(int, k);
        auto h = make(commaList(n));
        QCOMPARE(int(h->GetClassNum()), k);
    }

    void tables_data()
    {
        QTest::addColumn<QString>("data");
        QTest::addColumn<int>("decimals");
        // A density row is the shown width, the percentage and the height, where the height is the
        // percentage divided by the shown width.
        QTest::addColumn<QStringList>("intervals");
        // In "largest value twice" the width is (3 - 1) / 2 = 1, so [2, 3] holds 2, 3 and 3, which
        // is 75%, at height 75. With 0 decimals the Sample bounds round to 4, 7, 9 and 12 and the
        // base to 3, giving heights 60 / 3 = 20, 10 / 3 = 3 and 20 / 3 = 7.
        QTest::addColumn<QStringList>("densities");

        // The range 1 to 12.25 in 4 classes gives width 2.8125, so the inner bounds 3.8125, 6.625
        // and 9.4375 show as 3.812, 6.625 and 9.438. Six of the ten values fall in the first
        // class, which is 60%, at height 60 / 2.812 = 21.337. Only the last class is closed on the
        // right.
        QTest::newRow("sample") << Sample << 3
                                << QStringList{"[1, 3.812)\t6\t60%", "[3.812, 6.625)\t1\t10%",
                                               "[6.625, 9.438)\t2\t20%", "[9.438, 12.25]\t1\t10%"}
                                << QStringList{"2.812\t60%\t21.337", "2.812\t10%\t3.556",
                                               "2.812\t20%\t7.112", "2.812\t10%\t3.556"};
        // The largest value and its copy both belong to the last class.
        QTest::newRow("largest value twice")
            << "1,2,3,3" << 3 << QStringList{"[1, 2)\t1\t25%", "[2, 3]\t3\t75%"}
            << QStringList{"1\t25%\t25", "1\t75%\t75"};
        // With no spread the density width is the smallest class width, and
        // every value falls into the first class of the density table.
        QTest::newRow("all values equal")
            << "5,5,5,5" << 3 << QStringList{"[5, 5)\t0\t0%", "[5, 5]\t4\t100%"}
            << QStringList{"1E-05\t100%\t1E+07", "1E-05\t0%\t0"};
        // A coarsely rounded base changes the heights, not the percentages.
        QTest::newRow("sample with 0 decimals")
            << Sample << 0
            << QStringList{"[1, 4)\t6\t60%", "[4, 7)\t1\t10%", "[7, 9)\t2\t20%", "[9, 12]\t1\t10%"}
            << QStringList{"3\t60%\t20", "3\t10%\t3", "3\t20%\t7", "3\t10%\t3"};
    }

    void tables()
    {
        QFETCH(QString, data);
        QFETCH(int, decimals);
        QFETCH(QStringList, intervals);
        QFETCH(QStringList, densities);
        auto h = make(data);
        // DecimalPlaces is set after the Histogram is built and still shapes the rows, so the
        // getters read it at each call.
        General::DecimalPlaces = static_cast<int16_t>(decimals);
        QVERIFY(!h->Error);
        QCOMPARE(HistogramTest::intervals(*h), intervals);
        QCOMPARE(HistogramTest::densities(*h), densities);
    }

    void densityRowsStoreTheBars()
    {
        auto h = make(Sample);
        // Before any density row is read, slot 0 of the width and height stores holds 0.
        // Afterwards the widths keep the unrounded 2.8125, while the heights divide by the shown
        // 2.812.
        QCOMPARE(h->ClassWidth(0), 0.0f);
        QCOMPARE(h->BarHeight(0), 0.0f);
        densities(*h);
        for (int i = 1; i <= 4; ++i)
            QCOMPARE(h->ClassWidth(i), 2.8125f);
        // The unrounded percentage over the base as shown.
        QCOMPARE(h->BarHeight(1), 60.0f / 2.812f);
        QCOMPARE(h->BarHeight(3), 20.0f / 2.812f);
        // Row 5 is never written.
        QCOMPARE(h->ClassWidth(5), 0.0f);
    }

    void valuesBeyondTheSingleRangeFailTheGetters()
    {
        // The second value is 1 followed by 40 zeros, 1e40. It fits a double, so reading succeeds,
        // but it is beyond the float range of about 3.4e38, and GetInterval(1) must raise
        // RuntimeError with Overflow.
        auto h = make(QStringLiteral("1,1") + QString(40, '0'));
        QVERIFY(!h->Error);
        QCOMPARE(int(h->GetN()), 2);
        // Stays false if nothing is thrown or another error number comes, so either case fails.
        bool failed = false;
        try {
            h->GetInterval(1);
        } catch (const RuntimeError &e) {
            failed = e.number() == RuntimeError::Overflow;
        }
        QVERIFY(failed);
    }
};

QF_REGISTER_TEST(HistogramTest)
#include "HistogramTest.moc"
