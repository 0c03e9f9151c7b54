#pragma once

#include <functional>

// Yielding and waiting on the one GUI thread.
namespace Events {

// Runs whatever is pending (clicks, timers, painting) and returns.
void DoEvents();
// Waits ms milliseconds while the window stays responsive.
void Wait(int ms);
// Seconds since an arbitrary start, with fractions; only differences matter.
double Clock();

// Tests run with manual timers; a loop that yields until an animation ends
// would then spin forever, so DoEvents also calls this hook, which the tests
// use to deliver the ticks themselves.
void SetYieldHook(std::function<void()> hook);

// Tests also stand a clock of their own in place of the real one; while it is
// set, time moves only when the test moves it, so Wait returns at once.
void SetClockHook(std::function<double()> clock);

} // namespace Events
