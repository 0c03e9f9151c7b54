#include "Setting.h"

#include <QLineEdit>
#include <QSlider>

Setting::Setting(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Setting"));
    const int mins[3] = {0, -10, 0};
    const int maxs[3] = {7, 10, 10};
    const int values[3] = {3, 2, 3};
    for (int i = 0; i < 3; ++i) {
        auto *slider = new QSlider(Qt::Horizontal, this);
        slider->setObjectName(QStringLiteral("Slider1_%1").arg(i));
        slider->setRange(mins[i], maxs[i]);
        slider->setValue(values[i]);
        m_slider1.at(i) = slider;
        auto *text = new QLineEdit(QString::number(values[i]), this);
        text->setObjectName(QStringLiteral("Text1_%1").arg(i));
        m_text1.at(i) = text;
    }
}
