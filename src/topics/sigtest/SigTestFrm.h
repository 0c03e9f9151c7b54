#pragma once

#include "shared/TopicFrm.h"

class QLabel;

class SigTestFrm : public TopicFrm
{
    Q_OBJECT
public:
    explicit SigTestFrm(QWidget *parent = nullptr);

    QLabel *Label1 = nullptr; // "Enter cell value here:"

protected:
    void ResetToDesign() override;
    void Form_Load() override;
    void ShowRevealGroup(int step, bool visible) override;
};
