/*
 * A line widget whose endpoint coordinates and pen width decide its own geometry, so callers set
 * points rather than moving or resizing it; a colour change only repaints.
 */
#pragma once

#include <QColor>
#include <QWidget>

// A decorative line between two points of its window, in pixels.
class LineControl : public QWidget
{
    Q_OBJECT
public:
    explicit LineControl(QWidget *parent, int x1 = 0, int y1 = 0, int x2 = 0, int y2 = 0);

    int X1() const { return m_x1; }
    int Y1() const { return m_y1; }
    int X2() const { return m_x2; }
    int Y2() const { return m_y2; }
    void SetX1(int v);
    void SetY1(int v);
    void SetX2(int v);
    void SetY2(int v);
    void SetPoints(int x1, int y1, int x2, int y2);

    QColor BorderColor() const { return m_color; }
    void SetBorderColor(const QColor &c);
    void SetBorderWidth(int w);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void relayout();
    int m_x1, m_y1, m_x2, m_y2;
    // The setter clamps this to at least 1; it is also the padding around the endpoints.
    int m_width = 1;
    QColor m_color = Qt::white;
};
