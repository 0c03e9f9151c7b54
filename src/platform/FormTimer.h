#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>

// A window's animation timer: an Enabled switch that does not restart a
// running timer, a nominal Interval, a text Tag and one tick handler.
// In manual mode (tests) no real timer runs: ticks come only from Tick().
class FormTimer : public QObject
{
    Q_OBJECT
public:
    explicit FormTimer(QObject *parent, int interval = 0, bool enabled = false,
                       const QString &name = QString());

    bool Enabled() const { return m_enabled; }
    void SetEnabled(bool on);
    int Interval() const { return m_interval; }
    void SetInterval(int ms);
    QString Tag;

    void SetHandler(std::function<void()> handler) { m_handler = std::move(handler); }
    // One tick, as the event loop would deliver it.
    void Tick();

    static void SetManualMode(bool manual);
    static bool ManualMode();

private:
    void sync();

    QTimer m_timer;
    std::function<void()> m_handler;
    int m_interval = 0;
    bool m_enabled = false;
};
