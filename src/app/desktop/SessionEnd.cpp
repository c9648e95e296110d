/*
 * Turns termination signals and the session manager's commit request into calls of one callback. A
 * signal handler may do very little, so it writes a byte into a socket pair, and a notifier on the
 * other end reads it in the event loop and calls m_end there.
 */
#include "SessionEnd.h"

#include <QGuiApplication>
#include <QSessionManager>
#include <QSocketNotifier>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {

constexpr int kSignals[] = {SIGTERM, SIGHUP, SIGINT};
// Global because the handler gets no object; -1 marks a pair not made yet, and a later CSessionEnd
// reuses an open one.
int g_pipe[2] = {-1, -1};

// Only async-signal-safe work here: one byte down the pipe wakes the loop.
void OnSignal(int)
{
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(g_pipe[0], &byte, 1);
}

} // namespace

CSessionEnd::CSessionEnd(std::function<void()> end, QObject* parent)
    : QObject(parent), m_end(std::move(end))
{
    if (g_pipe[0] < 0 && ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, g_pipe) != 0) {
        g_pipe[0] = g_pipe[1] = -1;
    }
    // Handlers go in only once the pair exists, so without it the signals keep their previous
    // action.
    if (g_pipe[0] >= 0) {
        m_notifier = new QSocketNotifier(g_pipe[1], QSocketNotifier::Read, this);
        connect(m_notifier, &QSocketNotifier::activated, this, [this] {
            char byte = 0;
            // Left unread, the byte would trigger the notifier again at once.
            [[maybe_unused]] const ssize_t got = ::read(g_pipe[1], &byte, 1);
            m_end();
        });
        struct sigaction action
        {};
        action.sa_handler = &OnSignal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        for (int signal : kSignals)
            ::sigaction(signal, &action, nullptr);
    }
#if QT_CONFIG(sessionmanager)
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        connect(app, &QGuiApplication::commitDataRequest, this,
                [this](QSessionManager&) { m_end(); });
#endif
}

CSessionEnd::~CSessionEnd()
{
    // Back to the default: once the window is gone, a signal ends the
    // program the ordinary way.
    for (int signal : kSignals)
        ::signal(signal, SIG_DFL);
}
