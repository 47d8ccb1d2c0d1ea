/*
 * Turns SIGTERM into an orderly quit of the Qt event loop: the handler only writes a byte to a
 * pipe, and a notifier in the loop reads it and quits.
 */
#include "ludra/TermSignal.h"
#include <QCoreApplication>
#include <QSocketNotifier>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace ludra {

namespace {

// -1 marks the pipe as not made.
int g_termPipe[2] = {-1, -1};

void OnTerm(int)
{
    const int saved = errno;
    const char byte = 1;
    // Async-signal-safe; a full pipe already holds the request.
    [[maybe_unused]] const ssize_t n = write(g_termPipe[1], &byte, 1);
    errno = saved;
}

}  // namespace

void InstallTermHandler()
{
    // A second call keeps the existing pipe.
    if (g_termPipe[0] >= 0)
        return;
    // Non-blocking, so that neither the handler nor the draining loop below can hang.
    if (pipe2(g_termPipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        g_termPipe[0] = g_termPipe[1] = -1;
        return;  // the default action still ends the program
    }
    struct sigaction action {};
    action.sa_handler = OnTerm;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
}

void QuitOnTerm(QCoreApplication& app)
{
    if (g_termPipe[0] < 0)
        return;
    auto* notifier = new QSocketNotifier(g_termPipe[0], QSocketNotifier::Read, &app);
    QObject::connect(notifier, &QSocketNotifier::activated, &app, [] {
        char buffer[16];
        // Empties the pipe, as several signals may have left several bytes.
        while (read(g_termPipe[0], buffer, sizeof buffer) > 0) {
        }
        QCoreApplication::quit();
    });
}

}  // namespace ludra
