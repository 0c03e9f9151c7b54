// How long a text-to-number conversion takes for long texts of the shapes a
// student can paste into a box: the time of one conversion must grow with the
// length of the text, not with its square.

#include "platform/Convert.h"

#include <QElapsedTimer>
#include <QString>
#include <cstdio>
#include <functional>

namespace {

struct Shape
{
    const char *name;
    std::function<QString(int)> make;
};

QString digits(int n)
{
    QString s;
    s.reserve(n);
    for (int i = 0; i < n; ++i)
        s += QChar(u'0' + (i * 7 + 3) % 10);
    return s;
}

} // namespace

int main(int argc, char **argv)
{
    const Shape shapes[] = {
        {"digits then a letter", [](int n) { return digits(n - 1) + QLatin1Char('x'); }},
        {"digits then e", [](int n) { return digits(n - 1) + QLatin1Char('e'); }},
        {"digits, point, digits, point",
         [](int n) {
             return digits(n / 2) + QLatin1Char('.') + digits(n - n / 2 - 2) + QLatin1Char('.');
         }},
        {"whole number (too large)", [](int n) { return digits(n); }},
        {"0.000...01 (a number)",
         [](int n) {
             return QStringLiteral("0.") + QString(n - 3, QLatin1Char('0')) + QLatin1Char('1');
         }},
        {"1.234... (a number)", [](int n) { return QStringLiteral("1.") + digits(n - 2); }},
        {"exponent digits", [](int n) { return QStringLiteral("1e") + digits(n - 2); }},
        {"blanks then a letter",
         [](int n) { return QString(n - 1, QLatin1Char(' ')) + QLatin1Char('x'); }},
    };
    int lengths[] = {1000, 10000, 32767, 100000};
    if (argc > 1)
        lengths[3] = QString::fromLocal8Bit(argv[1]).toInt();

    std::printf("%-30s", "text \\ characters");
    for (int n : lengths)
        std::printf(" %12d", n);
    std::printf("   (ms per conversion)\n");
    for (const Shape &shape : shapes) {
        std::printf("%-30s", shape.name);
        for (int n : lengths) {
            const QString text = shape.make(n);
            QElapsedTimer clock;
            clock.start();
            int runs = 0;
            float out = 0;
            bool ok = false;
            // At least three runs and a tenth of a second, for a steady figure.
            do {
                ok = Convert::TryCSng(text, out);
                ++runs;
            } while (runs < 3 || clock.nsecsElapsed() < 100'000'000);
            std::printf(" %9.4f %s", clock.nsecsElapsed() / 1e6 / runs, ok ? "ok" : "--");
        }
        std::printf("\n");
    }
    return 0;
}
