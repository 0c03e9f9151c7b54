#include "HistogramFixture.h"
#include "TestRegistry.h"

#include "platform/Convert.h"
#include "platform/PictureBox.h"
#include "topics/histogram/Histogram.h"

#include <QLabel>
#include <QTest>
#include <memory>

namespace {

// The values 0, 1, ..., count - 1.
QString evenData(int count)
{
    QStringList values;
    for (int i = 0; i < count; ++i)
        values << QString::number(i);
    return values.join(QLatin1Char(','));
}

int px(double twips)
{
    return qRound(twips / 15);
}

} // namespace

class HistogramPlotTest : public QObject
{
    Q_OBJECT

    HistogramFixture fixture;

    // The chart of the data, drawn as the worked solution draws it: the
    // density rows first, then the plot.
    std::unique_ptr<Histogram> plot(const QString &data, int decimals = 3)
    {
        HistogramFrm &f = fixture.open();
        General::DecimalPlaces = static_cast<int16_t>(decimals);
        f.Text1->setPlainText(data);
        auto h = std::make_unique<Histogram>(f);
        for (int i = 1; i <= h->GetClassNum(); ++i)
            h->GetDensity(i);
        h->Plot();
        return h;
    }

    static QStringList shown(QLabel *(HistogramFrm::*label)(int) const, int count)
    {
        HistogramFrm &f = Forms::histogram();
        QStringList captions;
        for (int i = 0; i < count; ++i)
            if (!(f.*label)(i)->isHidden())
                captions << (f.*label)(i)->text();
        return captions;
    }

private slots:
    void cleanup() { fixture.close(); }

    void twoClassesFillTheAxis()
    {
        auto h = plot(QStringLiteral("1,2,3,3"));
        const Histogram::ChartLayout layout = h->Layout();
        QCOMPARE(layout.bars.size(), std::size_t(2));
        QCOMPARE(layout.baseline, 2640.0);
        QCOMPARE(layout.bars[0].left, 120.0);
        QCOMPARE(layout.bars[0].right, 1920.0);
        QCOMPARE(layout.bars[1].left, 1920.0);
        QCOMPARE(layout.bars[1].right, 3720.0);
        // The highest bar reaches the window's inner height above the axis.
        QCOMPARE(layout.bars[1].height, double(2640 - HistogramFrm::ScaleHeight));
        QVERIFY(qAbs(layout.bars[0].height - 2226.0 / 3) < 1e-9);
        QCOMPARE(shown(&HistogramFrm::Label1, 12), (QStringList{"1", "2", "3"}));
        QCOMPARE(shown(&HistogramFrm::Label4, 11), (QStringList{"25%", "75%"}));
    }

    void barsGrowOnScreen_data()
    {
        QTest::addColumn<QString>("data");
        QTest::addColumn<int>("minPaints");
        QTest::addColumn<int>("maxPaints");
        // Every pixel row of the two bars: 148 and 49 of them.
        QTest::newRow("two classes") << "1,2,3,3" << 190 << 210;
        // Tall bars in many classes: every few rows, about 1,500 repaints.
        QTest::newRow("55 classes") << evenData(3000) << 1000 << 1600;
    }

    void barsGrowOnScreen()
    {
        QFETCH(QString, data);
        QFETCH(int, minPaints);
        QFETCH(int, maxPaints);
        HistogramFrm &f = fixture.open();
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        struct PaintCounter : QObject
        {
            int paints = 0;
            bool eventFilter(QObject *, QEvent *e) override
            {
                paints += e->type() == QEvent::Paint;
                return false;
            }
        } counter;
        f.Picture2->installEventFilter(&counter);
        f.Text1->setPlainText(data);
        Histogram h(f);
        for (int i = 1; i <= h.GetClassNum(); ++i)
            h.GetDensity(i);
        h.Plot();
        f.Picture2->removeEventFilter(&counter);
        QVERIFY2(counter.paints >= minPaints && counter.paints <= maxPaints,
                 qPrintable(QString::number(counter.paints)));
    }

    void finishedBarsAreWhiteWithAnOutline()
    {
        plot(QStringLiteral("1,2,3,3"));
        const QImage image = Forms::histogram().Picture2->Image();
        // The middle of the second bar, from the top of the box to the axis.
        const int column = px(2820);
        QList<int> blackRows;
        for (int y = 0; y < image.height(); ++y)
            if (image.pixelColor(column, y) == QColor(Qt::black))
                blackRows << y;
            else
                QCOMPARE(image.pixelColor(column, y), QColor(Qt::white));
        QCOMPARE(blackRows.size(), 2);
        QVERIFY(qAbs(blackRows[0] - (2640 - 2226) / 15.0) <= 1);
        QCOMPARE(blackRows[1], px(2640));
    }

    void labelsSitOverTheBarsAndAlongTheAxis()
    {
        auto h = plot(QStringLiteral("1,5,3,3.6,3.65,7,8.9,3,1,12.25"));
        HistogramFrm &f = Forms::histogram();
        const Histogram::ChartLayout layout = h->Layout();
        QCOMPARE(shown(&HistogramFrm::Label1, 12),
                 (QStringList{"1", "3.812", "6.625", "9.438", "12.25"}));
        QCOMPARE(shown(&HistogramFrm::Label4, 11), (QStringList{"60%", "10%", "20%", "10%"}));
        for (int i = 0; i < 4; ++i) {
            const Histogram::ChartBar &bar = layout.bars[static_cast<std::size_t>(i)];
            QLabel *axis = f.Label1(i);
            QCOMPARE(axis->x(), px(bar.left));
            QCOMPARE(axis->y(), px(2640 + 70));
            // Centred over its bar, just above its top and clear of it.
            QLabel *percent = f.Label4(i);
            QVERIFY(qAbs(percent->geometry().center().x() - (bar.left + bar.right) / 30) <= 1);
            QVERIFY(qAbs(percent->y() - (2640 - bar.height - 250) / 15) <= 1);
            QVERIFY(percent->geometry().bottom() < (2640 - bar.height) / 15);
        }
        // The upper end stands at the right edge, its caption inside the box.
        QLabel *end = f.Label1(4);
        QVERIFY(end->geometry().right() < f.Picture2->width());
        QVERIFY(end->x() <= px(3720));
    }

    void percentageCaptions_data()
    {
        QTest::addColumn<QString>("data");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QStringList>("captions");
        // With the base as shown equal to the class width: the table's
        // percentages as whole numbers, half to even.
        QTest::newRow("eighths") << "0,0,0,0,0,0,1,3" << 3 << QStringList{"75%", "12%", "12%"};
        // A base of 3 for a width of 2.8125 scales the percentages down.
        QTest::newRow("coarse base")
            << "1,5,3,3.6,3.65,7,8.9,3,1,12.25" << 0 << QStringList{"56%", "9%", "19%", "9%"};
        QTest::newRow("empty class") << "0,0,0,0,0,3,3,3,3" << 3 << QStringList{"56%", "0%", "44%"};
    }

    void percentageCaptions()
    {
        QFETCH(QString, data);
        QFETCH(int, decimals);
        QFETCH(QStringList, captions);
        plot(data, decimals);
        QCOMPARE(shown(&HistogramFrm::Label4, 11), captions);
    }

    void emptyClassLabelSitsJustAboveTheAxis()
    {
        auto h = plot(QStringLiteral("0,0,0,0,0,3,3,3,3"));
        QCOMPARE(h->Layout().bars[1].height, 0.0);
        QCOMPARE(Forms::histogram().Label4(1)->y(), px(2640 - 250));
    }

    void axisLabelsForManyClasses_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("k");
        QTest::addColumn<QList<int>>("classes"); // k + 1 stands for the upper end
        // Labels (by index) whose captions would run into both rows' last
        // ones: they carry their caption but are not shown.
        QTest::addColumn<QList<int>>("leftOut");
        QTest::newRow("11 classes") << 121 << 11 << QList<int>{1, 3, 5, 7, 9, 11} << QList<int>{};
        QTest::newRow("20 classes")
            << 400 << 20 << QList<int>{1, 3, 5, 7, 9, 11, 13, 15, 17, 19, 21} << QList<int>{};
        // Class 55's lower bound, pushed back from the box's right edge,
        // would touch the caption of class 43.
        QTest::newRow("55 classes")
            << 3000 << 55 << QList<int>{1, 7, 13, 19, 25, 31, 37, 43, 49, 55} << QList<int>{9};
    }

    void axisLabelsForManyClasses()
    {
        QFETCH(int, n);
        QFETCH(int, k);
        QFETCH(QList<int>, classes);
        QFETCH(QList<int>, leftOut);
        auto h = plot(evenData(n));
        QCOMPARE(int(h->GetClassNum()), k);
        HistogramFrm &f = Forms::histogram();
        const Histogram::ChartLayout layout = h->Layout();
        QCOMPARE(shown(&HistogramFrm::Label1, 12).size(), classes.size() - leftOut.size());
        for (int j = 0; j < classes.size(); ++j) {
            const int c = classes[j];
            const double x = c <= k ? layout.bars[static_cast<std::size_t>(c - 1)].left
                                    : layout.bars.back().right;
            QCOMPARE(f.Label1(j)->text(),
                     Convert::Str(General::RoundNum((x - 120) / layout.xScale)));
            QCOMPARE(f.Label1(j)->isHidden(), leftOut.contains(j));
            if (leftOut.contains(j))
                continue;
            // A caption that would run past the box's right edge ends at it.
            QCOMPARE(f.Label1(j)->x(), qMin(px(x), f.Picture2->width() - f.Label1(j)->width()));
        }
        // No percentages over so many bars.
        QVERIFY(shown(&HistogramFrm::Label4, 11).isEmpty());
    }

    void axisCaptionsStayApartAndInsideTheBox_data()
    {
        QTest::addColumn<QString>("data");
        QTest::newRow("sample") << "1,5,3,3.6,3.65,7,8.9,3,1,12.25";
        QTest::newRow("20 classes") << evenData(400);
        QStringList marks;
        for (int i = 0; i < 3000; ++i)
            marks << QString::number(30 + (i * 7919 % 7001) / 100.0);
        QTest::newRow("55 classes of marks") << marks.join(',');
        // Eleven captions in exponent form, each wider than two bars.
        QStringList large;
        for (int i = 0; i < 100; ++i)
            large << QString::number(10000000 + (i * 7919 % 100) * 899999);
        QTest::newRow("tens of millions") << large.join(',');
    }

    void axisCaptionsStayApartAndInsideTheBox()
    {
        QFETCH(QString, data);
        plot(data);
        HistogramFrm &f = Forms::histogram();
        QList<QRect> boxes;
        for (int i = 0; i <= 11; ++i) {
            QLabel *label = f.Label1(i);
            if (label->isHidden())
                continue;
            const QRect r = label->geometry();
            QVERIFY2(f.Picture2->rect().contains(r), qPrintable(label->text()));
            // Below the axis.
            QVERIFY(r.top() > f.Line2Y1() / 15);
            for (const QRect &other : boxes)
                QVERIFY2(!other.intersects(r), qPrintable(label->text()));
            boxes << r;
        }
    }

    void noDecimalsMayAskForMoreLabelsThanThereAre()
    {
        // A step of 1 for 12 classes asks for 13 labels: twelve are drawn.
        auto h = plot(evenData(144), 0);
        QCOMPARE(int(h->GetClassNum()), 12);
        QCOMPARE(shown(&HistogramFrm::Label1, 12).size(), 12);
        QCOMPARE(Forms::histogram().Label1(11)->text(), QStringLiteral("131"));
    }
};

QF_REGISTER_TEST(HistogramPlotTest)
#include "HistogramPlotTest.moc"
