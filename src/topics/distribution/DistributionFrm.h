#pragma once

#include "platform/ControlArray.h"
#include "shared/TopicFrm.h"

class CheckBox;
class ClickLabel;
class OptionButton;
class QButtonGroup;

// The topic window for binomial and Poisson exercises: the given data (n and
// p, or a rate), the questions (a probability about Y successes, the mean and
// standard deviation), the worked solution and the example statement.
class DistributionFrm : public TopicFrm
{
    Q_OBJECT
public:
    explicit DistributionFrm(QWidget *parent = nullptr);

    // Check1(0) n, (1) p, (2) the Y question, (3) the probability table,
    // (4) the rate, (5) the mean and standard deviation question.
    CheckBox *Check1(int index) const { return m_check1(index); }
    // Text1(0) n, (1) p, (2) y for "Y =", (3) "Y <", (4) "Y >", (5) the rate.
    QLineEdit *Text1(int index) const { return m_text1(index); }
    QLabel *unit(int index) const { return m_unit(index); }
    // Option1(0) "Y =", (1) "Y <", (2) "Y >".
    OptionButton *Option1(int index) const { return m_option1(index); }
    QLabel *greek(int index) const { return m_greek(index); }
    ClickLabel *CalLabel = nullptr;
    ClickLabel *CalMeanLabel = nullptr;
    QLabel *WhereLabel = nullptr;
    QLabel *Label3 = nullptr; // "Data"
    QLabel *Label1 = nullptr; // "Enter cell value here:"
    QButtonGroup *OptionGroup = nullptr;

    void Check1_Click(int Index);
    void CalLabel_Click();
    void CalMeanLabel_Click();
    void Option1_Click(int Index);
    void Text1_Change(int Index);
    void Picture1_MouseMove();

protected:
    void ResetToDesign() override;
    void Form_Load() override;
    void ShowRevealGroup(int step, bool visible) override;
    void SolveRequest() override;

private:
    void buildControls();
    void resetControls();
    void placeGreekLetters();
    void setBoxEnabled(QLineEdit *box, bool enabled);
    void updateQuestionBlock();
    void ShowExampleProblem(bool questionOnly);

    ControlArray<CheckBox, 6> m_check1;
    ControlArray<QLineEdit, 6> m_text1;
    ControlArray<QLabel, 3> m_unit;
    ControlArray<OptionButton, 3> m_option1;
    ControlArray<QLabel, 2> m_greek;
    // Putting the controls back to design state must not run their handlers.
    bool m_resetting = false;
};
