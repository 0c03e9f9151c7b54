#pragma once

#include "platform/ControlArray.h"

#include <QDialog>

class QLineEdit;
class QSlider;

// The settings window: decimals, typing delay and the pause between steps.
class Setting : public QDialog
{
    Q_OBJECT
public:
    explicit Setting(QWidget *parent = nullptr);

    QSlider *Slider1(int i) const { return m_slider1(i); }
    QLineEdit *Text1(int i) const { return m_text1(i); }

private:
    ControlArray<QSlider, 3> m_slider1;
    ControlArray<QLineEdit, 3> m_text1;
};
