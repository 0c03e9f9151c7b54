/*
 * A shape widget whose Left, Top, Width and Height are simply the widget's own position and size,
 * so placing the shape takes only moving or resizing it. The shape is always drawn to fill that
 * rectangle.
 */
#pragma once

#include <QColor>
#include <QWidget>

// A decorative rectangle or circle; its geometry is the widget's own.
class ShapeControl : public QWidget
{
    Q_OBJECT
public:
    enum Kind { Rectangle, Circle };
    explicit ShapeControl(QWidget *parent, Kind kind, int left, int top, int width, int height);

    int Left() const { return x(); }
    int Top() const { return y(); }
    int Width() const { return width(); }
    int Height() const { return height(); }
    void SetLeft(int v) { move(v, y()); }
    void SetTop(int v) { move(x(), v); }
    // Negative sizes clamp to 0.
    void SetWidth(int v) { resize(qMax(0, v), height()); }
    void SetHeight(int v) { resize(width(), qMax(0, v)); }

    void SetBorderColor(const QColor &c);
    void SetFillColor(const QColor &c); // an invalid colour means transparent
    void SetBorderWidth(int w);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Kind m_kind;
    QColor m_border = Qt::white;
    QColor m_fill;
    int m_borderWidth = 1;
};
