/*
 * Shows a caption in a chosen colour, dimmed when disabled, turns a left press and release inside
 * the label into clicked, and emits mouseMoved on each move that tracking reports.
 */
#include "ClickLabel.h"

#include <QEvent>
#include <QMouseEvent>

ClickLabel::ClickLabel(const QString &caption, QWidget *parent) : QLabel(caption, parent)
{
    // Tracking is on so that moves arrive without a button held.
    setMouseTracking(true);
    applyColor();
}

void ClickLabel::SetForeColor(const QColor &color)
{
    if (color == m_fore)
        return;
    m_fore = color;
    applyColor();
}

void ClickLabel::applyColor()
{
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, m_fore);
    // A disabled caption keeps its colour but dims, like the designed labels.
    QColor dim = m_fore;
    dim.setAlpha(110);
    pal.setColor(QPalette::Disabled, QPalette::WindowText, dim);
    setPalette(pal);
}

void ClickLabel::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        m_pressed = true;
    QLabel::mousePressEvent(event);
}

void ClickLabel::mouseReleaseEvent(QMouseEvent *event)
{
    // A click needs the press to have started here and the release to land inside, so dragging off
    // and releasing elsewhere gives none.
    const bool click =
        m_pressed && event->button() == Qt::LeftButton && rect().contains(event->pos());
    m_pressed = false;
    QLabel::mouseReleaseEvent(event);
    if (click && isEnabled())
        emit clicked();
}

void ClickLabel::mouseMoveEvent(QMouseEvent *event)
{
    QLabel::mouseMoveEvent(event);
    emit mouseMoved();
}
