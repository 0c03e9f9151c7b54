#pragma once

#include "TopicWindowFixture.h"
#include "platform/CheckBox.h"
#include "platform/OptionButton.h"
#include "shared/EqTextControl.h"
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

// A fresh significance-test window, loaded and fully revealed, on the shared
// test settings.
class SigTestFixture : public TopicWindowFixture
{
public:
    SigTestFrm &open(bool revealed = true) { return openWindow(&Forms::sigTest, revealed); }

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
