#pragma once

#include <QString>
#include <cstdint>
#include <optional>

class DiffFrm;

// One pooled-variance two-sample t test on the difference between the means
// of groups A and B, read from the difference window when SOLVE is pressed.
//
// The getters return the values as the worked solution prints them. GetSp2
// stores Sp and GetT stores t, so GetSp2 comes before GetSp and GetT, and GetT
// before GetTT, which sets reject. The hypotheses are two-sided, so GetTT
// looks up half the chosen level. A value that cannot be computed (both
// variances 0, a count beyond the 16-bit range, a result beyond the single
// range) throws RuntimeError.
class diff
{
public:
    // Reads and validates the window's inputs; a refusal has been shown to the
    // user when Error is True.
    explicit diff(DiffFrm &form);

    bool Error = false;
    // Empty until GetTT has run: True when uA = uB is rejected.
    std::optional<bool> reject;

    QString GetY1() const;
    QString GetY2() const;
    QString GetS1() const;
    QString GetS2() const;
    QString GetN1() const;
    QString GetN2() const;
    QString GetN1_1() const;
    QString GetN2_1() const;
    QString GetSp2();
    QString GetSp() const;
    QString GetT();
    QString GetA() const;
    QString GetN1_N2_2() const;
    QString GetTT();
    // The level the two-sided test looks up: half the chosen one.
    QString GetHalfA() const;

private:
    int16_t degreesOfFreedom() const;

    float y1 = 0;
    float y2 = 0;
    float s1 = 0; // (s1)^2, the variance of group A
    float s2 = 0; // (s2)^2
    int16_t n1 = 0;
    int16_t n2 = 0;
    float Sp = 0;
    float t = 0;
    float a = 0;
};
