#pragma once

#include <QFont>
#include <QString>

// The designed font families mapped onto fonts every Debian machine has.
namespace Fonts {

// Registers the substitutions once, at start-up.
void Install();
// A font of a designed family ("MS Sans Serif", "Times New Roman", "Courier",
// "Impact", "Symbol") at the designed point size.
QFont Design(const QString &family, double points, bool bold = false);
// The face of the worked solutions in the solution box.
QFont SolutionText();

} // namespace Fonts
