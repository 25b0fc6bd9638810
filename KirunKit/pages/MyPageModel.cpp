/*
 * Keeps an edited copy of a public page beside the copy the service last returned, and tells views
 * how the two differ. A field change goes through edit() to setPage(), which refreshes the list
 * models, signals, and lets derive() update the flags for changes, saving and the link. The
 * asynchronous actions write the service's answers back through the same setters. A picture or
 * logo upload may run save() first, because it needs the id the service gives.
 */
#include "KirunKit/pages/MyPageModel.h"

#include "KirunKit/api/PageEndpoints.h"
#include "KirunKit/app/AppModel.h"
#include "KirunKit/app/Catalog.h"
#include "KirunKit/app/NickRules.h"
#include "KirunKit/client/AuthSession.h"
#include "KirunKit/pages/WebAddress.h"

#include <QPointer>

using namespace Qt::StringLiterals;

namespace kirun::pages {

namespace {

// The fields only the service fills never count as edits.
MyPage withoutServiceFields(MyPage page)
{
    page.url.reset();
    page.sourceLang.reset();
    page.translations.clear();
    return page;
}

// Awaits an action started by a view and says how it ended. The model may be
// gone by then (its section closed): then nothing is said.
QCoro::Task<> reportOutcome(QPointer<MyPageModel> model, QCoro::Task<> action)
{
    try {
        co_await std::move(action);
    } catch (const APIError& error) {
        if (model && !error.isCancelled())
            Q_EMIT model->failed(error.userMessage());
        co_return;
    }
    if (model)
        Q_EMIT model->succeeded();
}

} // namespace

MyPageModel::Hold::Hold(MyPageModel* page)
    : m_page(page)
{
    if (page)
        ++page->m_holds;
}

MyPageModel::Hold::~Hold()
{
    // The pointer is null after a move or once the model is destroyed. Holds nest:
    // uploadWorkImage() raises the count to 1 and its inner save() to 2, so the end of the save
    // leaves 1 and released() waits for the upload.
    if (m_page && --m_page->m_holds == 0)
        Q_EMIT m_page->released();
}

MyPage MyPageModel::defaultPersonalPage(const QString& line)
{
    MyPage page;
    page.line = line;
    return page;
}

MyPageModel::MyPageModel(AppModel& app, QObject* parent)
    : QObject(parent)
    , m_app(app)
    , m_page(defaultPersonalPage())
    , m_legacy(true)
{
    derive();
}

MyPageModel::MyPageModel(AppModel& app, const MyPage& page, bool stored, bool legacy, QObject* parent)
    : QObject(parent)
    , m_app(app)
    , m_page(page)
    , m_loaded(true)
    , m_nickState(page.nick.isEmpty() ? NickState::Empty : NickState::Mine)
    , m_legacy(legacy)
{
    if (stored)
        m_saved = page;
    m_tags.follow(m_page.tags);
    m_links.follow(m_page.links);
    m_works.follow(m_page.works);
    derive();
}

void MyPageModel::setPage(const MyPage& page)
{
    if (page == m_page && page.works.size() == m_page.works.size()) {
        // Equal pages can still differ in works' local ids and found
        // pictures, which the rows show.
        bool same = true;
        for (qsizetype i = 0; i < page.works.size() && same; ++i)
            same = page.works[i].localID == m_page.works[i].localID
                && page.works[i].foundUrl == m_page.works[i].foundUrl;
        if (same)
            return;
    }
    m_page = page;
    // The rows follow before pageChanged() goes out, so a handler that reads a list model finds
    // the rows of the new page.
    m_tags.follow(m_page.tags);
    m_links.follow(m_page.links);
    m_works.follow(m_page.works);
    Q_EMIT pageChanged();
    derive();
}

void MyPageModel::setSaved(const std::optional<MyPage>& saved)
{
    if (saved == m_saved)
        return;
    m_saved = saved;
    Q_EMIT savedChanged();
    derive();
}

void MyPageModel::setLoaded()
{
    if (m_loaded)
        return;
    m_loaded = true;
    Q_EMIT loadedChanged();
}

void MyPageModel::setSaving(bool saving)
{
    if (saving == m_saving)
        return;
    m_saving = saving;
    Q_EMIT savingChanged();
    derive();
}

void MyPageModel::setNickState(NickState state)
{
    if (state == m_nickState)
        return;
    m_nickState = state;
    Q_EMIT nickStateChanged();
    derive();
}

void MyPageModel::setError(const std::optional<APIError>& error)
{
    if (error == m_error)
        return;
    m_error = error;
    Q_EMIT errorChanged();
}

// Settles the nickname without a request, by comparing the two copies. One that is neither empty
// nor the stored one is shown as Checking until checkNick() judges it.
void MyPageModel::setNickByInitialRule()
{
    if (m_page.nick.isEmpty())
        setNickState(NickState::Empty);
    else if (m_saved && m_saved->nick == m_page.nick)
        setNickState(NickState::Mine);
    else
        setNickState(NickState::Checking);
}

// Each flag is computed afresh and compared with the value last announced. The member is stored
// before its signal, so a handler that changes the page and comes back here does not find the old
// value and signal twice.
void MyPageModel::derive()
{
    if (const bool changes = hasChanges(); changes != m_hasChanges) {
        m_hasChanges = changes;
        Q_EMIT hasChangesChanged();
    }
    if (const bool can = canSave(); can != m_canSave) {
        m_canSave = can;
        Q_EMIT canSaveChanged();
    }
    if (const bool ready = linkReady(); ready != m_linkReady) {
        m_linkReady = ready;
        Q_EMIT linkReadyChanged();
    }
}

bool MyPageModel::linkReady() const
{
    // After an edit from a stored "ann" to "anna" the link still leads to the stored page, so it
    // is not ready until a save or until the nickname is put back.
    return linkParses() && m_saved && m_saved->nick == m_page.nick;
}

bool MyPageModel::linkParses() const
{
    const auto address = link();
    return address && parsesAsUrl(*address);
}

QList<PageLanguageLink> MyPageModel::languageLinks() const
{
    // Qualified with the namespace because this method's own name hides the free function.
    return m_saved ? pages::languageLinks(link(), *m_saved) : QList<PageLanguageLink> {};
}

QString MyPageModel::sourceLanguageName() const
{
    const auto language = Catalog::language(sourceLang());
    return language ? language->native : QString();
}

void MyPageModel::setNick(const QString& nick)
{
    edit([&](MyPage& p) { p.nick = nick; });
}

void MyPageModel::setName(const QString& name)
{
    edit([&](MyPage& p) { p.name = name; });
}

void MyPageModel::setLine(const QString& line)
{
    edit([&](MyPage& p) { p.line = line; });
}

void MyPageModel::setAbout(const QString& about)
{
    edit([&](MyPage& p) { p.about = about; });
}

void MyPageModel::setPlace(const QString& place)
{
    edit([&](MyPage& p) { p.place = place; });
}

void MyPageModel::setPublished(bool published)
{
    edit([&](MyPage& p) { p.published = published; });
}

void MyPageModel::setIndexable(bool indexable)
{
    edit([&](MyPage& p) { p.indexable = indexable; });
}

void MyPageModel::setFindable(bool findable)
{
    edit([&](MyPage& p) { p.findable = findable; });
}

void MyPageModel::setStrangers(bool strangers)
{
    edit([&](MyPage& p) { p.strangers = strangers; });
}

bool MyPageModel::missingName() const
{
    return m_page.isCompany() && trimmed(m_page.name.value_or(QString())).isEmpty();
}

std::optional<QString> MyPageModel::pageID() const
{
    return m_saved ? m_saved->id : std::nullopt;
}

std::optional<QString> MyPageModel::link() const
{
    if (!m_saved)
        return std::nullopt;
    if (m_saved->url)
        return m_saved->url;
    return m_app.webBase() + u"/@"_s + m_saved->nick;
}

Translation MyPageModel::translation() const
{
    return m_saved ? translationOf(m_saved->translations) : Translation {};
}

QStringList MyPageModel::readyLanguages() const
{
    QStringList ready;
    if (m_saved) {
        for (auto it = m_saved->translations.cbegin(); it != m_saved->translations.cend(); ++it) {
            if (it.value() == u"ready")
                ready.append(it.key());
        }
    }
    return ready;
}

bool MyPageModel::hasChanges() const
{
    // With nothing stored only a nickname counts as a change, so a default page whose headline
    // load() filled from the job title is not reported as edited.
    if (!m_saved)
        return !m_page.nick.isEmpty();
    return withoutServiceFields(m_page) != withoutServiceFields(*m_saved);
}

bool MyPageModel::canSave() const
{
    if (m_saving)
        return false;
    // Checking is allowed because a failed check leaves the state there; the service then decides,
    // and save() turns its refusal into Taken, Reserved or Invalid.
    if (m_nickState != NickState::Mine && m_nickState != NickState::Checking && m_nickState != NickState::Free)
        return false;
    return NickRules::isValid(m_page.nick) && !missingName();
}

QCoro::Task<> MyPageModel::load()
{
    try {
        const MyPage page = co_await m_app.session().send(Endpoints::myPage(), this);
        setPage(page);
        setSaved(page);
        setError(std::nullopt);
    } catch (const APIError& error) {
        if (error.isCancelled())
            co_return;
        // Not found means the account has no page yet, which gives a default page to fill in and
        // is not recorded as an error.
        if (error.kind() == APIError::Kind::notFound) {
            const auto& user = m_app.user();
            setPage(defaultPersonalPage(user ? user->jobTitle.value_or(QString()) : QString()));
            setSaved(std::nullopt);
        } else {
            setError(error);
        }
    }
    // Run after the copies are set, since the rule compares their nicknames. A load that failed
    // without being cancelled still counts as loaded.
    setNickByInitialRule();
    setLoaded();
}

QCoro::Task<> MyPageModel::checkNick()
{
    // Copied for the comparison after the await: if "ann" was asked and the field now holds
    // "anna", the answer for "ann" is dropped.
    const QString nick = m_page.nick;
    if (nick.isEmpty()) {
        setNickState(NickState::Empty);
        co_return;
    }
    // The stored nickname comes before the rules and the request, so the page's own nickname is
    // not looked up as if it were new.
    if (m_saved && m_saved->nick == nick) {
        setNickState(NickState::Mine);
        co_return;
    }
    if (!NickRules::isValid(nick)) {
        setNickState(NickState::Invalid);
        co_return;
    }
    setNickState(NickState::Checking);
    std::optional<NickCheck> answer;
    try {
        answer = co_await m_app.session().send(Endpoints::checkNick(nick, pageID()), this);
    } catch (const APIError&) {
        // Silent: the field keeps showing "checking" until the next check.
        co_return;
    }
    if (m_page.nick != nick)
        co_return; // a newer check owns the field
    if (answer->ok)
        setNickState(NickState::Free);
    else if (answer->reason == u"taken")
        setNickState(NickState::Taken);
    else if (answer->reason == u"reserved")
        setNickState(NickState::Reserved);
    else
        setNickState(NickState::Invalid);
}

QCoro::Task<> MyPageModel::save()
{
    if (!canSave())
        co_return;
    const Hold running = hold();
    // The account the page belongs to: another may be signed in by the time
    // the answer comes.
    const std::optional<QUuid> account = m_app.user() ? std::optional(m_app.user()->id) : std::nullopt;
    // Only this copy is tidied; if the request fails, the page keeps what was typed.
    const MyPage tidy = tidyPage(m_page);
    // Set before the request is awaited, so canSave() turns a second save away while this one
    // runs.
    setSaving(true);
    // A legacy page has one fixed address; a list page is updated under its id, or created when it
    // has none yet.
    auto request = m_legacy ? Endpoints::saveMyPage(tidy)
        : pageID()          ? Endpoints::savePage(*pageID(), tidy)
                            : Endpoints::createPage(tidy);
    std::optional<MyPage> answer;
    try {
        answer = co_await m_app.session().send(std::move(request), this);
    } catch (const APIError& error) {
        if (error.isCancelled())
            throw;
        // The nickname state is set while saving is still true. In the reverse order, a Free
        // nickname refused as taken would make canSave turn true for a moment before it turns
        // false.
        if (error.kind() == APIError::Kind::conflict && error.message() == u"nick_taken")
            setNickState(NickState::Taken);
        else if (error.kind() == APIError::Kind::invalid && error.message() == u"nick_reserved")
            setNickState(NickState::Reserved);
        else if (error.kind() == APIError::Kind::invalid && error.message() == u"nick_invalid")
            setNickState(NickState::Invalid);
        setSaving(false);
        throw;
    }
    setSaved(answer);
    setPage(*answer);
    setNickState(NickState::Mine);
    setError(std::nullopt);
    if (m_legacy || !answer->isCompany()) {
        // The account's nickname follows its personal page.
        if (auto user = m_app.user(); user && user->id == account && user->nick != answer->nick) {
            // Reached only if the same account is still signed in and its nickname differs. When
            // nobody was signed in at the start, account is empty and matches no user.
            user->nick = answer->nick;
            m_app.apply(user);
        }
    }
    // Last, so that canSave is derived from the new copies and the Mine state.
    setSaving(false);
}

QCoro::Task<> MyPageModel::refreshTranslations()
{
    const auto id = m_legacy ? std::nullopt : pageID();
    // Built before the await: a temporary of a conditional inside co_await
    // is destroyed too early by GCC 12.
    auto request = id ? Endpoints::pageByID(*id) : Endpoints::myPage();
    std::optional<MyPage> answer;
    try {
        answer = co_await m_app.session().send(std::move(request), this);
    } catch (const APIError&) {
        co_return;
    }
    // Starts from the stored copy as it is now, since a save may have replaced it during the
    // await. Only the translations change, and hasChanges() ignores those, so unsaved edits stay
    // as they are.
    if (m_saved) {
        MyPage saved = *m_saved;
        saved.translations = answer->translations;
        setSaved(saved);
    }
}

void MyPageModel::setTag(int index, const QString& tag)
{
    if (index >= 0 && index < m_page.tags.size())
        edit([&](MyPage& p) { p.tags[index] = tag; });
}

void MyPageModel::appendTag(const QString& tag)
{
    edit([&](MyPage& p) { p.tags.append(tag); });
}

void MyPageModel::removeTag(int index)
{
    if (index >= 0 && index < m_page.tags.size())
        edit([&](MyPage& p) { p.tags.removeAt(index); });
}

void MyPageModel::setLink(int index, const QString& url)
{
    if (index >= 0 && index < m_page.links.size())
        edit([&](MyPage& p) { p.links[index].url = url; });
}

void MyPageModel::addLink()
{
    if (m_page.links.size() < maxLinks)
        edit([](MyPage& p) { p.links.append(PageLink {}); });
}

void MyPageModel::removeLink(int index)
{
    if (index >= 0 && index < m_page.links.size())
        edit([&](MyPage& p) { p.links.removeAt(index); });
}

void MyPageModel::addWork()
{
    if (m_page.works.size() < maxWorks)
        edit([](MyPage& p) { p.works.append(PageWork {}); });
}

void MyPageModel::removeWork(const QString& localID)
{
    edit([&](MyPage& p) { p.works.removeIf([&](const PageWork& w) { return w.localID == localID; }); });
}

// Changes the first work with this local id in a copy of the page. With no match the copy stays
// equal and setPage() returns without a signal. The template can be defined here because its
// callers are in this file.
template<typename Edit> void MyPageModel::editWork(const QString& localID, Edit change)
{
    edit([&](MyPage& p) {
        for (PageWork& work : p.works) {
            if (work.localID == localID) {
                change(work);
                return;
            }
        }
    });
}

void MyPageModel::setWorkTitle(const QString& localID, const QString& title)
{
    editWork(localID, [&](PageWork& w) { w.title = title; });
}

void MyPageModel::setWorkUrl(const QString& localID, const QString& url)
{
    editWork(localID, [&](PageWork& w) { w.url = url; });
}

void MyPageModel::setWorkUrl2(const QString& localID, const QString& url)
{
    editWork(localID, [&](PageWork& w) { w.url2 = url; });
}

// Writes the picture into the stored and the edited copy, finding the work by the service's id.
// The picture then adds no difference between them, while an unsaved title still does.
void MyPageModel::applyPicture(const QString& workId, const std::optional<QString>& imageUrl)
{
    const auto apply = [&](MyPage& p) {
        for (PageWork& work : p.works) {
            if (work.id == workId) {
                work.imageUrl = imageUrl;
                return;
            }
        }
    };
    if (m_saved) {
        MyPage saved = *m_saved;
        apply(saved);
        setSaved(saved);
    }
    edit(apply);
}

QCoro::Task<> MyPageModel::uploadWorkImage(QByteArray jpeg, QString localID)
{
    const Hold running = hold();
    const auto at = std::find_if(
        m_page.works.cbegin(), m_page.works.cend(), [&](const PageWork& w) { return w.localID == localID; });
    if (at == m_page.works.cend())
        co_return;
    // Kept as a number because save() replaces the list and leaves the iterator invalid. If
    // canSave() is false the save does nothing, the work still has no id, and the upload stops
    // below.
    const qsizetype position = at - m_page.works.cbegin();
    if (!at->id)
        co_await save();
    // A save replaced the works (new local ids): the same position is the
    // same work.
    if (position >= m_page.works.size() || !m_page.works[position].id)
        co_return;
    const QString workId = *m_page.works[position].id;
    const auto pageId = m_legacy ? std::nullopt : pageID();
    const WorkImage answer = co_await m_app.session().send(Endpoints::uploadWorkImage(workId, jpeg, pageId), this);
    applyPicture(workId, answer.imageUrl);
}

QCoro::Task<> MyPageModel::removeWorkImage(QString localID)
{
    const Hold running = hold();
    const auto at = std::find_if(
        m_page.works.cbegin(), m_page.works.cend(), [&](const PageWork& w) { return w.localID == localID; });
    // A work without an id was never stored, so the service has no picture of it to delete.
    if (at == m_page.works.cend() || !at->id)
        co_return;
    const QString workId = *at->id;
    const auto pageId = m_legacy ? std::nullopt : pageID();
    co_await m_app.session().send(Endpoints::deleteWorkImage(workId, pageId), this);
    applyPicture(workId, std::nullopt);
}

QCoro::Task<> MyPageModel::uploadLogo(QByteArray jpeg)
{
    const Hold running = hold();
    if (!m_page.isCompany())
        co_return;
    if (!pageID())
        co_await save();
    // Asked again because save() may have returned without saving, for example with a nickname
    // that is Taken; then there is no page to attach the logo to.
    const auto id = pageID();
    if (!id)
        co_return;
    const PageLogo answer = co_await m_app.session().send(Endpoints::uploadPageLogo(*id, jpeg), this);
    if (m_saved) {
        MyPage saved = *m_saved;
        saved.logoUrl = answer.logoUrl;
        setSaved(saved);
    }
    edit([&](MyPage& p) { p.logoUrl = answer.logoUrl; });
}

QCoro::Task<> MyPageModel::removeLogo()
{
    const Hold running = hold();
    const auto id = pageID();
    if (!id)
        co_return;
    co_await m_app.session().send(Endpoints::deletePageLogo(*id), this);
    // Cleared in both copies, so the removed logo does not show up as an unsaved change.
    if (m_saved) {
        MyPage saved = *m_saved;
        saved.logoUrl.reset();
        setSaved(saved);
    }
    edit([](MyPage& p) { p.logoUrl.reset(); });
}

void MyPageModel::report(QCoro::Task<> task)
{
    // The outcome reaches views through the signals sent by reportOutcome(), so the continuation
    // has nothing to do.
    QCoro::connect(reportOutcome(this, std::move(task)), this, [] {});
}

void MyPageModel::requestSave()
{
    report(save());
}

void MyPageModel::requestCheckNick()
{
    // Not sent through report(): checkNick() shows its result in nickState, and a finished check
    // must not be announced as succeeded().
    QCoro::connect(checkNick(), this, [] {});
}

void MyPageModel::requestRemoveWorkImage(const QString& localID)
{
    report(removeWorkImage(localID));
}

void MyPageModel::requestRemoveLogo()
{
    report(removeLogo());
}

} // namespace kirun::pages

#include "moc_MyPageModel.cpp"
