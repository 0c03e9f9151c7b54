#pragma once

#include "platform/Events.h"
#include "platform/FormTimer.h"
#include "platform/MessageBox.h"
#include "platform/PasteSafeText.h"
#include "shared/General.h"
#include "shared/Typer.h"
#include "shell/Forms.h"
#include "topics/histogram/HistogramFrm.h"

#include <QStringList>

// A message box as the user saw it.
struct ShownMessage
{
    QString text;
    QString title;
};

// A fresh histogram window with instant typing, manual timers and message
// boxes that only record what they show.
class HistogramFixture
{
public:
    QList<ShownMessage> messages;

    // opened: the title fade and the growth of the boxes have run, so the
    // window is ready for data and its help text is about to be typed.
    HistogramFrm &open(bool opened = true)
    {
        General::DecimalPlaces = 3;
        General::TypingDelay = 0;
        General::StepDelay = 0;
        General::MinClassWidth = 0.00001f;
        FormTimer::SetManualMode(true);
        Typer::StopTyping = true;
        Typer::TypingTarget = nullptr;
        Events::SetYieldHook(nullptr);
        MessageBox::SetHandler(
            [this](const QString &text, MessageBox::Buttons, const QString &title) {
                messages << ShownMessage{text, title};
                return MessageBox::Ok;
            });
        messages.clear();
        Forms::DestroyAll();
        HistogramFrm &f = Forms::histogram();
        f.Load();
        // Waits for the window's animations (the closing wait) move them on.
        Events::SetYieldHook([&f]() { tickAnimations(f); });
        if (opened)
            runOpening(f);
        return f;
    }

    // One tick of the growth and of the title fade, where they run; true
    // when the fade ticked.
    static bool tickAnimations(HistogramFrm &f)
    {
        if (f.Timer1->Enabled())
            f.Timer1->Tick();
        if (!f.Timer10->Enabled())
            return false;
        f.Timer10->Tick();
        return true;
    }

    static void runOpening(HistogramFrm &f)
    {
        for (int ticks = 0; f.Timer10->Enabled() && ticks < 100; ++ticks)
            f.Timer10->Tick();
        for (int ticks = 0; f.Timer1->Enabled() && ticks < 200; ++ticks)
            f.Timer1->Tick();
    }

    void close()
    {
        Events::SetYieldHook(nullptr);
        MessageBox::SetHandler(nullptr);
        Typer::TypingTarget = nullptr;
        Forms::DestroyAll();
    }

    QStringList texts() const
    {
        QStringList l;
        for (const ShownMessage &m : messages)
            l << m.text;
        return l;
    }
};
