#include "ContinuousFrm.h"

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
