/*
 * All drawing goes into m_image, never straight to the screen. Each drawing call first makes the
 * image match the widget's pixel size, paints into it, moves CurrentX/CurrentY to where the
 * drawing ended, and asks for a repaint, which only copies the image. Coordinates arrive in
 * logical units, and toPixels divides them by the scale. Cls fills the image with the back colour,
 * resets the position and forgets the printed text.
 */
#include "PictureBox.h"

#include <QFontMetricsF>
#include <QPainter>

PictureBox::PictureBox(QWidget *parent) : QWidget(parent), ForeColor(Qt::white)
{
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_font = font();
}

void PictureBox::SetBackColor(const QColor &color)
{
    m_back = color;
    Cls();
}

void PictureBox::SetFont(const QFont &f)
{
    m_font = f;
    setFont(f);
}

void PictureBox::SetScale(double unitsPerPixel)
{
    // A zero or negative scale falls back to 1, so toPixels never divides by zero or flips the
    // drawing.
    m_scale = unitsPerPixel > 0 ? unitsPerPixel : 1;
}

QPointF PictureBox::toPixels(double x, double y) const
{
    return {x / m_scale, y / m_scale};
}

void PictureBox::ensureImage()
{
    const qreal dpr = devicePixelRatioF();
    // Sized in device pixels: a 100×50 box at ratio 2 wants a 200×100 image. A zero-size widget
    // counts as 1×1 before scaling.
    const QSize want = (QSizeF(qMax(1, width()), qMax(1, height())) * dpr).toSize();
    if (m_image.size() == want)
        return;
    // Keep what was drawn: a box that shrinks and grows back shows its old
    // content again, as a persistent picture would.
    QImage next(want, QImage::Format_ARGB32_Premultiplied);
    next.setDevicePixelRatio(dpr);
    // The new image starts in the back colour, so area gained by growing shows the background.
    next.fill(m_back);
    if (!m_image.isNull()) {
        QPainter p(&next);
        p.drawImage(QPointF(0, 0), m_image);
    }
    m_image = next;
}

void PictureBox::Cls()
{
    ensureImage();
    m_image.fill(m_back);
    CurrentX = 0;
    CurrentY = 0;
    m_printed.clear();
    update();
}

void PictureBox::Print(const QString &text)
{
    ensureImage();
    QFontMetricsF fm(m_font);
    QPainter p(&m_image);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setFont(m_font);
    p.setPen(ForeColor);
    for (const QChar ch : text) {
        m_printed += ch;
        if (ch == QLatin1Char('\r') || ch == QLatin1Char('\n')) {
            CurrentX = 0;
            // The line advance is in logical units: a 16-pixel line height at scale 15 moves
            // CurrentY by 240.
            CurrentY += fm.height() * m_scale;
            continue;
        }
        const QPointF at = toPixels(CurrentX, CurrentY);
        // The print position is the top of the line, but drawText wants the baseline, hence the
        // ascent.
        p.drawText(QPointF(at.x(), at.y() + fm.ascent()), QString(ch));
        CurrentX += fm.horizontalAdvance(ch) * m_scale;
    }
    update();
}

void PictureBox::Line(double x1, double y1, double x2, double y2, const QColor &color)
{
    ensureImage();
    QPainter p(&m_image);
    p.setPen(QPen(color, 1));
    p.drawLine(toPixels(x1, y1), toPixels(x2, y2));
    CurrentX = x2;
    CurrentY = y2;
    update();
}

void PictureBox::Box(double x1, double y1, double x2, double y2, const QColor &color, bool filled)
{
    ensureImage();
    QPainter p(&m_image);
    const QRectF r = QRectF(toPixels(x1, y1), toPixels(x2, y2)).normalized();
    if (filled)
        p.fillRect(r, color);
    else {
        p.setPen(QPen(color, 1));
        p.drawRect(r);
    }
    CurrentX = x2;
    CurrentY = y2;
    update();
}

void PictureBox::PSet(double x, double y, const QColor &color)
{
    ensureImage();
    QPainter p(&m_image);
    p.setPen(color);
    p.drawPoint(toPixels(x, y));
    CurrentX = x;
    CurrentY = y;
    update();
}

void PictureBox::paintEvent(QPaintEvent *)
{
    ensureImage();
    QPainter p(this);
    p.drawImage(QPointF(0, 0), m_image);
}

void PictureBox::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    ensureImage();
}

void PictureBox::mouseMoveEvent(QMouseEvent *event)
{
    QWidget::mouseMoveEvent(event);
    emit mouseMoved();
}

void PictureBox::mousePressEvent(QMouseEvent *event)
{
    QWidget::mousePressEvent(event);
    emit clicked();
}
