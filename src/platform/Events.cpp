/*
 * Drains Qt's pending events and then runs the test yield hook. Wait runs a nested event loop
 * until a precise single-shot timer quits it. Clock reads a monotonic timer that starts on its
 * first call. Both hooks live in function-local statics, so they exist before any setter runs.
 */
#include "Events.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

namespace Events {
namespace {
std::function<void()> &hook()
{
    static std::function<void()> h;
    return h;
}
std::function<double()> &clockHook()
{
    static std::function<double()> h;
    return h;
}
} // namespace

void DoEvents()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    if (hook())
        hook()();
}

void Wait(int ms)
{
    // A set clock hook means test time, which no real wait could advance, so Wait returns at once.
    if (ms <= 0 || clockHook())
        return;
    QEventLoop loop;
    QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

double Clock()
{
    if (clockHook())
        return clockHook()();
    static QElapsedTimer clock;
    if (!clock.isValid())
        clock.start();
    return static_cast<double>(clock.nsecsElapsed()) / 1e9;
}

void SetYieldHook(std::function<void()> h)
{
    hook() = std::move(h);
}

void SetClockHook(std::function<double()> clock)
{
    clockHook() = std::move(clock);
}

} // namespace Events
