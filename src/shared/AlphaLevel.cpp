/*
 * Supplies the fixed list of significance levels, fills a combo box with them, and checks the T
 * table before a level is used.
 */
#include "shared/AlphaLevel.h"

#include "platform/Convert.h"
#include "platform/MessageBox.h"
#include "shared/General.h"

#include <QComboBox>

namespace AlphaLevel {

const QStringList &Levels()
{
    static const QStringList levels{QStringLiteral("0.1"), QStringLiteral("0.05"),
                                    QStringLiteral("0.025"), QStringLiteral("0.010"),
                                    QStringLiteral("0.005")};
    return levels;
}

void FillAlphaCombo(QComboBox &combo)
{
    combo.setObjectName(QStringLiteral("AlphaCombo"));
    combo.setEditable(false);
    combo.clear();
    combo.addItems(Levels());
    // No level is selected at first, so the user has to pick one.
    combo.setCurrentIndex(-1);
}

float Halved(float alpha)
{
    return alpha / 2.0f;
}

bool CheckTableRow(int df, float lookupLevel, float chosenLevel)
{
    // A zero from the lookup is taken as no table entry. The message names the level the user
    // chose, which can differ from the one looked up.
    if (General::LookupT(df, lookupLevel) != 0.0f)
        return true;
    MessageBox::Show(QStringLiteral("No critical value in the T-Table for ") + Convert::Str(df) +
                     QStringLiteral(" degrees of freedom and alpha ") + Convert::Str(chosenLevel) +
                     QStringLiteral("! Please change the data and try again."));
    return false;
}

} // namespace AlphaLevel
