#pragma once

#include "KirunKit/client/APIError.h"
#include "KirunKit/pages/MyPageModel.h"

#include <QAbstractListModel>
#include <QCoro/QCoroTask>
#include <QList>
#include <QObject>
#include <QPointer>

#include <optional>

namespace kirun {
class AppModel;
}

namespace kirun::pages {

// The account's pages as rows for the tabs: role "page" (MyPageModel).
class PageModelsList : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    using QAbstractListModel::QAbstractListModel;
    int count() const { return int(m_pages.size()); }
    const QList<MyPageModel*>& pages() const { return m_pages; }
    // Replaces the rows (the models are owned by PagesModel).
    void show(const QList<MyPageModel*>& pages);
    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void countChanged();

private:
    QList<MyPageModel*> m_pages;
};

// All public pages of the signed-in account: the personal page first, then
// the company pages, five at most; which one is chosen; whether the new
// company page panel is open; the error line of the page section. It reads
// the list, merges it with the models in hand without losing unsaved edits,
// creates company pages locally and deletes pages. Main thread only.
class PagesModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(kirun::pages::PageModelsList* pages READ pagesList CONSTANT)
    Q_PROPERTY(QString selected READ selectedText WRITE setSelectedText NOTIFY selectedChanged)
    Q_PROPERTY(kirun::pages::MyPageModel* current READ current NOTIFY currentChanged)
    Q_PROPERTY(bool asking READ asking WRITE setAsking NOTIFY askingChanged)
    Q_PROPERTY(bool loaded READ loaded NOTIFY loadedChanged)
    Q_PROPERTY(bool canAdd READ canAdd NOTIFY pagesChanged)
    Q_PROPERTY(QString errorText READ errorText NOTIFY errorChanged)
    // The section's one error line: the last failed action's message until
    // a later one succeeds.
    Q_PROPERTY(QString problem READ problem WRITE setProblem NOTIFY problemChanged)

public:
    static constexpr int pageLimit = 5;

    explicit PagesModel(AppModel& app, QObject* parent = nullptr);
    // Pages whose save, picture or logo action still runs are handed to the
    // app model until it ends, so its answer reaches the page and the account.
    ~PagesModel() override;

    const QList<MyPageModel*>& pages() const { return m_list.pages(); }
    PageModelsList* pagesList() { return &m_list; }
    const std::optional<QString>& selected() const { return m_selected; }
    void setSelected(const std::optional<QString>& localID);
    QString selectedText() const { return m_selected.value_or(QString()); }
    void setSelectedText(const QString& localID);
    MyPageModel* current() const;
    bool asking() const { return m_asking; }
    void setAsking(bool asking);
    bool loaded() const { return m_loaded; }
    bool canAdd() const { return pages().size() < pageLimit; }
    const std::optional<APIError>& error() const { return m_error; }
    QString errorText() const { return m_error ? m_error->userMessage() : QString(); }
    QString problem() const { return m_problem; }
    void setProblem(const QString& problem);

    // Reads the list and merges it; never throws. A service without a page
    // list (404) falls back to the single personal page.
    QCoro::Task<> load();
    // A local company page named by the trimmed name (80 characters at most),
    // appended and chosen; nothing for a blank name, a full list or a legacy
    // list.
    Q_INVOKABLE void create(const QString& name);
    // Deletes a page: a stored page through the service (throws its error
    // and changes nothing), a page never stored at once. A legacy page the
    // service holds is not deleted here: nothing happens. The request ends
    // even when this model goes first; the account then still loses the
    // nickname of a deleted personal page.
    QCoro::Task<> remove(QPointer<MyPageModel> page);
    // Whether the page may be offered for deletion: a legacy page the
    // service holds cannot be deleted from here.
    static bool canDelete(const MyPageModel& page);

    // For views: run without waiting; a failed delete lands in `problem`.
    Q_INVOKABLE void requestLoad();
    // "Try again" under a failed load: the failure goes while the list is
    // read again.
    Q_INVOKABLE void retry();
    Q_INVOKABLE void requestRemove(kirun::pages::MyPageModel* page);
    Q_INVOKABLE bool deletable(kirun::pages::MyPageModel* page) const { return page && canDelete(*page); }

Q_SIGNALS:
    void selectedChanged();
    void currentChanged();
    void askingChanged();
    void loadedChanged();
    void pagesChanged();
    void errorChanged();
    void problemChanged();

private:
    MyPageModel* adopt(MyPageModel* page);
    MyPageModel* makeStored(const MyPage& page);
    MyPageModel* makeLocal(const MyPage& page);
    void letGo(MyPageModel* page);
    void setPages(QList<MyPageModel*> pages);
    void normaliseSelection();
    void setLoaded();
    void setError(const std::optional<APIError>& error);
    QCoro::Task<> loadLegacy();
    QString jobTitle() const;

    AppModel& m_app;
    PageModelsList m_list;
    std::optional<QString> m_selected;
    bool m_asking = false;
    bool m_loaded = false;
    std::optional<APIError> m_error;
    QString m_problem;
    QPointer<MyPageModel> m_current;
};

} // namespace kirun::pages
