#include "ProcessSignals.h"

#include <csignal>

namespace {

void ignoreSignal(int) {}

} // namespace

void ProcessSignals::FailWritesPastFileSizeLimit()
{
    // A handler that does nothing rather than SIG_IGN: an ignored signal stays
    // ignored in the programs we start (the browser for the About box's
    // page), a handled one goes back to its default there.
    struct sigaction action = {};
    action.sa_handler = ignoreSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGXFSZ, &action, nullptr);
}
