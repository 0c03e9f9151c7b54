#include "DiffFrm.h"

#include "platform/Colors.h"
#include "platform/FlexGrid.h"
#include "platform/Fonts.h"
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
    Label1 = new QLabel(QStringLiteral("Enter cell value here:"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(Fonts::Design(QStringLiteral("MS Sans Serif"), 8.25));
    QPalette pal = Label1->palette();
    pal.setColor(QPalette::WindowText, Colors::LightRed());
    Label1->setPalette(pal);
}

void DiffFrm::ResetToDesign()
{
    TopicFrm::ResetToDesign();
    Label1->setGeometry(Px(360), Px(5640), Px(1575), Px(255));
    Label1->show();
    // The data table never reaches the solution: its editor stays disabled.
    Text3->setEnabled(false);
    QPalette pal = Text3->palette();
    pal.setColor(QPalette::Base, Colors::Grey());
    Text3->setPalette(pal);
}

void DiffFrm::Form_Load()
{
    for (QWidget *w : {static_cast<QWidget *>(Label1), static_cast<QWidget *>(Text3),
                       static_cast<QWidget *>(EqText), static_cast<QWidget *>(MSFlexGrid1),
                       static_cast<QWidget *>(Command3), static_cast<QWidget *>(Command4)})
        w->hide();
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
