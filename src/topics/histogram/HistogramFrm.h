#pragma once

#include "shared/TopicFrm.h"

class HistogramFrm : public TopicFrm
{
    Q_OBJECT
public:
    explicit HistogramFrm(QWidget *parent = nullptr);

protected:
    void ResetToDesign() override;
    void Form_Load() override;
};
