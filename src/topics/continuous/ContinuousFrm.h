#pragma once

#include "platform/ControlArray.h"
#include "shared/TopicFrm.h"

class CheckBox;
class ClickLabel;
class OptionButton;
class QButtonGroup;
class QGroupBox;

// The topic window for exponential and normal exercises: the distribution
// type, the given data (a rate, or a mean and a standard deviation of the
// population or of a sample mean), the questions (a probability about Y with
// one or two bounds, the mean and standard deviation), the bell curve with
// its shaded area, the worked solution and the example statement.
class ContinuousFrm : public TopicFrm
{
    Q_OBJECT
public:
    explicit ContinuousFrm(QWidget *parent = nullptr);

    // Distribution type, in Frame2.
    QGroupBox *Frame2 = nullptr;
    // Option2(0) exponential, (1) normal.
    OptionButton *Option2(int index) const { return m_option2(index); }
    CheckBox *Check2 = nullptr; // "Fixed mean"
    QButtonGroup *Option2Group = nullptr;

    // Data and questions, in Frame3.
    QGroupBox *Frame3 = nullptr;
    // Label1(0) "Mean", (1) "Standard deviation", (2) "Rate", (3) "Sample
    // size", (4) "events/hour".
    QLabel *Label1(int index) const { return m_label1(index); }
    // Text1(0) mean, (1) standard deviation, (2) rate, (3) y2 for "Y <",
    // (4) y1 for "Y >", (5) sample size.
    QLineEdit *Text1(int index) const { return m_text1(index); }
    // Check1(2) the probability question, (5) the mean question.
    CheckBox *Check1(int index) const { return m_check1(index); }
    // Option1(1) "Y <", (2) "Y >": check boxes, both may be ticked.
    CheckBox *Option1(int index) const { return m_option1(index); }
    QLabel *greek(int index) const { return m_greek(index); }
    ClickLabel *CalLabel = nullptr;
    ClickLabel *WhereLabel = nullptr;
    ClickLabel *CalMeanLabel = nullptr;

    // The standard normal curve and its bound labels.
    PictureBox *Picture2 = nullptr;
    QLabel *Y(int index) const { return m_y(index); }

    void Check1_Click(int Index);
    void Check2_Click();
    void Option1_Click(int Index);
    void CalLabel_Click();
    void WhereLabel_Click();
    void CalMeanLabel_Click();
    void Option2_Click(int Index);
    void Picture1_MouseMove();
    void Text1_Change(int Index);
    // The staged reveal of this window: groups of the chosen type, some
    // steps skipped within one tick.
    void Timer4_Timer();

protected:
    void ResetToDesign() override;
    void Form_Load() override;
    void SolveRequest() override;
    void Form_Unload() override;

private:
    void buildControls();
    void resetControls();
    void placeGreekLetters();
    void setCaptions(int type);
    void ShowExampleProblem(bool questionOnly);

    ControlArray<OptionButton, 2> m_option2;
    ControlArray<QLabel, 5> m_label1;
    ControlArray<QLineEdit, 6> m_text1;
    ControlArray<CheckBox, 6> m_check1;
    ControlArray<CheckBox, 3> m_option1;
    ControlArray<QLabel, 2> m_greek;
    ControlArray<QLabel, 2> m_y;

    // Putting the controls back to design state must not run their handlers.
    bool m_resetting = false;
    // True while the window runs its closing sequence.
    bool m_closingWindow = false;
    // The type choice being served: a choice made while an earlier one still
    // hides the panel only updates it, and the earlier one reveals for it.
    bool m_hidingForType = false;
    int m_chosenType = -1;
    // Whether the option pressed was already selected: a click on the type
    // already chosen repeats the choice.
    bool m_selectedAtPress = false;
};
