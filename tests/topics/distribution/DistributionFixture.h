#pragma once

#include "TopicWindowFixture.h"

#include "platform/CheckBox.h"
#include "platform/OptionButton.h"
#include "shell/Forms.h"
#include "topics/distribution/DistributionFrm.h"

#include <QLineEdit>
#include <QMetaType>

// What a student enters in the distributions window. A data text of "-"
// leaves its check box unticked; option -1 selects no y option.
struct DistributionInputs
{
    QString n = QStringLiteral("-");
    QString p = QStringLiteral("-");
    QString rate = QStringLiteral("-");
    bool yQuestion = false;
    int option = -1;
    QString y;
    bool mean = false;
};

// A fresh window, loaded and fully revealed, with instant typing and pauses,
// manual timers and message boxes that only record their text.
class DistributionFixture : public TopicWindowFixture
{
public:
    DistributionFrm &open(bool revealed = true)
    {
        return openWindow(&Forms::distribution, revealed);
    }

    static void enter(DistributionFrm &f, const DistributionInputs &in)
    {
        // The rate unticks n and p, so it goes first.
        if (in.rate != QLatin1String("-")) {
            f.Check1(4)->SetValue(1);
            f.Text1(5)->setText(in.rate);
        }
        if (in.n != QLatin1String("-")) {
            f.Check1(0)->SetValue(1);
            f.Text1(0)->setText(in.n);
        }
        if (in.p != QLatin1String("-")) {
            f.Check1(1)->SetValue(1);
            f.Text1(1)->setText(in.p);
        }
        if (in.yQuestion || in.option >= 0)
            f.Check1(2)->SetValue(1);
        if (in.option >= 0) {
            f.Option1(in.option)->SetValue(true);
            f.Text1(in.option + 2)->setText(in.y);
        }
        if (in.mean)
            f.Check1(5)->SetValue(1);
    }

    static DistributionInputs binomial(const QString &n, const QString &p, int option = -1,
                                       const QString &y = QString(), bool mean = false)
    {
        DistributionInputs in;
        in.n = n;
        in.p = p;
        in.option = option;
        in.y = y;
        in.mean = mean;
        return in;
    }

    static DistributionInputs poisson(const QString &rate, int option = -1,
                                      const QString &y = QString(), bool mean = false)
    {
        DistributionInputs in;
        in.rate = rate;
        in.option = option;
        in.y = y;
        in.mean = mean;
        return in;
    }
};

Q_DECLARE_METATYPE(DistributionInputs)
