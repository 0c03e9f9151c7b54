#pragma once

#include "platform/CheckBox.h"
#include "platform/Events.h"
#include "platform/FormTimer.h"
#include "platform/MessageBox.h"
#include "shared/General.h"
#include "shared/Typer.h"
#include "shell/Forms.h"
#include "topics/diff/DiffFrm.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMetaType>
#include <QStringList>

// What a student enters in the difference window. A pair of texts of "-"
// leaves its row unticked; an alpha of "-" leaves the level unticked and an
// empty alpha ticks it without picking a level.
struct DiffInputs
{
    QString n1 = QStringLiteral("-");
    QString n2 = QStringLiteral("-");
    QString y1 = QStringLiteral("-");
    QString y2 = QStringLiteral("-");
    QString s1 = QStringLiteral("-");
    QString s2 = QStringLiteral("-");
    QString alpha = QStringLiteral("-");
    bool question = true;
};

// A fresh window, loaded and fully revealed, with the real t table, instant
// typing and pauses, manual timers and message boxes that only record.
class DiffFixture
{
public:
    QStringList messages;

    DiffFrm &open(bool revealed = true)
    {
        General::DecimalPlaces = 3;
        General::TypingDelay = 0;
        General::StepDelay = 0;
        General::TTablePath = QStringLiteral(QUILLFEN_SOURCE_DIR "/data/Table_T.dat");
        FormTimer::SetManualMode(true);
        Typer::StopTyping = true;
        Typer::TypingTarget = nullptr;
        Events::SetYieldHook(nullptr);
        MessageBox::SetHandler([this](const QString &text, MessageBox::Buttons, const QString &) {
            messages << text;
            return MessageBox::Ok;
        });
        General::ReadTTable();
        messages.clear();
        Forms::DestroyAll();
        DiffFrm &f = Forms::diff();
        f.Load();
        // Waits for the window's animations (the closing wait) move them on.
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

    void close()
    {
        Events::SetYieldHook(nullptr);
        Events::SetClockHook(nullptr);
        MessageBox::SetHandler(nullptr);
        Typer::TypingTarget = nullptr;
        Forms::DestroyAll();
    }

    static void enter(DiffFrm &f, const DiffInputs &in)
    {
        const auto row = [&f](int check, int boxA, int boxB, const QString &a, const QString &b) {
            if (a == QLatin1String("-"))
                return;
            f.Check1(check)->SetValue(1);
            f.Text1(boxA)->setText(a);
            f.Text1(boxB)->setText(b);
        };
        row(6, 6, 8, in.n1, in.n2);
        row(0, 0, 2, in.y1, in.y2);
        row(1, 1, 3, in.s1, in.s2);
        if (in.alpha != QLatin1String("-")) {
            f.Check1(4)->SetValue(1);
            f.AlphaCombo->setCurrentIndex(f.AlphaCombo->findText(in.alpha));
        }
        if (in.question)
            f.Check1(2)->SetValue(1);
    }

    static DiffInputs make(const QString &y1, const QString &s1, const QString &n1,
                           const QString &y2, const QString &s2, const QString &n2,
                           const QString &alpha = QStringLiteral("0.05"), bool question = true)
    {
        DiffInputs in;
        in.y1 = y1;
        in.s1 = s1;
        in.n1 = n1;
        in.y2 = y2;
        in.s2 = s2;
        in.n2 = n2;
        in.alpha = alpha;
        in.question = question;
        return in;
    }

    // Group A: mean 10, variance 4, size 5; group B: mean 8, variance 4, size 5.
    static DiffInputs example(const QString &alpha = QStringLiteral("0.05"))
    {
        return make("10", "4", "5", "8", "4", "5", alpha);
    }
};

Q_DECLARE_METATYPE(DiffInputs)
