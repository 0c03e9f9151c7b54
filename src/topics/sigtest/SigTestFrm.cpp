#include "SigTestFrm.h"

namespace {
TopicFrm::Design design()
{
    TopicFrm::Design d;
    d.name = QStringLiteral("SigTestFrm");
    d.title = QStringLiteral("SIGNIFICANCE TEST");
    d.hasGrid = true;
    d.reveal = TopicFrm::Reveal::Forward;
    d.revealInterval = 100;
    d.revealEnd = 19;
    d.revealOnLoad = true;
    return d;
}
} // namespace

SigTestFrm::SigTestFrm(QWidget *parent) : TopicFrm(design(), parent) {}
