#pragma once

#include "platform/Events.h"
#include "platform/FormTimer.h"
#include "platform/MessageBox.h"
#include "shared/General.h"
#include "shared/Typer.h"
#include "shell/Forms.h"
#include "shell/MainMenu.h"

#include <QApplication>
#include <QImage>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QWidget>

// The start every topic-window test shares: fresh windows, instant typing and
// pauses, manual timers, the shipped t table and message boxes that only
// record their text.
class TopicWindowFixture
{
public:
    QStringList messages;

    // Loads the window that get() returns; its waits for animations (the
    // closing wait) move them on, and with revealed its staged reveal runs out.
    template <class Frm> Frm &openWindow(Frm &(*get)(), bool revealed)
    {
        General::DecimalPlaces = 3;
        General::TypingDelay = 0;
        General::StepDelay = 0;
        FormTimer::SetManualMode(true);
        Typer::StopTyping = true;
        Typer::TypingTarget = nullptr;
        Events::SetYieldHook(nullptr);
        Events::SetClockHook(nullptr);
        MessageBox::SetHandler([this](const QString &text, MessageBox::Buttons, const QString &) {
            messages << text;
            return MessageBox::Ok;
        });
        General::TTablePath = QStringLiteral(QUILLFEN_SOURCE_DIR "/data/Table_T.dat");
        General::ReadTTable();
        messages.clear();
        Forms::DestroyAll();
        Frm &f = get();
        f.Load();
        Events::SetYieldHook([&f]() {
            if (f.Timer4->Enabled())
                f.Timer4->Tick();
            if (f.Timer10->Enabled())
                f.Timer10->Tick();
        });
        int ticks = 0;
        while (revealed && f.Timer4->Enabled() && ++ticks < 100)
            f.Timer4->Tick();
        return f;
    }

    // What the example engine's tags hold until a window hands it something.
    static QString EngineSentinel() { return QStringLiteral("(untouched)"); }

    // Marks the example engine as untouched, so that a test can see what a
    // window hands it next.
    static void MarkEngine()
    {
        MainMenu &menu = Forms::mainMenu();
        menu.ProblemTimer->Tag = EngineSentinel();
        menu.QuestionTimer->Tag = EngineSentinel();
        menu.ProblemTimer->SetEnabled(false);
        menu.QuestionPanel = nullptr;
    }

    // Shows w's window active, gives w the focus and presses Tab on it as a
    // student would; returns the widget that has the focus then.
    static QWidget *tabFrom(QWidget *w)
    {
        QWidget *window = w->window();
        window->show();
        window->activateWindow();
        if (!QTest::qWaitForWindowActive(window))
            return nullptr;
        w->setFocus();
        if (QApplication::focusWidget() != w)
            return nullptr;
        QTest::keyClick(w, Qt::Key_Tab);
        return QApplication::focusWidget();
    }

    // Whether the window shows its title on black at the title's corners,
    // clear of the letters, over the blue bar that lies under it.
    static bool titleOnBlack(QWidget &window, const QWidget &title, const QWidget &bar)
    {
        if (!bar.geometry().contains(title.geometry()))
            return false;
        const QImage image = window.grab().toImage();
        const QRect r = title.geometry();
        for (const QPoint &p : {r.topLeft() + QPoint(1, 1), r.topRight() + QPoint(-1, 1),
                                r.bottomLeft() + QPoint(1, -1)}) {
            if (image.pixelColor(p) != QColor(Qt::black))
                return false;
        }
        return true;
    }

    void close()
    {
        Events::SetYieldHook(nullptr);
        Events::SetClockHook(nullptr);
        MessageBox::SetHandler(nullptr);
        Typer::TypingTarget = nullptr;
        Forms::DestroyAll();
    }
};
