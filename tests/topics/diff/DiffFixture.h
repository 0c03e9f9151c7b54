#pragma once

#include "TopicWindowFixture.h"
#include "platform/CheckBox.h"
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

// A fresh difference window, loaded and fully revealed, on the shared test
// settings.
class DiffFixture : public TopicWindowFixture
{
public:
    DiffFrm &open(bool revealed = true) { return openWindow(&Forms::diff, revealed); }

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
