#include "FormTimer.h"

namespace {
bool g_manual = false;
// The animations were timed against a desktop timer that ticks no faster
// than about 15 ms, whatever interval is asked; a 1 ms bar that really ticked
// every millisecond would finish before anyone saw it.
constexpr int MinimumInterval = 15;
} // namespace

FormTimer::FormTimer(QObject *parent, int interval, bool enabled, const QString &name)
    : QObject(parent), m_interval(interval)
{
    setObjectName(name);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, [this]() {
        if (m_enabled)
            Tick();
    });
    SetEnabled(enabled);
}

void FormTimer::SetEnabled(bool on)
{
    m_enabled = on;
    sync();
}

void FormTimer::SetInterval(int ms)
{
    m_interval = ms;
    if (m_timer.isActive())
        m_timer.setInterval(qMax(MinimumInterval, ms));
}

void FormTimer::Tick()
{
    if (m_handler)
        m_handler();
}

void FormTimer::sync()
{
    if (m_enabled && !g_manual && m_interval > 0) {
        // Enabling a running timer leaves its phase alone.
        if (!m_timer.isActive())
            m_timer.start(qMax(MinimumInterval, m_interval));
    } else {
        m_timer.stop();
    }
}

void FormTimer::SetManualMode(bool manual)
{
    g_manual = manual;
}
bool FormTimer::ManualMode()
{
    return g_manual;
}
