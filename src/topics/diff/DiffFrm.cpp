#include "DiffFrm.h"

#include "platform/FlexGrid.h"
#include "shared/EqTextControl.h"
#include "shared/FormGeometry.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using FormGeometry::Px;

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

DiffFrm::DiffFrm(QWidget *parent) : TopicFrm(design(), parent)
{
    Label1 = MakeCellEditorCaption();
}

void DiffFrm::ResetToDesign()
{
    TopicFrm::ResetToDesign();
    Label1->setGeometry(Px(360), Px(5640), Px(1575), Px(255));
    Label1->show();
    // The data table never reaches the solution: its editor stays disabled.
    DisableCellEditor();
}

void DiffFrm::Form_Load()
{
    HideRevealedFrameControls(Label1);
    TopicFrm::Form_Load();
    SetUpGrid({QStringLiteral("  #"), QStringLiteral("  A"), QStringLiteral("  B")});
}

void DiffFrm::ShowRevealGroup(int step, bool visible)
{
    switch (step) {
    case 8:
        Label1->setVisible(visible);
        break;
    case 9:
        Text3->setVisible(visible);
        break;
    case 10:
        EqText->setVisible(visible);
        RevealStep = 11;
        break;
    case 12:
        MSFlexGrid1->setVisible(visible);
        RevealStep = 13;
        break;
    case 14:
        Command3->setVisible(visible);
        break;
    case 15:
        Command4->setVisible(visible);
        break;
    default:
        break;
    }
}
