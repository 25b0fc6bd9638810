/*
 * Keeps the models of the account's pages, the selection and the error lines in step while pages
 * are loaded, created and deleted. load() merges the service's answer with models that hold
 * unsaved edits; its list, like those of create() and remove(), goes through setPages(), which
 * swaps the rows, lets go of dropped models and announces a new current page. Models are children
 * of this object until letGo() schedules their deletion or hands a held one to the app. Requests
 * are awaited, so remove() copies what it needs first: the page or this object may be gone
 * afterwards.
 */
#include "KirunKit/pages/PagesModel.h"

#include "KirunKit/api/PageEndpoints.h"
#include "KirunKit/app/AppModel.h"
#include "KirunKit/client/AuthSession.h"
#include "KirunKit/design/Graphemes.h"

using namespace Qt::StringLiterals;

namespace kirun::pages {

namespace {

constexpr int pageRole = Qt::UserRole + 1;

bool isCompanyModel(const MyPageModel* model)
{
    return model->isCompany();
}

std::optional<QString> storedId(const MyPageModel* model)
{
    return model->pageID();
}

// Failures of a view's delete land in the section's error line; other
// errors and cancellations say nothing.
QCoro::Task<> removeAndReport(QPointer<PagesModel> pages, QPointer<MyPageModel> page)
{
    try {
        co_await pages->remove(page);
    } catch (const APIError& error) {
        // The section may have closed during the await, so the pointer is tested again before the
        // message is set.
        if (pages && !error.isCancelled())
            pages->setProblem(error.userMessage());
        co_return;
    }
    // Also reached when remove() returned without deleting, so an older message is cleared then
    // too.
    if (pages)
        pages->setProblem({});
}

// The account's nickname went with its personal page; nothing when another
// account is signed in by now.
void forgetNick(AppModel& app, const std::optional<QUuid>& account)
{
    // The user is copied, changed and handed back through apply(). An empty account equals no id,
    // so a delete begun while signed out changes nothing here.
    if (auto user = app.user(); user && user->id == account && user->nick) {
        user->nick.reset();
        app.apply(user);
    }
}

} // namespace

void PageModelsList::show(const QList<MyPageModel*>& pages)
{
    // The same models in the same order cause no reset, which would make views rebuild their
    // delegates.
    if (pages == m_pages)
        return;
    const bool countChanges = pages.size() != m_pages.size();
    beginResetModel();
    m_pages = pages;
    endResetModel();
    if (countChanges)
        Q_EMIT countChanged();
}

int PageModelsList::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_pages.size());
}

QVariant PageModelsList::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid) || role != pageRole)
        return {};
    return QVariant::fromValue(m_pages[index.row()]);
}

QHash<int, QByteArray> PageModelsList::roleNames() const
{
    return { { pageRole, "page" } };
}

PagesModel::PagesModel(AppModel& app, QObject* parent)
    : QObject(parent)
    , m_app(app)
{ }

PagesModel::~PagesModel()
{
    // QObject's own destructor deletes the remaining children at once, so a held page has to move
    // to the app before that. Going by children rather than by pages() also reaches a model that
    // was adopted but not yet listed.
    for (MyPageModel* page : findChildren<MyPageModel*>(Qt::FindDirectChildrenOnly))
        letGo(page);
}

void PagesModel::letGo(MyPageModel* page)
{
    if (!page->held()) {
        // Deletion waits for the event loop, so code further up the stack can finish with the
        // pointer.
        page->deleteLater();
        return;
    }
    // The section's error line goes with this model; the page reports to it
    // only while both live.
    page->setParent(&m_app);
    connect(page, &MyPageModel::released, page, &QObject::deleteLater);
}

QString PagesModel::jobTitle() const
{
    const auto& user = m_app.user();
    return user ? user->jobTitle.value_or(QString()) : QString();
}

MyPageModel* PagesModel::adopt(MyPageModel* page)
{
    page->setParent(this);
    // Card saves and picture actions report into the section's error line.
    connect(page, &MyPageModel::succeeded, this, [this] { setProblem({}); });
    connect(page, &MyPageModel::cleared, this, [this] { setProblem({}); });
    connect(page, &MyPageModel::failed, this, &PagesModel::setProblem);
    return page;
}

MyPageModel* PagesModel::makeStored(const MyPage& page)
{
    return adopt(new MyPageModel(m_app, page, true, false));
}

MyPageModel* PagesModel::makeLocal(const MyPage& page)
{
    return adopt(new MyPageModel(m_app, page, false, false));
}

void PagesModel::setPages(QList<MyPageModel*> next)
{
    const QList<MyPageModel*> before = pages();
    // The rows change before old models are let go, so views stop using them first.
    m_list.show(next);
    for (MyPageModel* old : before) {
        if (!next.contains(old))
            letGo(old);
    }
    if (before != next)
        Q_EMIT pagesChanged();
    // The selection is not touched here, but current() may answer differently with the new list.
    // m_current holds the page last announced, and setSelected() compares against it too, so one
    // change is not announced twice.
    if (MyPageModel* now = current(); now != m_current) {
        m_current = now;
        Q_EMIT currentChanged();
    }
}

void PagesModel::setSelected(const std::optional<QString>& localID)
{
    if (localID == m_selected)
        return;
    m_selected = localID;
    Q_EMIT selectedChanged();
    // A new selection need not mean a new page: going from none to the first page's id leaves
    // current() as it was.
    if (MyPageModel* now = current(); now != m_current) {
        m_current = now;
        Q_EMIT currentChanged();
    }
}

void PagesModel::setSelectedText(const QString& localID)
{
    setSelected(localID.isEmpty() ? std::nullopt : std::optional(localID));
}

MyPageModel* PagesModel::current() const
{
    if (pages().isEmpty())
        return nullptr;
    if (m_selected) {
        for (MyPageModel* page : pages()) {
            if (page->localID() == *m_selected)
                return page;
        }
    }
    // An id that matches no page falls back to the first one, so the result is null only for an
    // empty list.
    return pages().first();
}

void PagesModel::setAsking(bool asking)
{
    if (asking == m_asking)
        return;
    m_asking = asking;
    Q_EMIT askingChanged();
}

void PagesModel::setLoaded()
{
    if (m_loaded)
        return;
    m_loaded = true;
    Q_EMIT loadedChanged();
}

void PagesModel::setError(const std::optional<APIError>& error)
{
    if (error == m_error)
        return;
    m_error = error;
    Q_EMIT errorChanged();
}

void PagesModel::setProblem(const QString& problem)
{
    if (problem == m_problem)
        return;
    m_problem = problem;
    Q_EMIT problemChanged();
}

// Makes the stored selection agree with what current() falls back to. With "b" selected and only
// pages "a" and "c" left, it becomes "a"; with no pages it is cleared.
void PagesModel::normaliseSelection()
{
    const MyPageModel* now = current();
    const std::optional<QString> id = now ? std::optional(now->localID()) : std::nullopt;
    if (id != m_selected)
        setSelected(id);
}

QCoro::Task<> PagesModel::load()
{
    const MyPageModel* shown = current();
    // The selection names a localID, but the model carrying it may be replaced below. The stored
    // id finds the same page again after the merge.
    const std::optional<QString> anchor = shown ? storedId(shown) : std::nullopt;
    std::optional<QList<MyPage>> answer;
    std::optional<APIError> failure;
    try {
        answer = co_await m_app.session().send(Endpoints::myPages(), this);
    } catch (const APIError& error) {
        if (error.isCancelled())
            co_return;
        // A catch block cannot contain co_await, so the error is carried out of it for the legacy
        // load below.
        failure = error;
    }
    if (failure) {
        // notFound is taken to mean a service without a page list, and its one page is loaded
        // instead. After other failures the pages already shown stay.
        if (failure->kind() == APIError::Kind::notFound)
            co_await loadLegacy();
        else
            setError(failure);
        normaliseSelection();
        setLoaded();
        co_return;
    }

    QList<MyPageModel*> next;
    for (const MyPage& page : std::as_const(*answer)) {
        MyPageModel* kept = nullptr;
        for (MyPageModel* model : pages()) {
            // Without the test of page.id, an answer lacking an id would match an unsaved model,
            // since two empty optionals compare equal.
            if (page.id && storedId(model) == page.id) {
                kept = model;
                break;
            }
        }
        // Unsaved edits win over the answer; a model without changes is replaced by a new one
        // built from it.
        next.append(kept && kept->hasChanges() ? kept : makeStored(page));
    }
    const bool answerHasPersonal
        = std::any_of(answer->cbegin(), answer->cend(), [](const MyPage& p) { return !p.isCompany(); });
    for (MyPageModel* model : pages()) {
        if (storedId(model))
            continue;
        if (model->legacy())
            continue;
        // Unsaved company pages are carried over. An unsaved personal page is carried over only
        // when the answer has none, so the two never stand side by side.
        if (isCompanyModel(model) || !answerHasPersonal)
            next.append(model);
    }
    // all_of is true for an empty list as well, so an account with no pages also gets a blank
    // personal page.
    if (std::all_of(next.cbegin(), next.cend(), isCompanyModel))
        next.prepend(makeLocal(MyPageModel::defaultPersonalPage(jobTitle())));
    // Personal pages first, then company pages, each group in its order.
    QList<MyPageModel*> ordered;
    for (MyPageModel* model : std::as_const(next)) {
        if (!isCompanyModel(model))
            ordered.append(model);
    }
    for (MyPageModel* model : std::as_const(next)) {
        if (isCompanyModel(model))
            ordered.append(model);
    }
    setPages(ordered);

    if (anchor) {
        for (MyPageModel* model : pages()) {
            if (storedId(model) == anchor) {
                setSelected(model->localID());
                break;
            }
        }
    }
    setError(std::nullopt);
    // Covers the case where the anchor was empty or its page is no longer in the answer.
    normaliseSelection();
    setLoaded();
}

QCoro::Task<> PagesModel::loadLegacy()
{
    // Loading again would replace the model and lose the edits in it.
    if (!pages().isEmpty() && pages().first()->legacy() && pages().first()->hasChanges())
        co_return;
    auto* legacy = adopt(new MyPageModel(m_app));
    // The model belongs to this object while it loads and can be deleted before the answer comes;
    // the guard then keeps a dead pointer out of the list.
    QPointer<MyPageModel> guard(legacy);
    co_await legacy->load();
    if (guard)
        setPages({ legacy });
}

void PagesModel::create(const QString& name)
{
    const QString trimmedName = trimmed(name);
    // The last page allowed is made when pageLimit - 1 exist; at pageLimit the call does nothing.
    // It also does nothing beside a legacy page.
    if (pages().size() > pageLimit - 1 || trimmedName.isEmpty() || (!pages().isEmpty() && pages().first()->legacy()))
        return;
    MyPage page = MyPageModel::defaultPersonalPage();
    page.kind = u"company"_s;
    page.name = design::trimToLimit(trimmedName, MyPageModel::nameLimit);
    MyPageModel* made = makeLocal(page);
    setPages(pages() + QList<MyPageModel*> { made });
    // Selected only once listed, because current() looks for the id among pages().
    setSelected(made->localID());
}

bool PagesModel::canDelete(const MyPageModel& page)
{
    if (page.legacy() && page.stored())
        return false;
    // A page that has no id counts only once it has changes, so an untouched blank page cannot be
    // deleted.
    return page.pageID() || page.hasChanges();
}

QCoro::Task<> PagesModel::remove(QPointer<MyPageModel> page)
{
    if (!page)
        co_return;
    // A service without a page list cannot delete its one page: saying it
    // is gone would leave it public while the link is said to stop at once.
    if (page->legacy() && page->stored())
        co_return;
    const QString localID = page->localID();
    const bool personal = !page->isCompany();
    AppModel* const app = &m_app;
    // Remembered before the request, so that another account signed in meanwhile keeps its
    // nickname.
    const std::optional<QUuid> account = app->user() ? std::optional(app->user()->id) : std::nullopt;
    if (const auto id = page->pageID()) {
        // Tied to the app, not to this model: a delete the service is doing
        // is not given up when the section goes.
        const QPointer<PagesModel> self(this);
        // A failure throws from here to the caller, and the page stays listed with its nickname
        // intact.
        co_await app->session().send(Endpoints::deletePage(*id), app);
        if (!self || !page) {
            if (personal)
                forgetNick(*app, account);
            co_return;
        }
    }
    // Read after the await, so pages added or replaced while the request ran are kept.
    QList<MyPageModel*> next = pages();
    next.removeIf([&](const MyPageModel* m) { return m->localID() == localID; });
    if (personal) {
        // Deleting the personal page puts a blank one in its place at the front, and it becomes
        // the selected page below.
        next.prepend(makeLocal(MyPageModel::defaultPersonalPage(jobTitle())));
        forgetNick(m_app, account);
    }
    setPages(next);
    setSelected(next.isEmpty() ? std::nullopt : std::optional(next.first()->localID()));
}

void PagesModel::retry()
{
    // load() clears the error only on success, so it is cleared here to vanish while the new
    // attempt runs.
    setError(std::nullopt);
    requestLoad();
}

void PagesModel::requestLoad()
{
    QCoro::connect(load(), this, [] {});
}

void PagesModel::requestRemove(MyPageModel* page)
{
    QCoro::connect(removeAndReport(this, page), this, [] {});
}

} // namespace kirun::pages

#include "moc_PagesModel.cpp"
