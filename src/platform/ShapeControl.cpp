/*
 * Paints a rectangle or ellipse that fills the widget, with its border stroked inside the widget's
 * own rectangle. Mouse events pass through to whatever lies beneath.
 */
#include "ShapeControl.h"

#include <QPainter>

ShapeControl::ShapeControl(QWidget *parent, Kind kind, int left, int top, int width, int height)
    : QWidget(parent), m_kind(kind)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setGeometry(left, top, width, height);
}

void ShapeControl::SetBorderColor(const QColor &c)
{
    m_border = c;
    update();
}

void ShapeControl::SetFillColor(const QColor &c)
{
    m_fill = c;
    update();
}

void ShapeControl::SetBorderWidth(int w)
{
    m_borderWidth = qMax(1, w);
    update();
}

void ShapeControl::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, m_kind == Circle);
    // Insetting by half the pen keeps the whole stroke inside: a width-4 border on a 40×30 widget
    // is drawn on the rectangle (2,2)-(38,28).
    const qreal half = m_borderWidth / 2.0;
    const QRectF r = QRectF(rect()).adjusted(half, half, -half, -half);
    p.setPen(QPen(m_border, m_borderWidth));
    p.setBrush(m_fill.isValid() ? QBrush(m_fill) : Qt::NoBrush);
    if (m_kind == Circle)
        p.drawEllipse(r);
    else
        p.drawRect(r);
}
