/*
 * Maps the check box's Qt states to the values 0, 1 and 2, and runs the stored click handler on
 * every state change.
 */
#include "CheckBox.h"

CheckBox::CheckBox(const QString &caption, QWidget *parent) : QCheckBox(caption, parent)
{
    connect(this, &QCheckBox::stateChanged, this, [this](int) {
        if (m_click)
            m_click();
    });
}

int CheckBox::Value() const
{
    switch (checkState()) {
    case Qt::Checked:
        return 1;
    case Qt::PartiallyChecked:
        return 2;
    default:
        return 0;
    }
}

void CheckBox::SetValue(int value)
{
    if (value == 2)
        setTristate(true);
    // Any value other than 1 or 2, such as 0 or 5, unchecks the box.
    setCheckState(value == 1 ? Qt::Checked : (value == 2 ? Qt::PartiallyChecked : Qt::Unchecked));
}
