#pragma once

#include <QEvent>
#include <QObject>

// Counts a widget's repaints, to show that a benchmark's figures include
// painting.
class PaintCounter : public QObject
{
public:
    int paints = 0;
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};
