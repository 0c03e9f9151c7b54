#pragma once

#include "platform/PasteSafeText.h"

#include <QWidget>

class QGroupBox;
class QPushButton;

// The solution box every topic window hosts as EqText: a "Solution" frame
// with Print, Copy and Save... above a rich text box.
class EqTextControl : public QWidget
{
    Q_OBJECT
public:
    explicit EqTextControl(QWidget *parent);

    // The inner rich text box itself; requests clear it and type into it.
    QTextEdit *TextBox() const { return Text; }

    void SetAnimW(float v) { m_animW = v; }
    void SetAnimH(float v) { m_animH = v; }
    void SetAnimFixLeft(bool v) { m_animFixLeft = v; }

    void Command1_Click();     // Save...
    void copyCommand_Click();  // Copy
    void printCommand_Click(); // Print

    QGroupBox *Frame1 = nullptr;
    QPushButton *printCommand = nullptr;
    QPushButton *copyCommand = nullptr;
    QPushButton *Command1 = nullptr;
    PasteSafeTextEdit *Text = nullptr;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    float m_animW = 2.95f;
    float m_animH = 0.75f;
    bool m_animFixLeft = false;
};
