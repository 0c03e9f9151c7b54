#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

class QWidget;

// Program-wide settings and the small procedures every window shares.
// Nothing here is saved between runs.
namespace General {

extern int16_t DecimalPlaces; // decimals RoundNum rounds to
extern int16_t TypingDelay;   // milliseconds after each typed character
extern int16_t StepDelay;     // seconds between the steps of a solution
extern float MinClassWidth;
extern QString AppPath;
extern QString TTablePath;
extern QString VersionString;

// Rows of (degrees of freedom, level, critical t), in file order.
extern std::vector<std::array<float, 3>> TTable;
extern int TTableRows;

// Once, from the main menu's load: settings from the settings window's
// sliders, the program's folder, the t table.
void StartUp();

// A when A is greater than B, otherwise B.
template <class T> T MaxValue(T a, T b)
{
    return a > b ? a : b;
}

// Display rounding: half to even at DecimalPlaces decimals, one more decimal
// at a time (up to 22) while the result is 0. Falls back to the value itself
// when rounding fails; throws RuntimeError when even that does not fit a single.
float RoundNum(double value);

// The menu takes the closing window's place, clears its panel and shows.
void ReturnToMenu(QWidget &window);

// Reads TTablePath; any fault shows "Error reading T-Table file!" and leaves
// the table empty.
void ReadTTable();
// The critical t of the first row matching both exactly; 0 when none does.
float LookupT(double df, double alpha);

} // namespace General
