#include "EqTextControl.h"

#include <QGroupBox>
#include <QPushButton>
#include <QTextEdit>

EqTextControl::EqTextControl(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("EqText"));
    Frame1 = new QGroupBox(QStringLiteral("Solution"), this);
    Text = new QTextEdit(Frame1);
    Text->setObjectName(QStringLiteral("Text"));
    printCommand = new QPushButton(QStringLiteral("Print"), Frame1);
    copyCommand = new QPushButton(QStringLiteral("Copy"), Frame1);
    Command1 = new QPushButton(QStringLiteral("Save..."), Frame1);
}

void EqTextControl::Command1_Click() {}
void EqTextControl::copyCommand_Click() {}
void EqTextControl::printCommand_Click() {}
void EqTextControl::resizeEvent(QResizeEvent *event) { QWidget::resizeEvent(event); }
