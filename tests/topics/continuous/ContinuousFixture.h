#pragma once

#include "TopicWindowFixture.h"

#include "platform/CheckBox.h"
#include "platform/OptionButton.h"
#include "shell/Forms.h"
#include "topics/continuous/ContinuousFrm.h"

#include <QLineEdit>
#include <QMetaType>
#include <QStringList>

// What a student enters in the continuous window. type -1 chooses no type;
// a bound is ticked when its text is not "-".
struct ContinuousInputs
{
    int type = -1; // 0 exponential, 1 normal
    bool fixedMean = true;
    QString rate;
    QString mean;
    QString sd;
    QString size;
    bool probability = false;
    QString upper = QStringLiteral("-"); // "Y <", y2
    QString lower = QStringLiteral("-"); // "Y >", y1
    bool meanQuestion = false;

    static ContinuousInputs exponential(const QString &rate, const QString &lower = "-",
                                        const QString &upper = "-", bool meanQuestion = false)
    {
        ContinuousInputs in;
        in.type = 0;
        in.rate = rate;
        in.lower = lower;
        in.upper = upper;
        in.probability = lower != QLatin1String("-") || upper != QLatin1String("-");
        in.meanQuestion = meanQuestion;
        return in;
    }

    static ContinuousInputs normal(const QString &mean, const QString &sd,
                                   const QString &lower = "-", const QString &upper = "-")
    {
        ContinuousInputs in;
        in.type = 1;
        in.mean = mean;
        in.sd = sd;
        in.lower = lower;
        in.upper = upper;
        in.probability = lower != QLatin1String("-") || upper != QLatin1String("-");
        return in;
    }

    static ContinuousInputs sampleMean(const QString &mean, const QString &sd, const QString &size,
                                       const QString &lower = "-", const QString &upper = "-")
    {
        ContinuousInputs in = normal(mean, sd, lower, upper);
        in.fixedMean = false;
        in.size = size;
        return in;
    }
};

// A fresh window, loaded, with instant typing and pauses, manual timers and
// message boxes that only record their text; no type is chosen yet.
class ContinuousFixture : public TopicWindowFixture
{
public:
    ContinuousFrm &open() { return openWindow(&Forms::continuous, false); }

    // Chooses a type as a click would and lets the reveal run to its end.
    static void choose(ContinuousFrm &f, int type)
    {
        f.Option2(type)->SetValue(true);
        if (f.Option2(type)->Value() && !f.Timer4->Enabled())
            f.Option2_Click(type);
        int ticks = 0;
        while (f.Timer4->Enabled() && ++ticks < 100)
            f.Timer4->Tick();
    }

    static void enter(ContinuousFrm &f, const ContinuousInputs &in)
    {
        if (in.type >= 0)
            choose(f, in.type);
        if (in.type == 1 && !in.fixedMean)
            f.Check2->SetValue(0);
        f.Text1(2)->setText(in.rate);
        f.Text1(0)->setText(in.mean);
        f.Text1(1)->setText(in.sd);
        f.Text1(5)->setText(in.size);
        if (in.probability)
            f.Check1(2)->SetValue(1);
        if (in.upper != QLatin1String("-")) {
            f.Option1(1)->SetValue(1);
            f.Text1(3)->setText(in.upper);
        }
        if (in.lower != QLatin1String("-")) {
            f.Option1(2)->SetValue(1);
            f.Text1(4)->setText(in.lower);
        }
        if (in.meanQuestion)
            f.Check1(5)->SetValue(1);
    }
};

Q_DECLARE_METATYPE(ContinuousInputs)
