#pragma once

#include "platform/ControlArray.h"

#include <QDialog>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;

// The settings window: decimals, typing delay and the pause between steps.
// Loaded hidden at start-up and kept, so the sliders remember their places.
class Setting : public QDialog
{
    Q_OBJECT
public:
    explicit Setting(QWidget *parent = nullptr);

    QSlider *Slider1(int i) const { return m_slider1(i); }
    QLineEdit *Text1(int i) const { return m_text1(i); }
    QLabel *Label2(int i) const { return m_label2(i); }

    QLabel *Label1 = nullptr; // heading
    QGroupBox *Frame1 = nullptr;
    QLabel *Label3 = nullptr;        // "sec"
    QPushButton *Command1 = nullptr; // OK

    void Slider1_Click(int index);
    void Text1_Change(int index);
    void Command1_Click();

private:
    ControlArray<QSlider, 3> m_slider1;
    ControlArray<QLineEdit, 3> m_text1;
    ControlArray<QLabel, 3> m_label2;
    // Set while Text1_Change moves a slider, so the box is not rewritten
    // under the user's cursor by the slider's own notification.
    bool m_fromText = false;
};
