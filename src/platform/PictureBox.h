#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QWidget>

// A drawing surface with a persistent backing image: text is printed one
// character at a time at a current print position (CR and LF start a new
// line), and lines, boxes and points are drawn in logical units. Scale is the
// number of logical units to one pixel (1 for pixels, 15 for twips).
class PictureBox : public QWidget
{
    Q_OBJECT
public:
    explicit PictureBox(QWidget *parent);

    void SetBackColor(const QColor &color);
    QColor BackColor() const { return m_back; }
    QColor ForeColor;
    void SetFont(const QFont &font);
    void SetScale(double unitsPerPixel);
    double Scale() const { return m_scale; }

    double CurrentX = 0;
    double CurrentY = 0;

    void Cls();
    // Prints the text at the current position; CR and LF each start a line.
    void Print(const QString &text);
    void Line(double x1, double y1, double x2, double y2, const QColor &color);
    void Box(double x1, double y1, double x2, double y2, const QColor &color, bool filled);
    void PSet(double x, double y, const QColor &color);

    // Everything printed since the last Cls, for tests and accessibility.
    QString PrintedText() const { return m_printed; }
    const QImage &Image() const { return m_image; }

signals:
    void mouseMoved();
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    void ensureImage();
    QPointF toPixels(double x, double y) const;

    QImage m_image;
    QColor m_back = Qt::black;
    QFont m_font;
    double m_scale = 1.0;
    QString m_printed;
};
