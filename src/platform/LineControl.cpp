/*
 * Keeps the widget sized to the bounding box of the two endpoints, grown by the pen width on every
 * side, and paints the line inside it. Endpoints are in the parent's coordinates, so every setter
 * that moves a point or changes the width calls relayout, and painting subtracts the widget's own
 * origin.
 */
#include "LineControl.h"

#include <QPainter>

LineControl::LineControl(QWidget *parent, int x1, int y1, int x2, int y2)
    : QWidget(parent), m_x1(x1), m_y1(y1), m_x2(x2), m_y2(y2)
{
    // Mouse events pass through to whatever lies beneath.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    relayout();
}

void LineControl::SetX1(int v)
{
    m_x1 = v;
    relayout();
}
void LineControl::SetY1(int v)
{
    m_y1 = v;
    relayout();
}
void LineControl::SetX2(int v)
{
    m_x2 = v;
    relayout();
}
void LineControl::SetY2(int v)
{
    m_y2 = v;
    relayout();
}

void LineControl::SetPoints(int x1, int y1, int x2, int y2)
{
    m_x1 = x1;
    m_y1 = y1;
    m_x2 = x2;
    m_y2 = y2;
    relayout();
}

void LineControl::SetBorderColor(const QColor &c)
{
    m_color = c;
    update();
}

void LineControl::SetBorderWidth(int w)
{
    m_width = qMax(1, w);
    relayout();
}

void LineControl::relayout()
{
    // Padding by the width keeps a thick pen's edges inside the widget; points (10,10)-(50,10) at
    // width 3 give a rectangle from (7,7) to (53,13).
    const int pad = m_width;
    const QRect r = QRect(QPoint(qMin(m_x1, m_x2), qMin(m_y1, m_y2)),
                          QPoint(qMax(m_x1, m_x2), qMax(m_y1, m_y2)))
                        .adjusted(-pad, -pad, pad, pad);
    setGeometry(r);
    update();
}

void LineControl::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // Flat caps stop the stroke at the endpoints.
    p.setPen(QPen(m_color, m_width, Qt::SolidLine, Qt::FlatCap));
    const QPoint origin = geometry().topLeft();
    p.drawLine(QPoint(m_x1, m_y1) - origin, QPoint(m_x2, m_y2) - origin);
}
