// How long reading the t table takes: it is read once at start-up, inside
// the timer event that ends the splash, so it delays the menu's first frame.
// Argument: the table file (default: the one beside the program).

#include "shared/General.h"

#include <QApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    General::TTablePath =
        argc > 1 ? QString::fromLocal8Bit(argv[1])
                 : QCoreApplication::applicationDirPath() + QStringLiteral("/Table_T.dat");
    std::vector<double> ms;
    for (int run = 0; run < 50; ++run) {
        QElapsedTimer clock;
        clock.start();
        General::ReadTTable();
        ms.push_back(clock.nsecsElapsed() / 1e6);
    }
    std::sort(ms.begin(), ms.end());
    std::printf("%s: %d rows; ms per reading over %zu runs: fastest %.3f, median %.3f, "
                "slowest %.3f\n",
                qPrintable(General::TTablePath), General::TTableRows, ms.size(), ms.front(),
                ms[ms.size() / 2], ms.back());
    return General::TTableRows > 0 ? 0 : 1;
}
