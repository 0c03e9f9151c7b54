#include "TopicFrm.h"

#include "EqTextControl.h"
#include "platform/FlexGrid.h"
#include "platform/FormTimer.h"
#include "platform/LineControl.h"
#include "platform/PictureBox.h"
#include "platform/ShapeControl.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TopicFrm::TopicFrm(const Design &design, QWidget *parent) : QWidget(parent), m_design(design)
{
    setObjectName(design.name);
    buildFrame();
}

TopicFrm::~TopicFrm() = default;

void TopicFrm::buildFrame()
{
    Label2 = new QLabel(m_design.title, this);
    Command1 = new QPushButton(QStringLiteral("BACK"), this);
    Command2 = new QPushButton(QStringLiteral("SOLVE"), this);
    EqText = new EqTextControl(this);
    Picture1 = new PictureBox(this);
    Timer10 = new FormTimer(this, 10, false, QStringLiteral("Timer10"));
    Timer4 = new FormTimer(this, m_design.revealInterval, false, QStringLiteral("Timer4"));
    for (int i = 0; i < 3; ++i)
        m_shape1.at(i) = new ShapeControl(this, ShapeControl::Rectangle, 0, 0, 1, 1);
    Shape2 = new ShapeControl(this, ShapeControl::Rectangle, 0, 0, 1, 1);
    Line1 = new LineControl(this);
    Line3 = new LineControl(this);
    Line4 = new LineControl(this);
    if (m_design.hasGrid) {
        MSFlexGrid1 = new FlexGrid(this);
        Text3 = new QLineEdit(this);
        Command3 = new QPushButton(QStringLiteral("Add Col"), this);
        Command4 = new QPushButton(QStringLiteral("Del Col"), this);
    }
}

void TopicFrm::Load()
{
    if (m_loaded)
        return;
    m_loaded = true;
    ResetToDesign();
    Form_Load();
}

void TopicFrm::Unload() { Form_Unload(); }
void TopicFrm::Command1_Click() { Unload(); }
void TopicFrm::Command2_Click() {}
void TopicFrm::Timer10_Timer() {}
void TopicFrm::Timer4_Timer() {}
void TopicFrm::MSFlexGrid1_Click() {}
void TopicFrm::Text3_Change() {}
void TopicFrm::Command3_Click() {}
void TopicFrm::Command4_Click() {}

QString TopicFrm::AppendComma(QString &s)
{
    if (!s.isEmpty())
        s += QStringLiteral(", ");
    return s;
}

void TopicFrm::ResetToDesign() {}
void TopicFrm::Form_Load() { Closing = false; }
void TopicFrm::ShowRevealGroup(int, bool) {}
void TopicFrm::SolveRequest() {}
void TopicFrm::Form_Unload()
{
    m_loaded = false;
    hide();
}
void TopicFrm::StopAnimationsAndWait() {}
void TopicFrm::ClearSolutionBox() {}
void TopicFrm::TypeLine(QString &) {}
void TopicFrm::TypeLine(const QString &) {}
void TopicFrm::Pause(bool) {}
void TopicFrm::closeEvent(QCloseEvent *event)
{
    event->ignore();
    Unload();
}
