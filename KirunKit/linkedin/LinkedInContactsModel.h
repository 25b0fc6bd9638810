#pragma once

#include "KirunKit/api/LinkedIn.h"
#include "KirunKit/linkedin/LinkedInProblem.h"
#include "KirunKit/linkedin/LinkedInSearch.h"

#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <optional>

namespace kirun {

class APIError;
class AppModel;

// The user's imported LinkedIn contacts: loads them, sends a LinkedIn export
// for the service to read, deletes them all, searches them and writes them
// out as CSV. The service reads the export and matches contacts to accounts;
// the model never looks into the file, it forwards its bytes. Nothing is
// kept on the device.
//
// Every operation ends in the model's state, never in an exception: a
// service failure becomes `problem`, anything else (the model went away)
// changes nothing but `loaded` or `busy`. Each outcome is applied in one
// step. The model neither refuses nor queues a call while busy: the screen
// decides what can be pressed.
class LinkedInContactsModel : public QObject
{
    Q_OBJECT
    // The root model; QML sets it once and the first load starts.
    Q_PROPERTY(QObject* app READ appObject WRITE setAppObject NOTIFY appChanged)
    Q_PROPERTY(int count READ count NOTIFY contactsChanged)
    Q_PROPERTY(QUrl inviteURL READ inviteURLValue NOTIFY inviteURLChanged)
    // The invitation link as text; empty without one.
    Q_PROPERTY(QString inviteLink READ inviteLink NOTIFY inviteURLChanged)
    Q_PROPERTY(QDateTime importedAt READ importedAtValue NOTIFY importedAtChanged)
    Q_PROPERTY(bool loaded READ loaded NOTIFY loadedChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
    Q_PROPERTY(bool hasLastImport READ hasLastImport NOTIFY lastImportChanged)
    Q_PROPERTY(int lastImportKept READ lastImportKept NOTIFY lastImportChanged)
    Q_PROPERTY(bool hasProblem READ hasProblem NOTIFY problemChanged)
    // The problem line, in the interface language; empty without a problem.
    Q_PROPERTY(QString problemText READ problemText NOTIFY problemChanged)

public:
    using Problem = LinkedInProblem;

    explicit LinkedInContactsModel(QObject* parent = nullptr);
    explicit LinkedInContactsModel(AppModel& app, QObject* parent = nullptr);

    AppModel* app() const;
    QObject* appObject() const;
    void setAppObject(QObject* app);

    const QList<LinkedInContact>& contacts() const { return m_contacts; }
    int count() const { return int(m_contacts.size()); }
    const std::optional<QUrl>& inviteURL() const { return m_inviteURL; }
    QUrl inviteURLValue() const { return m_inviteURL.value_or(QUrl()); }
    QString inviteLink() const { return m_inviteURL ? m_inviteURL->toString() : QString(); }
    const std::optional<QDateTime>& importedAt() const { return m_importedAt; }
    QDateTime importedAtValue() const { return m_importedAt.value_or(QDateTime()); }
    bool loaded() const { return m_loaded; }
    bool busy() const { return m_busy; }
    const std::optional<LinkedInImport>& lastImport() const { return m_lastImport; }
    bool hasLastImport() const { return m_lastImport.has_value(); }
    int lastImportKept() const { return m_lastImport ? int(m_lastImport->kept) : 0; }
    const std::optional<Problem>& problem() const { return m_problem; }
    bool hasProblem() const { return m_problem.has_value(); }
    QString problemText() const { return m_problem ? m_problem->text() : QString(); }

    // Reads the list from the service.
    QCoro::Task<> load();
    // Sends the export's bytes as they are, then loads the list again; busy
    // until that load has ended.
    QCoro::Task<> importArchive(QByteArray bytes);
    // Deletes every imported contact of the account.
    QCoro::Task<> deleteAll();

    // The contacts holding every word of the query (linkedInSearchWords), in list order.
    QList<LinkedInContact> matching(const QString& query) const;
    // The rows of `contacts` that `matching` gives, for lists that keep rows.
    QList<qsizetype> matchingRows(const QString& query) const;
    // The contacts already on KIRUN, in list order.
    QList<LinkedInContact> onKirun() const;
    // The whole list (never a search result) as CSV text.
    QString csvText() const;

    static Problem problemFrom(const APIError& error) { return Problem::from(error); }

    // For the screen: each runs on after the screen has gone.
    Q_INVOKABLE void startLoad();
    // Reads the whole chosen file and imports it; a file that cannot be read
    // or is empty sends nothing and shows nothing.
    Q_INVOKABLE void importFile(const QString& path);
    Q_INVOKABLE void startDeleteAll();
    // The CSV could not be written where the user chose: the system's
    // description in the problem line.
    void showWriteFailure(const QString& description) { setProblem(Problem::failed(description)); }

Q_SIGNALS:
    void appChanged();
    void contactsChanged();
    void inviteURLChanged();
    void importedAtChanged();
    void loadedChanged();
    void busyChanged();
    void lastImportChanged();
    void problemChanged();

private:
    void applyList(const LinkedInContacts& answer);
    void setLoaded();
    void setBusy(bool busy);
    void setLastImport(std::optional<LinkedInImport> result);
    void setProblem(std::optional<Problem> problem);
    void setFailure(const APIError& error);

    QPointer<AppModel> m_app;
    QList<LinkedInContact> m_contacts;
    LinkedInSearch m_search;
    std::optional<QUrl> m_inviteURL;
    std::optional<QDateTime> m_importedAt;
    bool m_loaded = false;
    bool m_busy = false;
    std::optional<LinkedInImport> m_lastImport;
    std::optional<Problem> m_problem;
};

} // namespace kirun
