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

} // namespace Fonts
