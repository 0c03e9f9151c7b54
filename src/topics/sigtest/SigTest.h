#pragma once

#include <QString>
#include <cstdint>

class SigTestFrm;

// One one-sample t test, read from the significance-test window when SOLVE
// is pressed: the given figures, the degrees of freedom, the critical value,
// the t value of the sample and the decision.
//
// Figures are kept in single precision as typed; every answer is computed
// afresh from them when asked, in double precision, and returned as the text
// the worked solution shows. A t value that cannot be computed (a standard
// deviation of 0, a value beyond the single range) throws RuntimeError.
class SigTest
{
public:
    // Reads and validates the window's inputs; a refusal has been shown to the
    // user when Error is True.
    explicit SigTest(SigTestFrm &form);

    bool Error = false;

    QString GetN() const;
    // The degrees of freedom, n - 1.
    QString GetN_1() const;
    QString GetMean() const;
    QString getActualMean() const;
    QString getVariance() const;
    QString getAlpha() const;
    QString getU1() const;
    QString getU2() const;
    // The level the t table is read at: the chosen level for a one-sided
    // test, half of it for a two-tailed test, which splits it over both tails.
    QString getTableAlpha() const;
    // The critical value; negative for the lower-tail test.
    QString TableT() const;
    // t = (y - u0) / (s / root(n)), rounded for display.
    QString GetT() const;
    // Compares exactly the two numbers the solution shows.
    bool rejectH0() const;

    // The kind of test the request was validated for.
    bool OneTail() const { return oneTail; }
    bool LowerTail() const { return Less; }
    bool UpperTail() const { return More; }

private:
    float tableAlpha() const;

    int16_t n = 0;
    float Mean = 0;       // u0
    float actualMean = 0; // y
    float variance = 0;   // holds the standard deviation s, not its square
    float alpha = 0;
    bool oneTail = false;
    bool Less = false;
    bool More = false;
    float u1 = 0; // beside "Ha: u >"
    float u2 = 0; // beside "Ha: u <"
};
