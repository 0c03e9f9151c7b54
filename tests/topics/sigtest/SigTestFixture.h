#pragma once

#include "platform/CheckBox.h"
#include "platform/Events.h"
#include "platform/FormTimer.h"
#include "platform/MessageBox.h"
#include "platform/OptionButton.h"
#include "shared/EqTextControl.h"
#include "shared/General.h"
#include "shared/Typer.h"
#include "shell/Forms.h"
#include "topics/sigtest/SigTestFrm.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMetaType>
#include <QStringList>
#include <QTextEdit>

// What a student enters in the significance-test window. A figure of "-"
// leaves its check box unticked; alpha is the index of the level in the list
// (-1 leaves "Alpha value (a)" unticked, -2 ticks it and picks nothing);
// kind 3 is "One Sided Test", 0 "Two Tailed Tests", -1 neither; direction 1
// is "Ha: u <", 2 "Ha: u >", -1 neither; ha, unless "-", is typed into the
// chosen direction's box after u0 has filled it.
struct SigInputs
{
    QString n = QStringLiteral("-");
    QString y = QStringLiteral("-");
    QString s = QStringLiteral("-");
    int alpha = -1;
    bool hypotheses = false;
    QString u0;
    int kind = -1;
    int direction = -1;
    QString ha = QStringLiteral("-");
};

// A fresh window, loaded and fully revealed, with instant typing and pauses,
// manual timers, the shipped t table and message boxes that only record
// their text.
class SigTestFixture
{
public:
    QStringList messages;

    SigTestFrm &open(bool revealed = true)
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
        SigTestFrm &f = Forms::sigTest();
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

    static void enter(SigTestFrm &f, const SigInputs &in)
    {
        const auto figure = [&f](int index, const QString &text) {
            if (text == QLatin1String("-"))
                return;
            f.Check1(index)->SetValue(1);
            f.Text1(index)->setText(text);
        };
        figure(6, in.n);
        figure(0, in.y);
        figure(1, in.s);
        if (in.alpha != -1) {
            f.Check1(4)->SetValue(1);
            f.AlphaCombo->setCurrentIndex(in.alpha >= 0 ? in.alpha : -1);
        }
        if (in.hypotheses) {
            f.Check1(2)->SetValue(1);
            f.Text1(2)->setText(in.u0);
        }
        if (in.kind >= 0)
            f.Option1(in.kind)->SetValue(true);
        if (in.direction >= 0) {
            f.Option1(in.direction)->SetValue(true);
            if (in.ha != QLatin1String("-"))
                f.Text1(in.direction + 2)->setText(in.ha);
        }
    }

    // A complete request: kind 0 is two-tailed, else direction 1 (lower) or
    // 2 (upper) of a one-sided test.
    static SigInputs test(const QString &n, const QString &y, const QString &s, int alpha,
                          const QString &u0, int direction)
    {
        SigInputs in;
        in.n = n;
        in.y = y;
        in.s = s;
        in.alpha = alpha;
        in.hypotheses = true;
        in.u0 = u0;
        in.kind = direction > 0 ? 3 : 0;
        in.direction = direction > 0 ? direction : -1;
        return in;
    }

    static QString typed(SigTestFrm &f) { return f.EqText->TextBox()->toPlainText(); }
};

// Indexes of the levels in the alpha list.
enum AlphaIndex { A10 = 0, A05 = 1, A025 = 2, A01 = 3, A005 = 4 };
// Test kinds for SigTestFixture::test.
enum TestKind { TwoTailed = 0, Lower = 1, Upper = 2 };

Q_DECLARE_METATYPE(SigInputs)
