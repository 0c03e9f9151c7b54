#include "ContinuousFrm.h"

#include "shared/EqTextControl.h"
#include "shared/FormGeometry.h"

#include <QLabel>

using FormGeometry::Px;

namespace {
TopicFrm::Design design()
{
    TopicFrm::Design d;
    d.name = QStringLiteral("ContinuousFrm");
    d.title = QStringLiteral("CONTINUOUS");
    d.hasGrid = false;
    d.reveal = TopicFrm::Reveal::Reversible;
    d.revealInterval = 10;
    d.revealEnd = 10;
    d.revealOnLoad = false;
    return d;
}
} // namespace

ContinuousFrm::ContinuousFrm(QWidget *parent) : TopicFrm(design(), parent) {}

void ContinuousFrm::ResetToDesign()
{
    TopicFrm::ResetToDesign();
    Label2->setGeometry(Px(840), Px(480), Px(2400), Px(390));
    EqText->setGeometry(Px(5160), Px(2880), Px(3975), Px(3135));
}
