#include "SigTestFrm.h"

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

SigTestFrm::SigTestFrm(QWidget *parent) : TopicFrm(design(), parent)
{
    Label1 = MakeCellEditorCaption();
}

void SigTestFrm::ResetToDesign()
{
    TopicFrm::ResetToDesign();
    Label2->setGeometry(Px(840), Px(480), Px(3585), Px(390));
    EqText->setGeometry(Px(5160), Px(2880), Px(3975), Px(3135));
    MSFlexGrid1->setGeometry(Px(720), Px(4680), Px(4095), Px(855));
    Label1->setGeometry(Px(720), Px(5640), Px(1575), Px(255));
    Text3->setGeometry(Px(2400), Px(5640), Px(615), Px(285));
    Command3->setGeometry(Px(3240), Px(5640), Px(735), Px(330));
    Command4->setGeometry(Px(4080), Px(5640), Px(735), Px(330));
    Label1->show();
    // The data table is never put to use, so its editor stays disabled.
    DisableCellEditor();
}

void SigTestFrm::Form_Load()
{
    HideRevealedFrameControls(Label1);
    TopicFrm::Form_Load();
    SetUpGrid({QStringLiteral("  Y"), QStringLiteral("  P(Y)")});
}

void SigTestFrm::ShowRevealGroup(int step, bool visible)
{
    switch (step) {
    case 5:
        // Step 6 is shown in the same tick.
        RevealStep = 6;
        break;
    case 8:
        Label1->setVisible(visible);
        break;
    case 9:
        Text3->setVisible(visible);
        break;
    case 11:
        EqText->setVisible(visible);
        break;
    case 13:
        MSFlexGrid1->setVisible(visible);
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
