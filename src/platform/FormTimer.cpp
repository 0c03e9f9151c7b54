#include "FormTimer.h"

namespace {
bool g_manual = false;
}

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
        m_timer.setInterval(qMax(1, ms));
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
            m_timer.start(qMax(1, m_interval));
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
