#pragma once

#include <QLabel>

// A label that reports clicks and pointer moves, for captions that toggle a
// check box and for the main menu's topic labels.
class ClickLabel : public QLabel
{
    Q_OBJECT
public:
    explicit ClickLabel(const QString &caption, QWidget *parent);

    void SetForeColor(const QColor &color);
    QColor ForeColor() const { return m_fore; }

signals:
    void clicked();
    void mouseMoved();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    void applyColor();
    QColor m_fore = Qt::black;
    bool m_pressed = false;
};
