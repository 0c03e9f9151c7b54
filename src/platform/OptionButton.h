#pragma once

#include <QRadioButton>
#include <functional>

class QButtonGroup;

// An option button whose click handler runs when it becomes selected, by the
// user or by the program.
class OptionButton : public QRadioButton
{
    Q_OBJECT
public:
    explicit OptionButton(const QString &caption, QWidget *parent);

    bool Value() const { return isChecked(); }
    void SetValue(bool on);
    void SetClickHandler(std::function<void()> handler) { m_click = std::move(handler); }

    // Deselects every option of a group; the group's exclusivity is lifted
    // for that moment, since an exclusive group refuses to be empty.
    static void DeselectAll(QButtonGroup *group);

private:
    std::function<void()> m_click;
};
