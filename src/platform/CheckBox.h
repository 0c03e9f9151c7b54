#pragma once

#include <QCheckBox>
#include <functional>

// A check box whose click handler runs whenever its value changes, whether
// the user or the program changed it. Value 2 is the partially-checked state.
class CheckBox : public QCheckBox
{
    Q_OBJECT
public:
    explicit CheckBox(const QString &caption, QWidget *parent);

    int Value() const;
    void SetValue(int value);
    void SetClickHandler(std::function<void()> handler) { m_click = std::move(handler); }

private:
    std::function<void()> m_click;
};
