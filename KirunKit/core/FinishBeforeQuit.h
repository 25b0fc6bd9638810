#pragma once

#include <QObject>
#include <QPointer>

#include <chrono>
#include <functional>
#include <vector>

namespace kirun {

// Work that must not be cut off when the app quits (a change the person made
// but the service has not been sent yet). The app's quit (the window closed,
// a quit request, SIGTERM) waits for it, hurried, for a bounded time before
// the process ends. Main thread only.
class FinishBeforeQuit : public QObject
{
    Q_OBJECT

public:
    static FinishBeforeQuit& instance();

    // `unfinished` says whether the owner still has work on its way;
    // `hurry` starts what only waits. Dropped when the owner goes.
    void add(QObject* owner, std::function<bool()> unfinished, std::function<void()> hurry);
    bool unfinished() const;
    // Hurries every owner's work.
    void hurry();

    // From now on the application's quit is held while work is unfinished:
    // the work is hurried and the quit goes on once it is done, or after
    // `limit`. SIGTERM becomes such a quit (through a pipe the event loop
    // watches: a signal handler may only write to it).
    void guardQuit(std::chrono::milliseconds limit);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Entry
    {
        QPointer<QObject> owner;
        std::function<bool()> unfinished;
        std::function<void()> hurry;
    };
    void prune();
    void holdQuit();
    void watchTerminate();

    std::vector<Entry> m_entries;
    std::chrono::milliseconds m_limit { 0 };
    bool m_guarding = false;
    bool m_holding = false;
    bool m_lettingGo = false;
};

} // namespace kirun
