#pragma once

#include "shared/TopicFrm.h"

class DiffFrm : public TopicFrm
{
    Q_OBJECT
public:
    explicit DiffFrm(QWidget *parent = nullptr);
};
