#pragma once

#include "shared/TopicFrm.h"

class SigTestFrm : public TopicFrm
{
    Q_OBJECT
public:
    explicit SigTestFrm(QWidget *parent = nullptr);
};
