#pragma once

#include "platform/FormTimer.h"
#include "platform/MessageBox.h"
#include "shared/General.h"
#include "shell/Forms.h"
#include "shell/MainMenu.h"

#include <QString>
#include <initializer_list>
#include <vector>

// What a test needs around the shell's windows: manual timers, recorded
// message boxes with a chosen answer, and an exit that does not end the run.
struct ShellFixture
{
    struct Message
    {
        QString text;
        int buttons;
        QString title;
    };
    std::vector<Message> messages;
    int answer = MessageBox::No;
    int exits = 0;

    void setUp()
    {
        FormTimer::SetManualMode(true);
        General::TypingDelay = 0;
        General::StepDelay = 0;
        messages.clear();
        exits = 0;
        answer = MessageBox::No;
        MessageBox::SetHandler(
            [this](const QString &text, MessageBox::Buttons buttons, const QString &title) {
                messages.push_back({text, buttons, title});
                return answer;
            });
        MainMenu::SetExitHandler([this]() { ++exits; });
    }

    void tearDown()
    {
        Forms::DestroyAll();
        MessageBox::SetHandler({});
        MainMenu::SetExitHandler({});
    }

    // Ticks a timer until it switches itself off; returns the number of ticks.
    static int runOut(FormTimer *timer, int limit = 10000)
    {
        int ticks = 0;
        while (timer->Enabled() && ticks < limit) {
            timer->Tick();
            ++ticks;
        }
        return ticks;
    }

    // Delivers one tick to every enabled timer of the list, round after
    // round, until all of them are off.
    static void runAll(std::initializer_list<FormTimer *> timers, int limit = 100000)
    {
        for (int round = 0; round < limit; ++round) {
            bool any = false;
            for (FormTimer *t : timers) {
                if (t->Enabled()) {
                    t->Tick();
                    any = true;
                }
            }
            if (!any)
                return;
        }
    }

    // The menu's animation timers (the hover highlight left out: it only
    // runs while the pointer rests on a label).
    static void runAnimations(MainMenu &m)
    {
        runAll({m.Timer1, m.Timer2, m.Timer3, m.Timer4, m.Timer5, m.Timer6, m.Timer7, m.Timer8,
                m.Timer9, m.Timer10, m.Timer12, m.Timer13, m.Timer14, m.Timer15});
    }

    // A loaded menu whose intro has run to its end.
    static MainMenu &readyMenu()
    {
        MainMenu &m = Forms::mainMenu();
        m.Load();
        runAnimations(m);
        return m;
    }
};
