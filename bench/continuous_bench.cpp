// How long the continuous window takes for a normal request over [-4, 4]
// (80,000 shaded strips) with no typing delay and no pause: from SOLVE to
// "DONE.", and the curve drawing and the shading on their own, each with the
// window shown (offscreen) so that every yield repaints what was drawn.

#include "platform/CheckBox.h"
#include "platform/Fonts.h"
#include "platform/MessageBox.h"
#include "platform/OptionButton.h"
#include "shared/EqTextControl.h"
#include "shared/General.h"
#include "shared/Typer.h"
#include "shell/Forms.h"
#include "topics/continuous/Continuous.h"
#include "topics/continuous/ContinuousFrm.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>
#include <cstdio>
#include <functional>

namespace {

double seconds(const QElapsedTimer &clock)
{
    return clock.nsecsElapsed() / 1e9;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Fonts::Install();
    General::TypingDelay = 0;
    General::StepDelay = 0;
    General::DecimalPlaces = 3;
    QStringList messages;
    MessageBox::SetHandler([&messages](const QString &text, MessageBox::Buttons, const QString &) {
        messages << text;
        return MessageBox::Ok;
    });

    ContinuousFrm &f = Forms::continuous();
    f.Load();
    f.show();
    f.Option2(1)->SetValue(true);
    f.Text1(0)->setText(QStringLiteral("0"));
    f.Text1(1)->setText(QStringLiteral("1"));
    f.Check1(2)->SetValue(1);
    f.Option1(1)->SetValue(1);
    f.Text1(3)->setText(QStringLiteral("4"));
    f.Option1(2)->SetValue(1);
    f.Text1(4)->setText(QStringLiteral("-4"));
    QApplication::processEvents();

    const int rounds = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 5;
    std::printf("%-34s %10s %10s %10s\n", "normal request over [-4, 4]", "best s", "mean s",
                "worst s");
    const auto report = [rounds](const char *what, const std::function<void()> &run) {
        double best = 1e9, worst = 0, total = 0;
        for (int i = 0; i < rounds; ++i) {
            QElapsedTimer clock;
            clock.start();
            run();
            const double s = seconds(clock);
            best = qMin(best, s);
            worst = qMax(worst, s);
            total += s;
        }
        std::printf("%-34s %10.3f %10.3f %10.3f\n", what, best, total / rounds, worst);
    };

    report("SOLVE to DONE.", [&f]() { f.Command2_Click(); });
    if (!f.EqText->TextBox()->toPlainText().contains(QStringLiteral("DONE.")) ||
        !messages.isEmpty()) {
        std::printf("the request did not finish: %s\n", qPrintable(messages.join(", ")));
        Forms::DestroyAll();
        return 1;
    }

    // The curve is drawn by the instance's initialisation.
    report("curve (DrawNormal)", [&f]() { Continuous c(f); });
    Continuous c(f);
    report("shading (FindP, 80,000 strips)", [&c]() { c.FindP(-4, 4); });
    std::printf("P(-4 < Z < 4) = %s\n", qPrintable(c.FindP(-4, 4)));
    Typer::StopTyping = true;
    Forms::DestroyAll();
    return 0;
}
