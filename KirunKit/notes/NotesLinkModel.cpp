/*
 * Drives the screen that links browsers to the account, on top of NotesSync. Scanned or typed text
 * is looked up first and kept as a pending question; confirming it hands over the key and later
 * reloads the browser list, while a failure becomes a message. The work runs in coroutines counted
 * by track(). They hold guarded pointers to the model and the sync object and test them again
 * after waiting, since either can be destroyed meanwhile.
 */
#include "KirunKit/notes/NotesLinkModel.h"

#include "KirunKit/app/AppInstance.h"
#include "KirunKit/app/DeepLink.h"
#include "KirunKit/client/APIError.h"
#include "KirunKit/client/Keychain.h"
#include "KirunKit/notes/CryptoError.h"

#include <QCoreApplication>
#include <QCoro/QCoroTimer>
#include <QTextBoundaryFinder>
#include <QVariantMap>

using namespace Qt::StringLiterals;

namespace kirun {

namespace {

QString notFromYourAccount()
{
    return QCoreApplication::translate(
        "Default", "That code is not from your account. Open Conversations on %1 and scan again.")
        .arg(DeepLink::webHost());
}

} // namespace

NotesLinkModel::NotesLinkModel(QObject* parent)
    : NotesLinkModel(NotesSync::shared(appModel()), parent)
{ }

// State and browsers are not copied into the model: the getters read them from the sync object,
// and its signals are passed on so that listeners read again.
NotesLinkModel::NotesLinkModel(NotesSync& sync, QObject* parent)
    : QObject(parent)
    , m_sync(&sync)
{
    connect(&sync, &NotesSync::stateChanged, this, &NotesLinkModel::stateChanged);
    connect(&sync, &NotesSync::browsersChanged, this, &NotesLinkModel::browsersChanged);
}

NotesSync::State NotesLinkModel::state() const
{
    // Once the sync object is gone, the getters answer with neutral values instead of failing.
    return m_sync ? m_sync->state() : NotesSync::State::Unknown;
}

QString NotesLinkModel::code() const
{
    return m_sync ? m_sync->displayCode() : QString();
}

QVariantList NotesLinkModel::browsers() const
{
    QVariantList list;
    if (!m_sync)
        return list;
    for (const LinkedBrowser& browser : m_sync->browsers())
        list.append(QVariantMap { { u"id"_s, browser.id }, { u"label"_s, browser.label } });
    return list;
}

QString NotesLinkModel::webHost() const
{
    return DeepLink::webHost();
}

// Replaces the wait before the list is reloaded. Each connection takes its own copy, so a change
// here affects later connections only.
void NotesLinkModel::setSleeper(Sleeper sleeper)
{
    m_sleeper = std::move(sleeper);
}

// The count rises at once and falls when the task finishes. With the model as context, the
// callback does not run after the model is destroyed.
void NotesLinkModel::track(QCoro::Task<> task)
{
    ++m_busy;
    QCoro::connect(std::move(task), this, [this] { --m_busy; });
}

namespace {

QCoro::Task<> checkThenList(QPointer<NotesSync> sync)
{
    if (!sync)
        co_return;
    co_await sync->check();
    // Tested again because the object may have been destroyed while check() was suspended.
    if (sync)
        co_await sync->loadBrowsers();
}

QCoro::Task<> checkOnly(QPointer<NotesSync> sync)
{
    if (sync)
        co_await sync->check();
}

QCoro::Task<> startOverQuietly(QPointer<NotesSync> sync)
{
    if (!sync)
        co_return;
    try {
        co_await sync->startOver();
    } catch (const APIError&) {
        // The state stays as it was; the screen shows it.
    } catch (const KeychainError&) { }
}

} // namespace

void NotesLinkModel::appear()
{
    track(checkThenList(m_sync));
}

void NotesLinkModel::disappear()
{
    if (m_sync)
        m_sync->cancelLinking();
}

void NotesLinkModel::showCode()
{
    if (m_sync)
        m_sync->startLinking();
}

void NotesLinkModel::tryAgain()
{
    // The person asks: a keyring they declined to unlock may ask again.
    keychainAskAgain();
    track(checkOnly(m_sync));
}

void NotesLinkModel::startOver()
{
    keychainAskAgain();
    track(startOverQuietly(m_sync));
}

void NotesLinkModel::clearSaid()
{
    setSaid({});
}

void NotesLinkModel::setSaid(const QString& said)
{
    if (said == m_said)
        return;
    m_said = said;
    Q_EMIT saidChanged();
}

void NotesLinkModel::setAsking(std::optional<std::pair<LinkRequest, LinkInfo>> asking)
{
    // Compared before the move below, which replaces the old value, and announced after it, so
    // listeners already see the new one. Once the first test finds both sides alike, a set
    // `asking` means m_asking is set too.
    const bool changed = asking.has_value() != m_asking.has_value()
        || (asking && (asking->first != m_asking->first || asking->second != m_asking->second));
    m_asking = std::move(asking);
    if (changed)
        Q_EMIT askingChanged();
}

void NotesLinkModel::receive(const QString& text)
{
    track(receiveTask(QPointer(this), m_sync, text));
}

// Works through `self`, not `this`, because the model may be destroyed while the lookup is under
// way. It ends in a question to confirm or in a message; nothing is handed over here.
QCoro::Task<> NotesLinkModel::receiveTask(QPointer<NotesLinkModel> self, QPointer<NotesSync> sync, QString text)
{
    const std::optional<LinkRequest> request = LinkRequest::parse(text);
    // Anything else that reads as a bare code is looked up by it.
    const bool bare = !request && NotesSync::bareCode(text).has_value();
    if (!sync || (!request && !bare)) {
        if (self)
            self->setSaid(notFromYourAccount());
        co_return;
    }
    // Stays empty when the lookup fails, whether by a service error or a key that does not match;
    // both give the same message below.
    std::optional<std::pair<LinkRequest, LinkInfo>> found;
    try {
        if (request)
            found = std::pair { *request, co_await sync->lookUpBrowser(*request) };
        else
            found = co_await sync->lookUpCode(text);
    } catch (const APIError&) {
    } catch (const NotesSync::Problem&) { }
    if (!self)
        co_return;
    if (found)
        self->setAsking(std::move(found));
    else
        self->setSaid(notFromYourAccount());
}

void NotesLinkModel::dismissAsked()
{
    setAsking(std::nullopt);
}

void NotesLinkModel::connectAsked()
{
    if (!m_asking)
        return;
    // Copied out before the question is cleared, since clearing destroys the stored pair. Clearing
    // comes before the task starts, so a second press finds nothing to connect.
    const auto [request, info] = *m_asking;
    setAsking(std::nullopt);
    track(connectTask(QPointer(this), m_sync, request, info, m_sleeper));
}

QCoro::Task<> NotesLinkModel::connectTask(
    QPointer<NotesLinkModel> self, QPointer<NotesSync> sync, LinkRequest request, LinkInfo info, Sleeper sleeper)
{
    if (!sync)
        co_return;
    // Set only when approveBrowser returns normally, so the three kinds of failure share one
    // message.
    bool approved = false;
    try {
        co_await sync->approveBrowser(request.code, request.publicKey);
        approved = true;
    } catch (const APIError&) {
    } catch (const NotesSync::Problem&) {
    } catch (const CryptoError&) { }
    if (!approved) {
        if (self)
            self->setSaid(QCoreApplication::translate("Default", "Could not connect. Try again."));
        co_return;
    }
    if (self)
        self->setSaid(QCoreApplication::translate("Default", "Connected: %1").arg(info.label));
    // The service lists the browser once it has taken the key.
    if (sleeper)
        co_await sleeper(reloadDelay);
    else
        co_await QCoro::sleepFor(reloadDelay);
    // The list is reloaded even if the model is gone by now, because it belongs to the sync
    // object.
    if (sync)
        co_await sync->loadBrowsers();
}

QCoro::Task<> NotesLinkModel::disconnectTask(
    QPointer<NotesLinkModel> self, QPointer<NotesSync> sync, LinkedBrowser browser)
{
    if (!sync)
        co_return;
    // The browser stays listed when the service still links it; say so, or
    // the row would look like a button that does nothing.
    const bool gone = co_await sync->disconnectBrowser(browser);
    if (self && !gone)
        self->setSaid(QCoreApplication::translate("Default", "Could not disconnect. Try again."));
}

void NotesLinkModel::disconnect(const QString& browserID)
{
    if (!m_sync)
        return;
    // An id that is no longer listed does nothing.
    for (const LinkedBrowser& browser : m_sync->browsers()) {
        if (browser.id == browserID) {
            // Empties the old message first: setSaid stays silent for an equal text, so a second
            // failure in a row would otherwise not be announced.
            setSaid({});
            // The task gets its own copy of the browser, and the loop ends here, so a change to
            // the list cannot disturb either.
            track(disconnectTask(this, m_sync, browser));
            return;
        }
    }
}

// Decides whether typed text is ready to be acted on: returns it without outer spaces and tabs, or
// an empty string while it is not. "hello" has five letters and gives nothing; "hello world" has
// ten and is returned.
QString NotesLinkModel::acceptedCode(const QString& typed)
{
    qsizetype start = 0, end = typed.size();
    const auto blank = [](QChar c) { return c == u' ' || c == u'\t'; };
    while (start < end && blank(typed[start]))
        ++start;
    while (end > start && blank(typed[end - 1]))
        --end;
    const QString text = typed.sliced(start, end - start);
    // What the code parsers read goes on: a link text, or a bare code, which
    // mostly holds digits too.
    if (NotesSync::bareCode(text) || LinkRequest::parse(text))
        return text;
    // Anything else from ten letters on, which the section answers with why
    // it is not a code. Letters as the user sees them: one per grapheme whose first code
    // point is a letter of any script.
    int letters = 0;
    // An "e" followed by a combining accent is one grapheme and counts once. Digits, spaces and
    // signs do not count, so a long number that is no code gives an empty string.
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
    qsizetype from = 0;
    for (qsizetype to = graphemes.toNextBoundary(); to != -1; to = graphemes.toNextBoundary()) {
        const char32_t first = QStringView(text).sliced(from, to - from).toUcs4().value(0);
        letters += QChar::isLetter(first) ? 1 : 0;
        from = to;
    }
    return letters >= 10 ? text : QString();
}

} // namespace kirun

#include "moc_NotesLinkModel.cpp"
