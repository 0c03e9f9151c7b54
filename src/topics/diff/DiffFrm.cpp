#include "DiffFrm.h"

namespace {
TopicFrm::Design design()
{
    TopicFrm::Design d;
    d.name = QStringLiteral("DiffFrm");
    d.title = QStringLiteral("DIFFERENCE");
    d.hasGrid = true;
    d.reveal = TopicFrm::Reveal::Forward;
    d.revealInterval = 100;
    d.revealEnd = 18;
    d.revealOnLoad = true;
    return d;
}
} // namespace

DiffFrm::DiffFrm(QWidget *parent) : TopicFrm(design(), parent) {}
