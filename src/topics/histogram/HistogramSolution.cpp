// The worked solution of the histogram window: the number of classes, the
// frequency table, the density table, then the bar chart. It makes no pauses
// between its steps.

#include "Histogram.h"
#include "HistogramFrm.h"

#include "platform/Convert.h"
#include "platform/PictureBox.h"
#include "shared/EqTextControl.h"
#include "shared/Typer.h"

#include <QLabel>
#include <QTextEdit>

void HistogramFrm::SolveRequest()
{
    EqText->TextBox()->setFocus();
    // A new chart starts from an empty box: every label of the last one goes.
    for (int i = 0; i < 12; ++i)
        Label1(i)->hide();
    for (int i = 0; i <= 10; ++i)
        Label4(i)->hide();
    Picture2->Cls();
    ClearSolutionBox();

    Histogram h(*this);
    if (h.Error) {
        EqText->TextBox()->clear();
        return;
    }

    const QString classIndent(15, QLatin1Char(' '));
    QString line;
    TypeLine(QStringLiteral("Computing..."));
    TypeLine(QString());
    TypeLine(QStringLiteral("Step 1: Deciding the number of categories:"));
    TypeLine(QStringLiteral("# of classes = root(n), where n is the number of entries;"));
    line = QString(24, QLatin1Char(' ')) + QStringLiteral("= root(");
    line += Convert::Str(h.GetN());
    line += QStringLiteral(") = ");
    line += Convert::Str(h.GetClassNum());
    TypeLine(line);
    TypeLine(QString());
    TypeLine(QStringLiteral("Step2: Determining the indivisuals per classes:"));
    TypeLine(QStringLiteral("Class\tInterval\tFreq.\t%"));
    TypeLine(QString(53, QLatin1Char('-')));
    for (int i = 1, k = h.GetClassNum(); i <= k; ++i) {
        line = Convert::Str(i) + classIndent;
        line += h.GetInterval(i);
        TypeLine(line);
    }
    TypeLine(QString());
    TypeLine(QStringLiteral("Step3: Find the density for each class:"));
    TypeLine(QStringLiteral("Class     Base       (%)       Height(density)"));
    TypeLine(QString(57, QLatin1Char('-')));
    for (int i = 1, k = h.GetClassNum(); i <= k; ++i) {
        line = Convert::Str(i) + classIndent;
        line += h.GetDensity(i);
        TypeLine(line);
    }
    TypeLine(QString());
    TypeLine(QStringLiteral("Step4: Plot the Histogram."));
    TypeLine(QString());
    // A STOP after the last line leaves the chart undrawn.
    if (!Typer::StopTyping) {
        h.Plot();
        TypeLine(QStringLiteral("DONE."));
    }
}
