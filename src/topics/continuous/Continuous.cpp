#include "Continuous.h"

#include "ContinuousFrm.h"
#include "platform/CheckBox.h"
#include "platform/Convert.h"
#include "platform/Events.h"
#include "platform/MessageBox.h"
#include "platform/OptionButton.h"
#include "platform/PictureBox.h"
#include "platform/RuntimeError.h"
#include "shared/FormGeometry.h"
#include "shared/General.h"

#include <QLabel>
#include <QLineEdit>
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>
#include <vector>

namespace {

constexpr double Pi = 3.14159265358979323846;

// The curve stands five times the height of the standard normal density, one
// unit of the axis being one standard deviation.
double curveHeight(double x)
{
    return 5.0 / std::sqrt(2.0 * Pi) * std::exp(-0.5 * x * x);
}

// The standard normal distribution function, to full double precision.
double Phi(double z)
{
    return 0.5 * std::erfc(-z / std::sqrt(2.0));
}

// P(lower < Z < upper); 0 for an empty interval. Above the mean the upper
// tails are subtracted instead, so that far-right intervals keep their digits.
double normalBetween(double lower, double upper)
{
    if (lower > upper)
        return 0.0;
    if (lower > 0)
        return Phi(-lower) - Phi(-upper);
    return Phi(upper) - Phi(lower);
}

QString rounded(double value)
{
    return Convert::Str(General::RoundNum(value));
}

// A value that is exactly zero is shown as 0, never as -0.
double positiveZero(double value)
{
    return value == 0.0 ? 0.0 : value;
}

} // namespace

Continuous::Continuous(ContinuousFrm &form) : m_form(form), m_request(form.LiveRequest())
{
    Error = false;
    const auto refuse = [this](const QString &message) {
        MessageBox::Show(message);
        Error = true;
    };

    // Names the field being read, for the conversion message.
    QString label;
    try {
        IsNormal = form.Option2(1)->Value();
        if (form.Option2(0)->Value()) {
            label = QStringLiteral("Rate");
            EventRate = Convert::CSng(form.Text1(2)->text());
            if (EventRate < 0) {
                refuse(QStringLiteral("'Rate' cannot be negative"));
                return;
            }
        } else {
            label = QStringLiteral("Mean");
            MeanValue = Convert::CSng(form.Text1(0)->text());
            label = QStringLiteral("Standard Deviation");
            SDValue = Convert::CSng(form.Text1(1)->text());
            m_givenSD = SDValue;
            if (SDValue < 0) {
                refuse(QStringLiteral("'Standard Deviation' cannot be negative"));
                return;
            }
            if (form.Check2->Value() == 0) {
                label = QStringLiteral("Sample Number");
                const int16_t n = Convert::CInt(form.Text1(5)->text());
                if (n < 1) {
                    refuse(QStringLiteral("'Sample Number' cannot be less than one"));
                    return;
                }
                SDValue = Convert::CSng(static_cast<double>(SDValue) / std::sqrt(double(n)));
            }
        }

        label = QStringLiteral("Y");
        HasUpper = form.Option1(1)->Value() == 1;
        UpperY = HasUpper ? Convert::CSng(form.Text1(3)->text()) : 0.0f;
        HasLower = form.Option1(2)->Value() == 1;
        LowerY = HasLower ? Convert::CSng(form.Text1(4)->text()) : 0.0f;
        IsBetween = HasUpper && HasLower;

        if (!HasUpper && !HasLower) {
            const bool noQuestion = form.Option2(1)->Value() ||
                                    (form.Option2(0)->Value() && form.Check1(5)->Value() != 1);
            if (noQuestion) {
                refuse(QStringLiteral("No question is requested! Please select the desired "
                                      "question and try again."));
                return;
            }
        }

        DrawNormal();
    } catch (const RuntimeError &e) {
        // A request abandoned while its curve was drawn ends; nothing was
        // wrong with its inputs.
        if (e.number() == RuntimeError::Stopped)
            throw;
        refuse(QStringLiteral("Incorrect value entered in the '") + label +
               QStringLiteral("' field!"));
    }
}

QString Continuous::GetRate() const
{
    return Convert::Str(EventRate);
}

QString Continuous::GetY1() const
{
    return Convert::Str(LowerY);
}

QString Continuous::GetY2() const
{
    return Convert::Str(UpperY);
}

QString Continuous::GetProb() const
{
    const bool upper = m_form.Option1(1)->Value() == 1;
    const bool lower = m_form.Option1(2)->Value() == 1;
    if (upper && lower)
        return QStringLiteral("P(") + GetY1() + QStringLiteral(" < Y < ") + GetY2() +
               QStringLiteral(")");
    if (upper)
        return QStringLiteral("P(Y < ") + GetY2() + QStringLiteral(")");
    if (lower)
        return QStringLiteral("P(Y > ") + GetY1() + QStringLiteral(")");
    return QString();
}

// Y is never negative: below 0 a bound counts as 0 in the formulas.
double Continuous::exponentOf(float y) const
{
    const double time = y < 0 ? 0.0 : static_cast<double>(y);
    return positiveZero(-static_cast<double>(EventRate) * time);
}

QString Continuous::GetRY()
{
    if (IsBetween)
        HasUpper = !HasUpper;
    float y = 0;
    if (HasUpper)
        y = UpperY;
    else if (HasLower)
        y = LowerY;
    else
        return QString();
    return rounded(Convert::CSng(exponentOf(y)));
}

QString Continuous::GetERY() const
{
    float y = 0;
    if (HasUpper)
        y = UpperY;
    else if (HasLower)
        y = LowerY;
    else
        return QString();
    return rounded(std::exp(exponentOf(y)));
}

QString Continuous::GetAns()
{
    double result = 0;
    if (IsBetween) {
        // From the rounded exponents the solution has just shown.
        const double a = Convert::CDbl(GetRY());
        const double b = Convert::CDbl(GetRY());
        // y1 above y2 leaves no interval to fall in.
        result = LowerY > UpperY ? 0.0 : std::exp(a) - std::exp(b);
    } else if (HasUpper) {
        result = 1.0 - std::exp(exponentOf(UpperY));
    } else if (HasLower) {
        result = std::exp(exponentOf(LowerY));
    } else {
        return QString();
    }
    return rounded(positiveZero(result));
}

QString Continuous::GetMean() const
{
    if (IsNormal)
        return Convert::Str(MeanValue);
    if (EventRate == 0)
        return QStringLiteral("infinity");
    return rounded(Convert::CSng(1.0 / static_cast<double>(EventRate)));
}

QString Continuous::GetVar() const
{
    if (IsNormal)
        return rounded(static_cast<double>(SDValue) * static_cast<double>(SDValue));
    if (EventRate == 0)
        return QStringLiteral("infinity");
    const double rate = EventRate;
    return rounded(1.0 / (rate * rate));
}

QString Continuous::GetSD() const
{
    if (IsNormal)
        return Convert::Str(SDValue);
    return GetMean();
}

QString Continuous::GetPopulationVar() const
{
    return rounded(static_cast<double>(m_givenSD) * static_cast<double>(m_givenSD));
}

QString Continuous::GetPopulationSD() const
{
    return Convert::Str(m_givenSD);
}

QString Continuous::GetZ()
{
    if (IsBetween)
        HasLower = !HasLower;
    float y = 0;
    if (HasLower)
        y = LowerY;
    else if (HasUpper)
        y = UpperY;
    else
        return QString();
    if (SDValue == 0)
        throw RuntimeError(RuntimeError::DivisionByZero);
    const double z = (static_cast<double>(y) - MeanValue) / static_cast<double>(SDValue);
    return rounded(Convert::CSng(positiveZero(z)));
}

QString Continuous::GetAnsN() const
{
    return rounded(Convert::CSng(1.0 - static_cast<double>(RawP)));
}

namespace {

// The curve box's size in its own units (centimetres).
float scaleWidth(const PictureBox &box)
{
    return static_cast<float>(box.width() * box.Scale());
}

float scaleHeight(const PictureBox &box)
{
    return static_cast<float>(box.height() * box.Scale());
}

// The curve and its axis are drawn this far either side of the mean, in
// standard deviations; the picture shows a little less.
constexpr double CurveEnd = 5.0;

// A bound label: the label, its bound's place on the axis (z) and the bound
// as entered.
struct BoundLabel
{
    QLabel *label;
    double z;
    float value;
};

// Pixels kept between two bound labels.
constexpr int BoundLabelGap = 3;

// The labels stand under the axis, each with its left edge at its bound, and
// are kept whole inside the picture: a label that would run over an edge
// stands against it. Under the axis there is room for one row of text only,
// so two labels that would run into each other stand side by side, either
// side of their bounds, the left one ending at its own. A bound beyond the
// ends of the axis lies off the picture, and so does its label.
void placeBoundLabels(const PictureBox &box, float cx, std::initializer_list<BoundLabel> bounds)
{
    const int pictureWidth = box.width();
    // The labels shown inside the picture, with their bounds' places in pixels.
    std::vector<std::pair<QLabel *, double>> inside;
    for (const BoundLabel &b : bounds) {
        QLabel *label = b.label;
        label->setText(Convert::Str(b.value));
        const int width = label->sizeHint().width();
        const double at = std::floor((cx + b.z) / box.Scale() + 0.5);
        double left = at;
        if (b.z < -CurveEnd) {
            left = std::min(at, -1.0 * width);
        } else if (b.z > CurveEnd) {
            left = std::max(at, 1.0 * pictureWidth);
        } else {
            left = qBound(0.0, at, 1.0 * (pictureWidth - width));
            inside.emplace_back(label, at);
        }
        // A bound far off the curve keeps its label a few widths away rather
        // than at an astronomic pixel.
        left = qBound(-4.0 * pictureWidth, left, 4.0 * pictureWidth);
        label->setGeometry(static_cast<int>(left), label->y(), width, FormGeometry::Px(195));
        label->show();
    }
    if (inside.size() < 2)
        return;

    if (inside[1].second < inside[0].second)
        std::swap(inside[0], inside[1]);
    QLabel *leftLabel = inside[0].first;
    QLabel *rightLabel = inside[1].first;
    const int leftWidth = leftLabel->width();
    const int rightWidth = rightLabel->width();
    if (leftLabel->x() + leftWidth + BoundLabelGap <= rightLabel->x())
        return;
    const double leftBound = inside[0].second;
    const double rightBound = inside[1].second;
    double left = std::min(leftBound, rightBound - BoundLabelGap) - leftWidth;
    double right = rightBound;
    left = qBound(0.0, left, 1.0 * (pictureWidth - leftWidth));
    right = qBound(0.0, right, 1.0 * (pictureWidth - rightWidth));
    // Held back by an edge, one label moves the other away from it.
    if (left + leftWidth + BoundLabelGap > right) {
        if (left <= 0)
            right = left + leftWidth + BoundLabelGap;
        else
            left = right - BoundLabelGap - leftWidth;
    }
    leftLabel->move(static_cast<int>(left), leftLabel->y());
    rightLabel->move(static_cast<int>(right), rightLabel->y());
}

} // namespace

void Continuous::endIfAbandoned() const
{
    if (m_form.RequestAbandoned(m_request))
        throw RuntimeError(RuntimeError::Stopped);
}

void Continuous::DrawNormal()
{
    endIfAbandoned();
    PictureBox &box = *m_form.Picture2;
    box.Cls();
    m_form.Y(0)->hide();
    m_form.Y(1)->hide();
    const float cx = scaleWidth(box) / 2;
    const float cy = scaleHeight(box) - scaleHeight(box) / 6;
    box.Line(cx - 5, cy, cx + 5, cy, box.ForeColor);
    for (int i = 0; i <= 10000; ++i) {
        const double x = -5.0 + i * 0.001;
        box.PSet(cx + x, cy - curveHeight(x), box.ForeColor);
        if (CurvePointCount > 10) {
            Events::DoEvents();
            endIfAbandoned();
            CurvePointCount = 0;
        }
        ++CurvePointCount;
    }
}

QString Continuous::FindP(double x, double xx)
{
    endIfAbandoned();
    PictureBox &box = *m_form.Picture2;
    const float cx = scaleWidth(box) / 2;
    const float cy = scaleHeight(box) - scaleHeight(box) / 6;
    box.Line(cx - 5, cy, cx + 5, cy, box.ForeColor);

    // The area is shaded strip by strip between the limits drawn; the value
    // is the exact probability of the question, tails beyond the picture
    // included.
    double lower = 0;
    double upper = -1;
    double p = 0;
    if (IsBetween) {
        lower = x;
        upper = xx;
        placeBoundLabels(box, cx, {{m_form.Y(0), lower, LowerY}, {m_form.Y(1), upper, UpperY}});
        p = normalBetween(lower, upper);
    } else if (HasUpper) {
        lower = -4;
        upper = x;
        placeBoundLabels(box, cx, {{m_form.Y(0), upper, UpperY}});
        p = Phi(x);
    } else if (HasLower) {
        lower = x;
        upper = 4;
        placeBoundLabels(box, cx, {{m_form.Y(0), lower, LowerY}});
        p = Phi(-x);
    }

    // Far limits are shaded only as far as the curve is drawn: beyond it a
    // strip shows nothing, and a limit of a million standard deviations would
    // otherwise keep the window busy for hours.
    constexpr double Strip = 0.0001;
    const double first = lower < -CurveEnd ? -CurveEnd : lower;
    const double last = upper > CurveEnd ? CurveEnd : upper;
    for (long i = 0;; ++i) {
        const double at = first + i * Strip;
        if (at > last)
            break;
        const double h = curveHeight(at);
        box.Box(cx + at, cy - h, cx + at + Strip, cy, box.ForeColor, false);
        if (StripCount > 10) {
            Events::DoEvents();
            endIfAbandoned();
            StripCount = 0;
        }
        ++StripCount;
    }

    RawP = Convert::CSng(p);
    return rounded(p);
}
