#pragma once

#include <QString>
#include <cstdint>
#include <optional>

class DistributionFrm;

// One discrete-distribution exercise, read from the distributions window when
// SOLVE is pressed: the given data, and every value the worked solution shows
// for the binomial and the Poisson case.
//
// Values are single precision, as the solution shows them; expressions are
// evaluated in double precision and stored back as single. Every probability
// and the binomial coefficient pass through RoundNum before they are used
// further, so the cumulative sums add the rounded terms the student sees.
// A value that cannot be computed (a factorial of 171 or more, a power or a
// coefficient beyond the single range) throws RuntimeError(Overflow).
class Distribution
{
public:
    // Reads and validates the window's inputs; a refusal has been shown to the
    // user when Error is True.
    explicit Distribution(DistributionFrm &form);

    bool Error = false;

    float GetN() const;
    float GetP() const;
    float GetRate() const;
    // 0 when no y value was asked for.
    float GetY() const;
    float GetQ() const;
    float GetN_Y() const;
    // x! over the whole numbers up to x; 1 when x < 1.
    double fact(double x) const;

    float BGetMean() const;
    float BGetVar() const;
    float BGetSD() const;
    float GetChoose() const;
    float BP() const;
    float BP_b(double y);

    bool DecideLow_Less() const;
    QString GetPListStr_Less();
    QString GetPListVal_Less();
    float BP_Less();
    bool DecideHigh_More() const;
    QString GetPListStr_More();
    QString GetPListVal_More();
    float BP_More();

    float PGetSD() const;
    float PP() const;
    float PP_b(double y);
    QString PGetPListStr_Less();
    QString PGetPListVal_Less();
    float PP_Less();
    QString PGetPListStr_More();
    QString PGetPListVal_More();
    float PP_More();

private:
    // The terms of a cumulative probability: i runs from first upward in
    // steps of 1 while i <= last. A complement starts its text with "1 - ".
    struct Terms
    {
        double first;
        double last;
        bool complement;
    };
    enum class Kind { Binomial, Poisson };

    Terms lessTerms() const;
    Terms moreTerms() const;
    QString listStr(const Terms &t) const;
    QString listVal(const Terms &t, Kind kind);
    float sum(const Terms &t, Kind kind);
    float term(double i, Kind kind);

    double heldY() const { return Y.value_or(0.0); }
    bool wholeY() const;
    // The whole values next to the shown y, where the cumulative terms stop.
    double ceilY() const;
    double floorY() const;

    int16_t n = 0;
    float p = 0;
    float rate = 0;
    std::optional<double> Y;
};
