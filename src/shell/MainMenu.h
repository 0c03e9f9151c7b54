#pragma once

#include "platform/CommonDialog.h"
#include "platform/ControlArray.h"

#include <QString>
#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>

class ClickLabel;
class FormTimer;
class LineControl;
class PictureBox;
class QCloseEvent;
class QLabel;
class QMouseEvent;
class QPushButton;
class ShapeControl;

// The program's central window: five topic labels, a description panel, the
// intro and transition animations, the example-statement engine, EXIT, ABOUT
// and SETTING.
class MainMenu : public QWidget
{
    Q_OBJECT
public:
    explicit MainMenu(QWidget *parent = nullptr);
    ~MainMenu() override;

    // Form_Load: runs once, the first time the splash shows the menu.
    void Load();
    bool Loaded() const { return m_loaded; }

    // A topic window hands control back (before ReturnToMenu).
    void Reappear();
    // A topic window closes: the example engine stops writing into its panel.
    void ReleaseQuestionPanel(PictureBox *panel);

    // Example-statement engine.
    PictureBox *QuestionPanel = nullptr;
    FormTimer *ProblemTimer = nullptr;
    FormTimer *QuestionTimer = nullptr;
    void ProblemTimer_Timer();
    void QuestionTimer_Timer();
    // A topic window hands over a statement, to be followed ten seconds after
    // its last character by its questions.
    void HandOverStatement(PictureBox *panel, const QString &statement, const QString &questions);
    // A topic window hands over its questions alone, typed at once.
    void HandOverQuestions(PictureBox *panel, const QString &questions);

    // Save-as and printer dialogs of every solution box.
    CommonDialogBox CommonDialog;

    PictureBox *Picture1 = nullptr; // description panel
    bool MenuReady = false;
    bool Closing = false;
    int16_t HoverRed = 0;

    // Controls.
    ClickLabel *Label1(int index) const { return m_label1(index); }
    ClickLabel *Label2 = nullptr;    // company caption
    QPushButton *Command1 = nullptr; // EXIT
    QPushButton *Command2 = nullptr; // ABOUT
    QPushButton *Command3 = nullptr; // SETTING
    ShapeControl *Shape1(int index) const { return m_shape1(index); }
    ShapeControl *Shape2 = nullptr;
    LineControl *Line1 = nullptr;
    LineControl *Line2(int index) const { return m_line2(index); }
    LineControl *Line3 = nullptr;
    LineControl *Line4 = nullptr;

    FormTimer *Timer1 = nullptr;
    FormTimer *Timer2 = nullptr;
    FormTimer *Timer3 = nullptr;
    FormTimer *Timer4 = nullptr;
    FormTimer *Timer5 = nullptr;
    FormTimer *Timer6 = nullptr;
    FormTimer *Timer7 = nullptr;
    FormTimer *Timer8 = nullptr;
    FormTimer *Timer9 = nullptr;
    FormTimer *Timer10 = nullptr;
    FormTimer *Timer11 = nullptr;
    FormTimer *Timer12 = nullptr;
    FormTimer *Timer13 = nullptr;
    FormTimer *Timer14 = nullptr;
    FormTimer *Timer15 = nullptr;

    // Values the animations keep between ticks.
    int CaptionLevel = 0;
    std::array<int, 5> LabelLevel{};
    int HoverIndex = 0;
    QString TypedText;
    int TypePos = 0;
    bool LabelFadesStarted = false;
    int BlinkCount = 0;

    // What the example engine keeps between ticks.
    QString ExampleText;
    int ExamplePos = 0;
    bool ExampleHighlight = false;

    // The welcome text of the description panel.
    static QString WelcomeText();
    // The description of topic index, its lines joined by carriage returns.
    static QString TopicDescription(int index);
    // The timer that fades label index in and out.
    FormTimer *LabelFadeTimer(int index) const;

    // Event handlers.
    void Label1_MouseMove(int index);
    void Label1_Click(int index);
    void Form_MouseMove();
    void Command1_Click(); // EXIT
    void Command2_Click(); // ABOUT
    void Command3_Click(); // SETTING
    // Asks before the program ends; false when the user keeps it running.
    bool Form_Unload();

    void Timer1_Timer();
    void Timer2_Timer();
    void Timer3_Timer();
    void Timer4_Timer();
    void Timer5_Timer();
    void Timer6_Timer();
    void Timer7_Timer();
    void Timer8_Timer();
    void Timer9_Timer();
    void Timer10_Timer();
    void Timer11_Timer();
    void Timer12_Timer();
    void Timer13_Timer();
    void Timer14_Timer();
    void Timer15_Timer();

    // What "end the program" does; tests replace it so the test run survives.
    using ExitHandler = std::function<void()>;
    static void SetExitHandler(ExitHandler handler);

protected:
    void mouseMoveEvent(QMouseEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void startTransition();
    void buildControls();
    void labelFade(int index);
    // The intro still building the frame.
    bool introRunning() const;
    // A topic chosen before the intro ended: its frame is put in its final
    // shape at once, so the collapse starts from known geometry.
    void finishIntro();
    void openTopicWindow();
    static void endProgram();

    ControlArray<ClickLabel, 5> m_label1;
    ControlArray<ShapeControl, 3> m_shape1;
    ControlArray<LineControl, 5> m_line2;
    bool m_loaded = false;
};
