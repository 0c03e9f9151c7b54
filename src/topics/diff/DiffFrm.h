#pragma once

#include "platform/ControlArray.h"
#include "shared/TopicFrm.h"

class CheckBox;
class QComboBox;

// The topic window of the pooled two-sample t test: the sizes, means and
// variances of groups A and B and the significance level, the question, the
// worked solution and the example statement.
class DiffFrm : public TopicFrm
{
    Q_OBJECT
public:
    explicit DiffFrm(QWidget *parent = nullptr);

    // Check1(0) mean, (1) variance, (2) the question, (3) the data table,
    // (4) the alpha level, (6) the sample size; (5) does not exist.
    CheckBox *Check1(int index) const { return m_check1(index); }
    // Text1(0) y1, (1) (s1)^2, (2) y2, (3) (s2)^2, (6) n1, (8) n2; the other
    // indexes do not exist.
    QLineEdit *Text1(int index) const { return m_text1(index); }
    // Label4(0) "Ho: uA = uB", (1) "Ha: uA <> uB".
    QLabel *Label4(int index) const { return m_label4(index); }
    QComboBox *AlphaCombo = nullptr;
    QLabel *Label1 = nullptr; // "Enter cell value here:"
    QLabel *Label3 = nullptr; // the heading of the A and B columns

    void Check1_Click(int Index);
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
    void setBoxEnabled(QWidget *box, bool enabled);
    void ShowExampleProblem(bool questionsOnly);

    ControlArray<CheckBox, 7> m_check1;
    ControlArray<QLineEdit, 9> m_text1;
    ControlArray<QLabel, 2> m_label4;
    // Putting the controls back to design state must not run their handlers.
    bool m_resetting = false;
};
