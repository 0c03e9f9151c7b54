/*
 * Runs the click handler each time the button turns selected, whether by a click or by SetValue.
 * Buttons of an exclusive group are cleared by briefly switching exclusivity off, then restoring
 * the group's earlier setting.
 */
#include "OptionButton.h"

#include <QAbstractButton>
#include <QButtonGroup>

OptionButton::OptionButton(const QString &caption, QWidget *parent) : QRadioButton(caption, parent)
{
    connect(this, &QRadioButton::toggled, this, [this](bool on) {
        // Turning off never runs the handler.
        if (on && m_click)
            m_click();
    });
}

void OptionButton::SetValue(bool on)
{
    if (!on && group()) {
        const bool exclusive = group()->exclusive();
        group()->setExclusive(false);
        setChecked(false);
        group()->setExclusive(exclusive);
        return;
    }
    setChecked(on);
}

void OptionButton::DeselectAll(QButtonGroup *group)
{
    const bool exclusive = group->exclusive();
    group->setExclusive(false);
    for (QAbstractButton *b : group->buttons())
        b->setChecked(false);
    group->setExclusive(exclusive);
}
