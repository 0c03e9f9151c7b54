#pragma once

#include "platform/CommonDialog.h"
#include "platform/ControlArray.h"

#include <QWidget>
#include <cstdint>

class ClickLabel;
class FormTimer;
class LineControl;
class PictureBox;
class QLabel;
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

    // Save-as and printer dialogs of every solution box.
    CommonDialogBox CommonDialog;

    PictureBox *Picture1 = nullptr; // description panel
    bool MenuReady = false;
    bool Closing = false;
    int16_t HoverRed = 0;

private:
    bool m_loaded = false;
};
