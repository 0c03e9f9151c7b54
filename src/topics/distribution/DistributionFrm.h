#pragma once

#include "shared/TopicFrm.h"

class DistributionFrm : public TopicFrm
{
    Q_OBJECT
public:
    explicit DistributionFrm(QWidget *parent = nullptr);
};
