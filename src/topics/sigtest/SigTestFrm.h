#pragma once

#include "platform/ControlArray.h"
#include "shared/TopicFrm.h"

#include <QFont>

class CheckBox;
class OptionButton;
class QButtonGroup;
class QComboBox;
class QGroupBox;

// The topic window of the one-sample t test: the sample's size, mean and
// standard deviation, the significance level, the hypotheses and the kind of
// test; the worked solution in five steps and the example statement.
class SigTestFrm : public TopicFrm
{
    Q_OBJECT
public:
    explicit SigTestFrm(QWidget *parent = nullptr);

    // Check1(6) sample size, (0) mean, (1) standard deviation, (4) alpha,
    // (2) the hypotheses, (3) the data table; there is no Check1(5).
    CheckBox *Check1(int index) const { return m_check1(index); }
    // Text1(6) n, (0) y, (1) s, (2) u0, (3) beside "Ha: u <", (4) beside
    // "Ha: u >"; there is no Text1(5).
    QLineEdit *Text1(int index) const { return m_text1(index); }
    // Option1(3) "One Sided Test", (0) "Two Tailed Tests" (in Frame2);
    // Option1(1) "Ha: u <", (2) "Ha: u >".
    OptionButton *Option1(int index) const { return m_option1(index); }
    QComboBox *AlphaCombo = nullptr;
    QGroupBox *Frame2 = nullptr;
    QLabel *Label1 = nullptr;               // "Enter cell value here:"
    QLabel *Label3 = nullptr;               // "Data"
    QLabel *Label4 = nullptr;               // "Ho: u ="
    QButtonGroup *KindGroup = nullptr;      // Option1(3), Option1(0)
    QButtonGroup *DirectionGroup = nullptr; // Option1(1), Option1(2)

    void Check1_Click(int Index);
    void Option1_Click(int Index);
    void Text1_Change(int Index);
    void Picture1_MouseMove();

protected:
    void ResetToDesign() override;
    void Form_Load() override;
    void ShowRevealGroup(int step, bool visible) override;
    void SolveRequest() override;

private:
    // The size of the story's face when its lines leave room.
    static constexpr int StoryPixels = 12;
    static QFont StoryFont(int pixels);

    void buildControls();
    void resetControls();
    void updateHypothesesBox();
    void ShowExampleProblem(bool questionOnly);
    // The story's face, as large as lets its longest line fit the panel.
    void fitStoryFont(const QString &statement);

    ControlArray<CheckBox, 7> m_check1;
    ControlArray<QLineEdit, 7> m_text1;
    ControlArray<OptionButton, 4> m_option1;
    // Putting the controls back to design state must not run their handlers.
    bool m_resetting = false;
};
