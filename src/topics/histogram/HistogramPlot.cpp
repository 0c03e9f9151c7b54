// The bar chart of a histogram: one bar per class, side by side, as wide as
// its class and as high as its density, growing from the axis; percentages
// over the bars when there are few classes, class bounds along the axis.
// Every coordinate here is in the chart box's twips.

#include "Histogram.h"
#include "HistogramFrm.h"

#include "platform/Convert.h"
#include "platform/PictureBox.h"
#include "platform/RuntimeError.h"
#include "shared/General.h"

#include <QLabel>
#include <QRegion>
#include <array>
#include <cmath>

namespace {

// Twips to one pixel of the chart box.
constexpr double Twips = HistogramFrm::ChartScale;
// The growth raises a bar by this much at a time.
constexpr double GrowthStep = 0.3;
// Pixels kept clear between two axis captions on one row.
constexpr int AxisLabelGap = 3;
// Repaints of the chart box while the bars of one chart grow, at most.
constexpr double MaxRepaints = 1500;

double checkedFinite(double value)
{
    if (!std::isfinite(value))
        throw RuntimeError(RuntimeError::Overflow);
    return value;
}

// A label sized to its caption; its width in twips.
double setCaption(QLabel *label, const QString &caption)
{
    label->setText(caption);
    label->adjustSize();
    return label->width() * Twips;
}

} // namespace

Histogram::ChartLayout Histogram::Layout() const
{
    const HistogramFrm &f = m_form;
    const int k = GetClassNum();
    ChartLayout layout;
    layout.baseline = f.Line2Y1();
    const float plotHeight =
        static_cast<float>(std::fabs(HistogramFrm::ScaleHeight - layout.baseline));
    layout.left = f.Line2X1();
    const double plotWidth = std::fabs(f.Line2X2() - f.Line2X1());

    double sumWidth = 0;
    float maxHeight = ClassBars[0][1];
    for (int i = 0; i <= k; ++i) {
        sumWidth += ClassBars.at(static_cast<std::size_t>(i))[0];
        if (ClassBars[i][1] > maxHeight)
            maxHeight = ClassBars[i][1];
    }
    if (sumWidth == 0 || maxHeight == 0)
        throw RuntimeError(RuntimeError::DivisionByZero);
    // The bars fill the axis exactly, and the highest is plotHeight high.
    layout.xScale = checkedFinite(plotWidth / sumWidth);
    layout.yScale = checkedFinite(static_cast<double>(plotHeight) / maxHeight);

    double x = layout.left;
    for (int i = 1; i <= k; ++i) {
        const double right = checkedFinite(x + ClassBars[i][0] * layout.xScale);
        // Scaled as height times plotHeight over maxHeight, so that the
        // highest bar is exactly plotHeight high.
        const double height = static_cast<double>(ClassBars[i][1]) * plotHeight / maxHeight;
        layout.bars.push_back({x, right, checkedFinite(height)});
        x = right;
    }
    return layout;
}

void Histogram::Plot()
{
    HistogramFrm &f = m_form;
    PictureBox *box = f.Picture2;
    const int k = GetClassNum();
    const double min = DataValues[0];
    const ChartLayout layout = Layout();
    const double baseline = layout.baseline;
    const double left = layout.left;
    const double xScale = layout.xScale;
    const double yScale = layout.yScale;

    const bool percentLabels = k <= 10;
    const float step = percentLabels ? 1.0f : General::RoundNum(k / 10.0);
    float lastLabelled = -step;
    int labelCount = 0;

    // The next axis label goes at x when enough classes have passed since
    // the last one; labels beyond the last one the chart has are left out.
    // Long captions on close classes would run into each other: such a
    // caption drops to a second row under its neighbours, and one too long
    // for either row is left out rather than printed over them.
    std::array<QLabel *, 2> lastOnRow{nullptr, nullptr};
    const auto axisLabel = [&](double i, double x) {
        if (i - lastLabelled < step)
            return;
        ++labelCount;
        if (QLabel *label = f.Label1(labelCount - 1)) {
            const double width =
                setCaption(label, Convert::Str(General::RoundNum(min + (x - left) / xScale)));
            // The upper end of the last class stands at the box's right edge;
            // its caption is kept inside the box.
            const double room = box->width() * Twips - width;
            const double at = x > room ? std::max(room, 0.0) : x;
            const auto clears = [&](int row) {
                const QLabel *last = lastOnRow[static_cast<std::size_t>(row)];
                return !last || at >= (last->geometry().right() + 1 + AxisLabelGap) * Twips;
            };
            const int row = clears(0) ? 0 : clears(1) ? 1 : -1;
            if (row < 0) {
                label->hide();
            } else {
                HistogramFrm::PlaceLabel(label, at, baseline + 70 + row * label->height() * Twips);
                label->show();
                lastOnRow[static_cast<std::size_t>(row)] = label;
            }
        }
        lastLabelled = static_cast<float>(i);
    };

    // A repaint costs far more than drawing a step, so a chart of many tall
    // bars shows every few pixel rows rather than every one: the growth stays
    // visible and ends within a second or so.
    double rows = 0;
    for (const ChartBar &bar : layout.bars)
        rows += std::ceil(bar.height / Twips);
    const int rowsPerRepaint = std::max(1, static_cast<int>(std::ceil(rows / MaxRepaints)));

    double x = left;
    for (int i = 1; i <= k; ++i) {
        const ChartBar &bar = layout.bars[static_cast<std::size_t>(i - 1)];
        const double right = bar.right;
        const double barHeight = bar.height;
        QLabel *percent = percentLabels ? f.Label4(i - 1) : nullptr;
        // The bar rises in steps of 0.3 and nothing waits or yields to the
        // user meanwhile. A step is shown only when the top has reached
        // another pixel row, and only the strip where the bar and its label
        // moved is repainted.
        const int columnLeft = static_cast<int>(std::floor(x / Twips)) - 1;
        const int columnWidth = static_cast<int>(std::ceil(right / Twips)) - columnLeft + 2;
        int paintedRow = static_cast<int>(std::floor(baseline / Twips)) + 1;
        for (double h = 0; h <= barHeight; h += GrowthStep) {
            const bool lastStep = h + GrowthStep > barHeight;
            const int row = static_cast<int>(std::floor((baseline - h) / Twips));
            if (row > paintedRow - rowsPerRepaint && !lastStep)
                continue;
            box->Box(x, baseline, right, baseline - h, Qt::black, true);
            box->Box(x, baseline, right, baseline - h, box->ForeColor, false);
            QRegion changed(columnLeft, row - 1, columnWidth, paintedRow - row + 3);
            if (percent) {
                changed += percent->geometry();
                const double shown = std::nearbyint(h / yScale * ClassBars[i][0]);
                const double width = setCaption(percent, Convert::Str(static_cast<float>(shown)) +
                                                             QStringLiteral("%"));
                HistogramFrm::PlaceLabel(percent, (x + right) / 2 - width / 2, baseline - h - 250);
                percent->show();
                changed += percent->geometry();
            }
            paintedRow = row;
            box->repaint(changed);
        }
        box->Box(x, baseline, right, baseline - barHeight, Qt::white, true);
        box->Box(x, baseline, right, baseline - barHeight, box->ForeColor, false);
        box->repaint(columnLeft, 0, columnWidth, box->height());

        axisLabel(i, x);
        x = right;
    }
    axisLabel(k + 1, x);
}
