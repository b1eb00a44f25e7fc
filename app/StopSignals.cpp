/*
 * Keeps the latest SIGINT or SIGTERM number in one flag for the run to poll.
 */
#include "app/StopSignals.h"

#include <signal.h>

#include <csignal>

namespace StopSignals {
namespace {
// The handler can interrupt any instruction, so it writes only this type, without locks.
volatile std::sig_atomic_t received = 0;

void Note(int signal) { received = signal; }
}  // namespace

void Install() {
    struct sigaction action = {};
    action.sa_handler = Note;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
    sigset_t both;
    sigemptyset(&both);
    sigaddset(&both, SIGINT);
    sigaddset(&both, SIGTERM);
    sigprocmask(SIG_UNBLOCK, &both, nullptr);
}

int Received() { return received; }

}  // namespace StopSignals
