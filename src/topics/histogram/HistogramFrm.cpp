#include "HistogramFrm.h"

#include "platform/PictureBox.h"
#include "shared/EqTextControl.h"

#include <QLabel>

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

void HistogramFrm::ResetToDesign()
{
    TopicFrm::ResetToDesign();
    // The histogram keeps its solution on the left and its chart on the right.
    Label2->setGeometry(56, 32, 150, 26);
    Picture1->setGeometry(350, 100, 250, 60);
    EqText->setGeometry(40, 176, 273, 209);
}

void HistogramFrm::Form_Load()
{
    EqText->SetAnimW(2.75f);
    EqText->SetAnimFixLeft(true);
    TopicFrm::Form_Load();
}
