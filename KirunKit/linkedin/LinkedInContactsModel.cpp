/*
 * Holds the contact list, its search texts and the state the screen shows, and changes them only
 * through setters and steps that signal a real change. load, importArchive and deleteAll are
 * coroutines that send one request, turn an APIError into a problem and apply a good answer; an
 * import ends with a load. The start functions and importFile launch them without waiting. Since
 * the model can be destroyed while a request is under way, each coroutine checks its own QPointer
 * after waiting, before it touches a member.
 */
#include "KirunKit/linkedin/LinkedInContactsModel.h"

#include "KirunKit/api/LinkedInEndpoints.h"
#include "KirunKit/app/AppModel.h"
#include "KirunKit/client/APIError.h"
#include "KirunKit/client/AuthSession.h"
#include "KirunKit/design/InterfaceLocale.h"
#include "KirunKit/linkedin/LinkedInCsv.h"

#include <QFile>
#include <QFileInfo>

namespace kirun {

namespace {

// The invitation link as a link that can be shared: an absolute address
// with a host; absent for any other text.
std::optional<QUrl> invitationLink(const QString& text)
{
    // Strict parsing rejects malformed text instead of repairing it. "/join" is relative and
    // "mailto:someone" has a scheme but no host, so neither gives a link.
    const QUrl url(text, QUrl::StrictMode);
    if (text.isEmpty() || !url.isValid() || url.isRelative() || url.host().isEmpty())
        return std::nullopt;
    return url;
}

} // namespace

LinkedInContactsModel::LinkedInContactsModel(QObject* parent)
    : QObject(parent)
{
    // The problem is stored as a kind and its text is made on each read, so a language change
    // alters problemText without setProblem being called. The signal makes bindings read it again.
    connect(&InterfaceLocale::instance(), &InterfaceLocale::localeIDChanged, this, [this] {
        if (m_problem)
            Q_EMIT problemChanged();
    });
}

LinkedInContactsModel::LinkedInContactsModel(AppModel& app, QObject* parent)
    : LinkedInContactsModel(parent)
{
    m_app = &app;
}

AppModel* LinkedInContactsModel::app() const
{
    return m_app;
}

QObject* LinkedInContactsModel::appObject() const
{
    return m_app;
}

void LinkedInContactsModel::setAppObject(QObject* app)
{
    auto* model = qobject_cast<AppModel*>(app);
    // The first real AppModel stays for good. Null or an object of another type is ignored and
    // does not use up that one chance.
    if (m_app || !model)
        return;
    m_app = model;
    Q_EMIT appChanged();
}

QCoro::Task<> LinkedInContactsModel::load()
{
    const QPointer<LinkedInContactsModel> self(this);
    const QPointer<AppModel> app = m_app;
    // loaded says that an attempt has ended, not that it succeeded: it is also set without an app
    // and after a failure.
    if (!app) {
        setLoaded();
        co_return;
    }
    const auto request = Endpoints::linkedInContacts();
    try {
        // The request is tied to this model, unlike those of an import or a deletion, which are
        // tied to the root model.
        const LinkedInContacts answer = co_await app->session().send(request, this);
        if (!self)
            co_return;
        applyList(answer);
        setProblem(std::nullopt);
    } catch (const APIError& error) {
        // A cancelled request is no problem to show; an earlier problem stays as it was.
        if (self && !error.isCancelled())
            self->setFailure(error);
    }
    if (self)
        self->setLoaded();
}

QCoro::Task<> LinkedInContactsModel::importArchive(QByteArray bytes)
{
    const QPointer<LinkedInContactsModel> self(this);
    const QPointer<AppModel> app = m_app;
    if (!app)
        co_return;
    setBusy(true);
    const auto request = Endpoints::importLinkedInContacts(bytes);
    std::optional<LinkedInImport> result;
    try {
        // Tied to the root model, not to this one: an upload the service is
        // reading is not given up when the screen goes.
        result = co_await app->session().send(request, app.get());
    } catch (const APIError& error) {
        if (self && !error.isCancelled())
            self->setFailure(error);
    }
    if (!self)
        co_return;
    // No result means the send failed or was cancelled. The list and the last import stay as they
    // were.
    if (!result) {
        setBusy(false);
        co_return;
    }
    setLastImport(result);
    // Cleared before the reload, so that a problem the reload reports is not wiped. The import
    // still counts as done if that reload fails.
    setProblem(std::nullopt);
    co_await load();
    if (self)
        self->setBusy(false);
}

QCoro::Task<> LinkedInContactsModel::deleteAll()
{
    const QPointer<LinkedInContactsModel> self(this);
    const QPointer<AppModel> app = m_app;
    if (!app)
        co_return;
    setBusy(true);
    const auto request = Endpoints::deleteLinkedInContacts();
    bool deleted = false;
    try {
        co_await app->session().send(request, app.get());
        deleted = true;
    } catch (const APIError& error) {
        if (self && !error.isCancelled())
            self->setFailure(error);
    }
    if (!self)
        co_return;
    if (deleted) {
        // The list is emptied here without asking the service again. The invitation link is left
        // as it was.
        if (!m_contacts.isEmpty()) {
            m_contacts.clear();
            m_search.reset(m_contacts);
            Q_EMIT contactsChanged();
        }
        if (m_importedAt) {
            m_importedAt.reset();
            Q_EMIT importedAtChanged();
        }
        setLastImport(std::nullopt);
        setProblem(std::nullopt);
    }
    setBusy(false);
}

QList<LinkedInContact> LinkedInContactsModel::matching(const QString& query) const
{
    // A query of spaces alone has no words and gives the whole list, the same answer rowsMatching
    // would give row by row.
    const QStringList words = linkedInSearchWords(query);
    if (words.isEmpty())
        return m_contacts;
    QList<LinkedInContact> found;
    for (qsizetype row : m_search.rowsMatching(words))
        found.append(m_contacts.at(row));
    return found;
}

QList<qsizetype> LinkedInContactsModel::matchingRows(const QString& query) const
{
    return m_search.rowsMatching(linkedInSearchWords(query));
}

QList<LinkedInContact> LinkedInContactsModel::onKirun() const
{
    QList<LinkedInContact> found;
    for (const LinkedInContact& contact : m_contacts) {
        if (contact.onKirun)
            found.append(contact);
    }
    return found;
}

QString LinkedInContactsModel::csvText() const
{
    return kirun::csvText(m_contacts);
}

void LinkedInContactsModel::startLoad()
{
    QCoro::connect(load(), this, [] {});
}

void LinkedInContactsModel::importFile(const QString& path)
{
    QFile file(path);
    // Only a plain file: a pipe or a device ("All files" offers them) would
    // be read without end.
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return;
    const QByteArray bytes = file.readAll();
    // A read error partway can leave the first part of the file in the array, so the error is
    // checked as well as the size; half an export is not sent.
    if (file.error() != QFileDevice::NoError || bytes.isEmpty())
        return;
    // Not tied to this object's lifetime: the upload runs to its end.
    [](QPointer<LinkedInContactsModel> model, QByteArray chosen) -> QCoro::Task<> {
        if (model)
            co_await model->importArchive(std::move(chosen));
    }(this, bytes);
}

void LinkedInContactsModel::startDeleteAll()
{
    // The model comes in as a parameter, not a capture. Parameters are copied into the coroutine's
    // frame, while captures would die with the temporary lambda at the end of this statement,
    // though the coroutine may still be waiting.
    [](QPointer<LinkedInContactsModel> model) -> QCoro::Task<> {
        if (model)
            co_await model->deleteAll();
    }(this);
}

void LinkedInContactsModel::applyList(const LinkedInContacts& answer)
{
    if (answer.contacts != m_contacts) {
        m_contacts = answer.contacts;
        // The search texts must be renewed before the signal, because LinkedInContactList rebuilds
        // inside it and uses the rows found as indexes. With texts left from ten contacts and a
        // new list of three, row 7 could be looked up past the end.
        m_search.reset(m_contacts);
        Q_EMIT contactsChanged();
    }
    if (answer.importedAt != m_importedAt) {
        m_importedAt = answer.importedAt;
        Q_EMIT importedAtChanged();
    }
    // A link that cannot be used becomes absent and replaces an earlier good one.
    const std::optional<QUrl> link = invitationLink(answer.inviteUrl);
    if (link != m_inviteURL) {
        m_inviteURL = link;
        Q_EMIT inviteURLChanged();
    }
}

void LinkedInContactsModel::setLoaded()
{
    if (m_loaded)
        return;
    m_loaded = true;
    Q_EMIT loadedChanged();
}

void LinkedInContactsModel::setBusy(bool busy)
{
    if (busy == m_busy)
        return;
    m_busy = busy;
    Q_EMIT busyChanged();
}

void LinkedInContactsModel::setLastImport(std::optional<LinkedInImport> result)
{
    if (result == m_lastImport)
        return;
    m_lastImport = result;
    Q_EMIT lastImportChanged();
}

void LinkedInContactsModel::setProblem(std::optional<Problem> problem)
{
    if (problem == m_problem)
        return;
    m_problem = std::move(problem);
    Q_EMIT problemChanged();
}

void LinkedInContactsModel::setFailure(const APIError& error)
{
    setProblem(problemFrom(error));
}

} // namespace kirun

#include "moc_LinkedInContactsModel.cpp"
