/*
 * Turns a quit into a bounded wait. guardQuit() puts an event filter on the application; on a Quit
 * event it hurries the registered work and, if some is still unfinished, swallows the event and
 * polls until the work ends or the limit passes, then quits again with the filter standing aside.
 * SIGTERM joins the same path, because its handler only writes a byte that wakes the event loop,
 * which calls quit().
 */
#include "KirunKit/core/FinishBeforeQuit.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QSocketNotifier>
#include <QTimer>

#include <algorithm>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace kirun {

namespace {

// The write end for the signal handler, the read end for the event loop.
int terminatePipe[2] = { -1, -1 };

void onTerminate(int)
{
    const char byte = 1;
    // Nothing else is safe here; a full pipe already carries the news.
    [[maybe_unused]] const auto written = ::write(terminatePipe[0], &byte, 1);
}

constexpr std::chrono::milliseconds checkEvery { 50 };

} // namespace

FinishBeforeQuit& FinishBeforeQuit::instance()
{
    static FinishBeforeQuit* one = new FinishBeforeQuit;
    return *one;
}

void FinishBeforeQuit::add(QObject* owner, std::function<bool()> unfinished, std::function<void()> hurry)
{
    prune();
    m_entries.push_back({ owner, std::move(unfinished), std::move(hurry) });
}

void FinishBeforeQuit::prune()
{
    std::erase_if(m_entries, [](const Entry& entry) { return !entry.owner; });
}

bool FinishBeforeQuit::unfinished() const
{
    return std::any_of(
        m_entries.begin(), m_entries.end(), [](const Entry& entry) { return entry.owner && entry.unfinished(); });
}

void FinishBeforeQuit::hurry()
{
    prune();
    // A copy: hurrying may add or drop entries.
    const std::vector<Entry> entries = m_entries;
    for (const Entry& entry : entries) {
        // Hurrying an earlier entry may have destroyed this owner; the copied QPointer is null
        // then.
        if (entry.owner)
            entry.hurry();
    }
}

void FinishBeforeQuit::guardQuit(std::chrono::milliseconds limit)
{
    // Stored before the early return, so a later call still changes the limit, even for a quit
    // being held.
    m_limit = limit;
    if (m_guarding)
        return;
    m_guarding = true;
    QCoreApplication::instance()->installEventFilter(this);
    watchTerminate();
}

void FinishBeforeQuit::watchTerminate()
{
    // Non-blocking at both ends: the handler's write cannot stall, and the read loop below stops
    // once the bytes are drained.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, terminatePipe) != 0)
        return;
    auto* notifier = new QSocketNotifier(terminatePipe[1], QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, [] {
        char bytes[16];
        while (::read(terminatePipe[1], bytes, sizeof bytes) > 0) { }
        QCoreApplication::quit();
    });
    struct sigaction action = {};
    action.sa_handler = onTerminate;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &action, nullptr);
}

bool FinishBeforeQuit::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::Quit || watched != QCoreApplication::instance() || m_lettingGo)
        return QObject::eventFilter(watched, event);
    // A further quit while one is held is swallowed without hurrying again or starting a second
    // timer.
    if (!m_holding) {
        hurry();
        if (!unfinished())
            return QObject::eventFilter(watched, event);
        holdQuit();
    }
    // Held: the quit goes on once the work is done (or the time is up).
    return true;
}

void FinishBeforeQuit::holdQuit()
{
    m_holding = true;
    auto* timer = new QTimer(this);
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    connect(timer, &QTimer::timeout, this, [this, timer, clock] {
        // The limit is checked only on a tick: with 120 ms, the ticks near 50 and 100 wait and the
        // one near 150 lets go.
        if (unfinished() && clock->elapsed() < m_limit.count())
            return;
        timer->deleteLater();
        m_holding = false;
        // Raised only around quit(), whose Quit event must pass the filter during the call; a
        // later quit is guarded again.
        m_lettingGo = true;
        QCoreApplication::quit();
        m_lettingGo = false;
    });
    timer->start(checkEvery);
}

} // namespace kirun

#include "moc_FinishBeforeQuit.cpp"
