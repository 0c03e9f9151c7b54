#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

class HistogramFrm;

// One data set of the histogram window, read from its data box when SOLVE is
// pressed: the values sorted, the number of classes by the square-root rule,
// one text row per class for the frequency and the density tables, and the
// bar chart drawn from the widths and heights the density rows stored.
//
// The data are kept in double precision; class widths, bounds' offsets and
// percentages are single, as the tables show them. A value that cannot be
// computed (beyond the single range, a division by zero) throws RuntimeError.
class Histogram
{
public:
    static constexpr int MaxValues = 3000;
    static constexpr int MaxClasses = 100;

    // Reads, checks and sorts the window's data; a refusal has been shown to
    // the user when Error is True.
    explicit Histogram(HistogramFrm &form);

    bool Error = false;

    int16_t GetN() const;
    int16_t GetClassNum() const;
    void SortData();
    // The frequency-table row of class i (1 to k).
    QString GetInterval(int i) const;
    // The density-table row of class i; also stores the class's bar.
    QString GetDensity(int i);
    // Draws the chart into the window's chart box; every GetDensity(i) must
    // have run first.
    void Plot();

    // Where the chart puts the bar of each class, in the chart box's twips:
    // bars[i - 1] belongs to class i and stands on the axis at baseline.
    struct ChartBar
    {
        double left;
        double right;
        double height;
    };
    struct ChartLayout
    {
        double baseline = 0;
        double left = 0;
        double xScale = 0;
        double yScale = 0;
        std::vector<ChartBar> bars;
    };
    ChartLayout Layout() const;

    // For tests and the chart: the sorted values and the stored bars.
    double Value(int index) const { return DataValues.at(static_cast<std::size_t>(index)); }
    int16_t LastValueIndex() const { return LastIndex; }
    float ClassWidth(int i) const { return ClassBars.at(static_cast<std::size_t>(i))[0]; }
    float BarHeight(int i) const { return ClassBars.at(static_cast<std::size_t>(i))[1]; }

private:
    void parse(const QString &text);
    // The width the frequency table uses (the computed one) or the density
    // table and chart use (never below MinClassWidth).
    float classWidth(bool atLeastMinimum) const;
    double lowerBound(int i, float w) const;
    int countIn(int i, float w) const;

    HistogramFrm &m_form;
    std::array<double, MaxValues + 1> DataValues{};
    int16_t LastIndex = -1;
    std::array<std::array<float, 2>, MaxClasses + 1> ClassBars{};
};
