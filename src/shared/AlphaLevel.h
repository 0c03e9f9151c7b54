#pragma once

#include <QString>
#include <QStringList>

class QComboBox;

// The significance levels both t-test windows offer, and the critical-value
// look-up they share.
namespace AlphaLevel {

// "0.1", "0.05", "0.025", "0.010", "0.005", in the order the list shows them.
const QStringList &Levels();

// The alpha list as a window loads it: a drop-down of the levels only (no
// typed level), nothing picked, so its text is empty until the user picks.
void FillAlphaCombo(QComboBox &combo);

// Half a level, in single precision as the t table stores its levels.
float Halved(float alpha);

// True when the t table holds a critical value for (df, lookupLevel).
// Otherwise shows "No critical value in the T-Table for <df> degrees of
// freedom and alpha <chosen>! Please change the data and try again." and
// returns false, so no decision is made against a missing value.
bool CheckTableRow(int df, float lookupLevel, float chosenLevel);

} // namespace AlphaLevel
