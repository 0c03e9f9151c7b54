#include "Fonts.h"

#include <QFontDatabase>

namespace Fonts {

void Install()
{
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("DejaVu Sans"));
    QFont::insertSubstitution(QStringLiteral("Times New Roman"),
                              QStringLiteral("Liberation Serif"));
    QFont::insertSubstitution(QStringLiteral("Courier"), QStringLiteral("Liberation Mono"));
    // fontconfig answers "Impact" with a dingbat face; name a real one instead.
    QFont::insertSubstitution(QStringLiteral("Impact"), QStringLiteral("DejaVu Sans Condensed"));
}

QFont Design(const QString &family, double points, bool bold)
{
    QFont f;
    if (family == QLatin1String("Impact")) {
        f.setFamily(QStringLiteral("DejaVu Sans"));
        f.setStretch(QFont::Condensed);
        f.setBold(true);
        // Impact is tall and narrow; DejaVu's condensed bold is wider, so a
        // slightly smaller size keeps the designed label widths.
        f.setPointSizeF(points * 0.82);
        return f;
    }
    if (family == QLatin1String("Times New Roman"))
        f.setFamily(QStringLiteral("Liberation Serif"));
    else if (family == QLatin1String("Courier"))
        f.setFamily(QStringLiteral("Liberation Mono"));
    else
        f.setFamily(QStringLiteral("DejaVu Sans"));
    if (family == QLatin1String("MS Sans Serif"))
        points *= 0.9; // DejaVu runs wider than the designed bitmap face
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

QFont SolutionText()
{
    // The solution box is narrow for the tables typed into it: a frequency
    // row ends with a percentage such as "16.667%" at the fourth half-inch tab
    // stop, and that must still fit beside the scroll bar. DejaVu's
    // semi-condensed cut at 7.5 points fits it; the regular cut at 8.1 points
    // does not. Horizontal hinting would round every advance up or down by the
    // desktop's settings; without it the widths, and so the fit, are the same
    // everywhere.
    QFont f;
    f.setFamily(QStringLiteral("DejaVu Sans"));
    f.setStretch(QFont::SemiCondensed);
    f.setPointSizeF(7.5);
    // Stated, so that a bold parent (the box's frame has a bold caption) does
    // not pass its weight on.
    f.setBold(false);
    f.setHintingPreference(QFont::PreferVerticalHinting);
    return f;
}

} // namespace Fonts
