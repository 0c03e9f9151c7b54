// How long the bar chart takes to grow, with the chart box repainted as its
// bars rise: 2, 10 and 55 classes, the last from 3,000 values. The window is
// shown, so the figures include painting on the display it runs on.

#include "PaintCounter.h"
#include "platform/Fonts.h"
#include "platform/FormTimer.h"
#include "platform/PasteSafeText.h"
#include "platform/PictureBox.h"
#include "shared/General.h"
#include "shell/Forms.h"
#include "topics/histogram/Histogram.h"
#include "topics/histogram/HistogramFrm.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <cmath>
#include <cstdio>

namespace {

// count values spread like exam marks: most near the middle, none outside
// 0 to 99.
QString marks(int count)
{
    QStringList values;
    for (int i = 0; i < count; ++i) {
        const double u = (i + 0.5) / count;
        const double mark = 50 + 16 * std::tan((u - 0.5) * 2.2);
        values << QString::number(std::clamp(std::round(mark), 0.0, 99.0));
    }
    return values.join(QLatin1Char(','));
}

// count values spread evenly over 0 to 99: every bar close to the highest.
QString even(int count)
{
    QStringList values;
    for (int i = 0; i < count; ++i)
        values << QString::number(i * 99.0 / (count - 1), 'f', 2);
    return values.join(QLatin1Char(','));
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    Fonts::Install();
    General::DecimalPlaces = 3;
    General::MinClassWidth = 0.00001f;
    FormTimer::SetManualMode(true);

    HistogramFrm &f = Forms::histogram();
    f.Load();
    while (f.Timer10->Enabled())
        f.Timer10->Tick();
    while (f.Timer1->Enabled())
        f.Timer1->Tick();
    f.show();
    QApplication::processEvents();

    PaintCounter counter;
    f.Picture2->installEventFilter(&counter);
    const std::pair<int, bool> cases[] = {{4, false}, {100, false}, {3000, false}, {3000, true}};
    for (auto [n, flat] : cases) {
        f.Text1->setPlainText(flat ? even(n) : marks(n));
        f.Picture2->Cls();
        Histogram h(f);
        for (int i = 1; i <= h.GetClassNum(); ++i)
            h.GetDensity(i);
        counter.paints = 0;
        QElapsedTimer timer;
        timer.start();
        h.Plot();
        const double ms = timer.nsecsElapsed() / 1e6;
        std::printf("%5d values %s, %2d classes: chart grown in %7.1f ms, %5d repaints\n", n,
                    flat ? "spread evenly" : "like marks   ", h.GetClassNum(), ms, counter.paints);
    }
    Forms::DestroyAll();
    return 0;
}
