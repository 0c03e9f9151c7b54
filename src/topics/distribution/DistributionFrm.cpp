#include "DistributionFrm.h"

namespace {
TopicFrm::Design design()
{
    TopicFrm::Design d;
    d.name = QStringLiteral("DistributionFrm");
    d.title = QStringLiteral("DISTRIBUTIONS");
    d.hasGrid = true;
    d.reveal = TopicFrm::Reveal::Reversible;
    d.revealInterval = 100;
    d.revealEnd = 16;
    d.revealOnLoad = true;
    return d;
}
} // namespace

DistributionFrm::DistributionFrm(QWidget *parent) : TopicFrm(design(), parent) {}
