#pragma once

#include "shared/TopicFrm.h"

class ContinuousFrm : public TopicFrm
{
    Q_OBJECT
public:
    explicit ContinuousFrm(QWidget *parent = nullptr);

protected:
    void ResetToDesign() override;
};
