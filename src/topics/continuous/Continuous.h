#pragma once

#include <QString>
#include <cstdint>

class ContinuousFrm;

// One continuous-distribution exercise, read from the continuous window when
// SOLVE is pressed: the exponential probabilities, mean, variance and standard
// deviation, the z values of normal bounds, the standard normal curve and the
// shaded area of a normal probability.
//
// Getters return the text of a solution line's value: given values as
// entered, computed ones rounded by RoundNum. With both bounds given, GetRY
// and GetZ walk alternately over the two bounds, so the order of the calls
// decides which bound each call gives. A value that cannot be computed throws
// RuntimeError, which ends the request quietly.
class Continuous
{
public:
    // Reads and validates the window's inputs and, when they are accepted,
    // draws the curve; a refusal has been shown to the user when Error is True.
    explicit Continuous(ContinuousFrm &form);

    bool Error = false;

    QString GetRate() const;
    QString GetY1() const;
    QString GetY2() const;
    // "P(y1 < Y < y2)", "P(Y < y2)" or "P(Y > y1)" from the bound boxes as
    // they are now; empty when neither is ticked.
    QString GetProb() const;
    // The exponent -rate.y; alternates y1, y2 when both bounds are given.
    QString GetRY();
    QString GetERY() const;
    QString GetAns();
    QString GetMean() const;
    QString GetVar() const;
    QString GetSD() const;
    // The normal population's variance and standard deviation as given, also
    // when the exercise is about the mean of a sample.
    QString GetPopulationVar() const;
    QString GetPopulationSD() const;
    // (y - mean) / SD; alternates y2, y1 when both bounds are given.
    QString GetZ();
    // Both drawings yield as they go; one whose request has been abandoned,
    // or whose window is closing, throws RuntimeError (Stopped) at its next
    // yield and draws no more.
    // Clears the curve box and draws the axis and the standard normal curve.
    void DrawNormal();
    // Shades the area of the question between the z limits x and xx (xx only
    // with both bounds) and returns its probability, rounded.
    QString FindP(double x, double xx);
    QString GetAnsN() const;

private:
    double exponentOf(float y) const;

    // Ends a drawing whose request no longer counts: asked before it draws
    // anything (the line typed before it yields too) and after each yield.
    void endIfAbandoned() const;

    ContinuousFrm &m_form;
    // The window's request this instance serves (0 outside a request).
    int m_request = 0;
    float EventRate = 0;
    float MeanValue = 0;
    float SDValue = 0;
    // The standard deviation as typed, before it is divided by root(n).
    float m_givenSD = 0;
    float LowerY = 0;
    float UpperY = 0;
    bool HasLower = false;
    bool HasUpper = false;
    bool IsBetween = false;
    bool IsNormal = false;
    float RawP = 0;
    int16_t CurvePointCount = 0;
    int16_t StripCount = 0;
};
