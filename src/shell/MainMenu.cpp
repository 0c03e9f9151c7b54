#include "MainMenu.h"

#include "platform/FormTimer.h"
#include "platform/PictureBox.h"
#include "shared/General.h"

MainMenu::MainMenu(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("MainMenu"));
    Picture1 = new PictureBox(this);
    ProblemTimer = new FormTimer(this, 10, false, QStringLiteral("ProblemTimer"));
    QuestionTimer = new FormTimer(this, 10000, false, QStringLiteral("QuestionTimer"));
}

MainMenu::~MainMenu() = default;

void MainMenu::Load()
{
    if (m_loaded)
        return;
    m_loaded = true;
    General::StartUp();
}

void MainMenu::Reappear() {}
void MainMenu::ReleaseQuestionPanel(PictureBox *panel)
{
    if (QuestionPanel == panel)
        QuestionPanel = nullptr;
}
void MainMenu::ProblemTimer_Timer() {}
void MainMenu::QuestionTimer_Timer() {}
