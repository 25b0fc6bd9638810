/*
 * Holds at most one waiting browser sign-in and passes its answer to the coroutine that asked for
 * it. next() installs a Wait and suspends on its ended signal; take() and deliver() pass incoming
 * answers to offer(), which checks them against the matcher. Answer, cancel and timeout meet in
 * end(), which clears m_wait and resumes next() with a text, or with null for
 * SignInError::cancelled.
 */
#include "KirunKit/signin/SignInRedirects.h"

#include "KirunKit/signin/LinkedInAuth.h"
#include "KirunKit/signin/SignInError.h"

#include <QCoro/QCoroSignal>
#include <QLoggingCategory>
#include <QPointer>
#include <QTimer>
#include <QUrl>

namespace kirun {

namespace {
Q_LOGGING_CATEGORY(signInAnswers, "kirun.signin")
} // namespace

// One waiting sign-in. `ended` carries the answer, or a null text when the
// wait ended without one.
class SignInRedirects::Wait : public QObject
{
    Q_OBJECT
public:
    Wait(Source source, Matcher ours)
        : source(source)
        , ours(std::move(ours))
    { }
    const Source source;
    const Matcher ours;
    QTimer timeout;

Q_SIGNALS:
    void ended(const QString& answer);
};

SignInRedirects::SignInRedirects(QObject* parent)
    : QObject(parent)
{ }

SignInRedirects::~SignInRedirects()
{
    if (m_wait) {
        // End quietly: no listener of waitingChanged may run in a destructor.
        const std::shared_ptr<Wait> wait = std::move(m_wait);
        Q_EMIT wait->ended(QString());
    }
}

QCoro::Task<QString> SignInRedirects::next(Source source, Matcher ours)
{
    end(std::nullopt);
    const auto wait = std::make_shared<Wait>(source, std::move(ours));
    wait->timeout.setSingleShot(true);
    connect(&wait->timeout, &QTimer::timeout, this, [this, raw = wait.get()] {
        if (m_wait.get() == raw)
            end(std::nullopt);
    });
    wait->timeout.start(m_longestWait);
    m_wait = wait;
    Q_EMIT waitingChanged();

    const QString answer = co_await qCoro(wait.get(), &Wait::ended);
    // Null means no answer; an empty text that is not null would still count as one.
    if (answer.isNull())
        throw SignInError::cancelled();
    co_return answer;
}

bool SignInRedirects::take(const QString& link)
{
    if (!m_wait || m_wait->source != Source::AppLink)
        return false;
    if (QUrl(link).scheme() != LinkedInAuth::callbackScheme)
        return false;
    // The link counts as taken even when offer() refuses it as another attempt's.
    offer(link);
    return true;
}

void SignInRedirects::deliver(const QString& answer)
{
    if (m_wait && m_wait->source == Source::Loopback)
        offer(answer);
}

void SignInRedirects::offer(const QString& answer)
{
    if (m_wait->ours && !m_wait->ours(answer)) {
        // The answer carries tokens or codes: only that it came is written.
        qCWarning(signInAnswers) << "a sign-in answer of another attempt was ignored";
        return;
    }
    end(answer);
}

std::function<void()> SignInRedirects::cancellerOfCurrent()
{
    return [self = QPointer<SignInRedirects>(this), current = std::weak_ptr<Wait>(m_wait)] {
        const std::shared_ptr<Wait> wait = current.lock();
        // A live weak pointer is not enough: next() holds the old Wait until its coroutine
        // finishes, so the wait must also still be the current one.
        if (self && wait && self->m_wait == wait)
            self->end(std::nullopt);
    };
}

void SignInRedirects::cancel()
{
    end(std::nullopt);
}

void SignInRedirects::end(std::optional<QString> answer)
{
    if (!m_wait)
        return;
    // Moved out before the signals, so their listeners see waiting() as false and one that starts
    // a new sign-in keeps its own m_wait. The local pointer keeps the Wait alive while it emits.
    const std::shared_ptr<Wait> wait = std::move(m_wait);
    m_wait.reset();
    wait->timeout.stop();
    Q_EMIT waitingChanged();
    Q_EMIT wait->ended(answer ? *answer : QString());
}

} // namespace kirun

#include "SignInRedirects.moc"
#include "moc_SignInRedirects.cpp"
