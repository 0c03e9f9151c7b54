#include "HistogramFrm.h"

namespace {
TopicFrm::Design design()
{
    TopicFrm::Design d;
    d.name = QStringLiteral("HistogramFrm");
    d.title = QStringLiteral("HISTOGRAM");
    d.hasGrid = false;
    d.reveal = TopicFrm::Reveal::None;
    d.revealInterval = 10;
    d.revealEnd = 0;
    d.revealOnLoad = false;
    return d;
}
} // namespace

HistogramFrm::HistogramFrm(QWidget *parent) : TopicFrm(design(), parent) {}
