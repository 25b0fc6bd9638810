#pragma once

#include "KirunKit/api/Pages.h"
#include "KirunKit/client/APIError.h"
#include "KirunKit/pages/LanguageLinks.h"
#include "KirunKit/pages/PageRows.h"
#include "KirunKit/pages/PageTidy.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QUuid>

#include <optional>
#include <utility>

namespace kirun {
class AppModel;
}

namespace kirun::pages {

// One public page: the personal page or a company page of the account. It
// holds the copy being edited and the copy the service last returned, the
// state of the nickname, whether a save runs and the error of the last failed
// load. Views write single fields (QML cannot write into a value); tags,
// links and works are list models changed through the invokables below, so
// every rule stays here. Main thread only; each property notifies only when
// its value changes.
//
// A legacy model stands for the single personal page at "/me/page" of a
// service without a page list; a list model for a page under "/me/pages".
class MyPageModel : public QObject
{
    Q_OBJECT
    // The edited page.
    Q_PROPERTY(QString nick READ nick WRITE setNick NOTIFY pageChanged)
    Q_PROPERTY(QString kind READ kind NOTIFY pageChanged)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY pageChanged)
    Q_PROPERTY(QString line READ line WRITE setLine NOTIFY pageChanged)
    Q_PROPERTY(QString about READ about WRITE setAbout NOTIFY pageChanged)
    Q_PROPERTY(QString place READ place WRITE setPlace NOTIFY pageChanged)
    Q_PROPERTY(QString logoUrl READ logoUrl NOTIFY pageChanged)
    Q_PROPERTY(bool published READ published WRITE setPublished NOTIFY pageChanged)
    Q_PROPERTY(bool indexable READ indexable WRITE setIndexable NOTIFY pageChanged)
    Q_PROPERTY(bool findable READ findable WRITE setFindable NOTIFY pageChanged)
    Q_PROPERTY(bool strangers READ strangers WRITE setStrangers NOTIFY pageChanged)
    Q_PROPERTY(kirun::pages::PageTagsModel* tags READ tags CONSTANT)
    Q_PROPERTY(kirun::pages::PageLinksModel* links READ links CONSTANT)
    Q_PROPERTY(kirun::pages::PageWorksModel* works READ works CONSTANT)
    Q_PROPERTY(bool isCompany READ isCompany NOTIFY pageChanged)
    Q_PROPERTY(bool missingName READ missingName NOTIFY pageChanged)
    // The stored copy.
    Q_PROPERTY(bool stored READ stored NOTIFY savedChanged)
    Q_PROPERTY(QString pageID READ pageIDText NOTIFY savedChanged)
    Q_PROPERTY(QString savedNick READ savedNick NOTIFY savedChanged)
    Q_PROPERTY(QString sourceLang READ sourceLang NOTIFY savedChanged)
    Q_PROPERTY(QString link READ linkText NOTIFY savedChanged)
    Q_PROPERTY(TranslationState translationState READ translationState NOTIFY savedChanged)
    Q_PROPERTY(int translationCount READ translationCount NOTIFY savedChanged)
    Q_PROPERTY(QStringList readyLanguages READ readyLanguages NOTIFY savedChanged)
    // The link without "https://", and whether the link actions may show it
    // (a link that parses, for the nickname the service holds).
    Q_PROPERTY(QString shownLink READ shownLinkText NOTIFY savedChanged)
    Q_PROPERTY(bool linkReady READ linkReady NOTIFY linkReadyChanged)
    Q_PROPERTY(bool linkParses READ linkParses NOTIFY savedChanged)
    Q_PROPERTY(QList<kirun::pages::PageLanguageLink> languageLinks READ languageLinks NOTIFY savedChanged)
    // The native name of the page's own language; empty when unknown.
    Q_PROPERTY(QString sourceLanguageName READ sourceLanguageName NOTIFY savedChanged)
    // The model's state.
    Q_PROPERTY(bool loaded READ loaded NOTIFY loadedChanged)
    Q_PROPERTY(bool saving READ saving NOTIFY savingChanged)
    Q_PROPERTY(NickState nickState READ nickState NOTIFY nickStateChanged)
    Q_PROPERTY(QString errorText READ errorText NOTIFY errorChanged)
    Q_PROPERTY(bool hasChanges READ hasChanges NOTIFY hasChangesChanged)
    Q_PROPERTY(bool canSave READ canSave NOTIFY canSaveChanged)
    Q_PROPERTY(bool legacy READ legacy CONSTANT)
    Q_PROPERTY(QString localID READ localID CONSTANT)

public:
    // What the nickname field shows.
    enum class NickState { Empty, Mine, Checking, Free, Taken, Reserved, Invalid };
    Q_ENUM(NickState)
    enum class TranslationState { Pending, Failed, None, Ready };
    Q_ENUM(TranslationState)

    static constexpr int maxTags = 10;
    static constexpr int maxLinks = 5;
    static constexpr int maxWorks = 6;
    static constexpr int aboutLimit = 1000;
    static constexpr int lineLimit = 80;
    static constexpr int placeLimit = 60;
    static constexpr int tagLimit = 30;
    static constexpr int titleLimit = 60;
    static constexpr int nameLimit = 80;

    // The personal page before the service has one, with the given headline.
    static MyPage defaultPersonalPage(const QString& line = {});

    // A legacy model of the default personal page; load() fills it.
    explicit MyPageModel(AppModel& app, QObject* parent = nullptr);
    // A list model of a page the list answer carried (stored) or of a page
    // the service does not have yet.
    MyPageModel(AppModel& app, const MyPage& page, bool stored, bool legacy, QObject* parent = nullptr);

    const MyPage& page() const { return m_page; }
    const std::optional<MyPage>& saved() const { return m_saved; }
    const std::optional<APIError>& error() const { return m_error; }
    // Replaces the edited copy (one notification when it differs).
    void setPage(const MyPage& page);

    QString nick() const { return m_page.nick; }
    QString kind() const { return m_page.kind; }
    QString name() const { return m_page.name.value_or(QString()); }
    QString line() const { return m_page.line; }
    QString about() const { return m_page.about; }
    QString place() const { return m_page.place; }
    QString logoUrl() const { return m_page.logoUrl.value_or(QString()); }
    bool published() const { return m_page.published; }
    bool indexable() const { return m_page.indexable; }
    bool findable() const { return m_page.findable; }
    bool strangers() const { return m_page.strangers; }
    void setNick(const QString& nick);
    // A company page's name; written empty (never absent) once edited.
    void setName(const QString& name);
    void setLine(const QString& line);
    void setAbout(const QString& about);
    void setPlace(const QString& place);
    void setPublished(bool published);
    void setIndexable(bool indexable);
    void setFindable(bool findable);
    void setStrangers(bool strangers);
    PageTagsModel* tags() { return &m_tags; }
    PageLinksModel* links() { return &m_links; }
    PageWorksModel* works() { return &m_works; }

    bool isCompany() const { return m_page.isCompany(); }
    bool missingName() const;
    bool stored() const { return m_saved.has_value(); }
    std::optional<QString> pageID() const;
    QString pageIDText() const { return pageID().value_or(QString()); }
    QString savedNick() const { return m_saved ? m_saved->nick : QString(); }
    QString sourceLang() const { return m_saved ? m_saved->sourceLang.value_or(QString()) : QString(); }
    // The page's public address: the one the service states, else the web
    // host's "/@" + the stored nickname; nothing before the first save.
    std::optional<QString> link() const;
    QString linkText() const { return link().value_or(QString()); }
    Translation translation() const;
    TranslationState translationState() const { return TranslationState(int(translation().state)); }
    int translationCount() const { return translation().count; }
    // The catalog codes whose translation is "ready", in the stored map.
    QStringList readyLanguages() const;
    QString shownLinkText() const { return shownLink(linkText()); }
    bool linkReady() const;
    bool linkParses() const;
    QList<PageLanguageLink> languageLinks() const;
    QString sourceLanguageName() const;

    bool loaded() const { return m_loaded; }
    bool saving() const { return m_saving; }
    NickState nickState() const { return m_nickState; }
    QString errorText() const { return m_error ? m_error->userMessage() : QString(); }
    bool hasChanges() const;
    bool canSave() const;
    bool legacy() const { return m_legacy; }
    QString localID() const { return m_localID; }

    // Reads the personal page ("/me/page"); never throws.
    QCoro::Task<> load();
    // Judges the current nickname, asking the service only for a valid one
    // that is not the stored one; never throws.
    QCoro::Task<> checkNick();
    // Tidies a copy and saves it; nothing when canSave is false. Throws the
    // request's error after mapping the nickname codes.
    QCoro::Task<> save();
    // Re-reads only the stored copy's translations; never throws.
    QCoro::Task<> refreshTranslations();

    // Tags, links and works, edited in place.
    Q_INVOKABLE void setTag(int index, const QString& tag);
    Q_INVOKABLE void appendTag(const QString& tag);
    Q_INVOKABLE void removeTag(int index);
    Q_INVOKABLE void setLink(int index, const QString& url);
    Q_INVOKABLE void addLink();
    Q_INVOKABLE void removeLink(int index);
    // A new empty work, unless the page has maxWorks already.
    Q_INVOKABLE void addWork();
    // Removes every work with this local id.
    Q_INVOKABLE void removeWork(const QString& localID);
    Q_INVOKABLE void setWorkTitle(const QString& localID, const QString& title);
    Q_INVOKABLE void setWorkUrl(const QString& localID, const QString& url);
    Q_INVOKABLE void setWorkUrl2(const QString& localID, const QString& url);

    // Pictures go up at once: a work without an id (or a company page never
    // stored) is saved first; the answer's address lands in both copies.
    QCoro::Task<> uploadWorkImage(QByteArray jpeg, QString localID);
    QCoro::Task<> removeWorkImage(QString localID);
    QCoro::Task<> uploadLogo(QByteArray jpeg);
    QCoro::Task<> removeLogo();

    // A save, picture or logo action the person started finishes even when
    // the section showing the page goes: each holds the model while it runs,
    // and whoever owns the model keeps it until released() (see
    // PagesModel). Move-only; releases once.
    class Hold
    {
    public:
        explicit Hold(MyPageModel* page);
        Hold(Hold&& other) noexcept
            : m_page(std::exchange(other.m_page, nullptr))
        { }
        Hold& operator=(Hold&&) = delete;
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;
        ~Hold();

    private:
        QPointer<MyPageModel> m_page;
    };
    [[nodiscard]] Hold hold() { return Hold(this); }
    // Whether an action holds the model.
    bool held() const { return m_holds > 0; }

    // For views: run the action without waiting; its outcome comes back as
    // succeeded() or failed(text) (an APIError's userMessage; other errors
    // and cancellations say nothing).
    Q_INVOKABLE void requestSave();
    Q_INVOKABLE void requestCheckNick();
    Q_INVOKABLE void requestRemoveWorkImage(const QString& localID);
    Q_INVOKABLE void requestRemoveLogo();

Q_SIGNALS:
    void pageChanged();
    void savedChanged();
    void loadedChanged();
    void savingChanged();
    void nickStateChanged();
    void errorChanged();
    void hasChangesChanged();
    void canSaveChanged();
    void linkReadyChanged();
    void succeeded();
    void failed(const QString& message);
    // A work's picture started up: the section's error line is cleared.
    void cleared();
    // The last action holding the model ended.
    void released();

private:
    void setSaved(const std::optional<MyPage>& saved);
    void setLoaded();
    void setSaving(bool saving);
    void setNickState(NickState state);
    void setError(const std::optional<APIError>& error);
    void setNickByInitialRule();
    // Re-derives hasChanges and canSave after any input changed.
    void derive();
    template<typename Edit> void edit(Edit edit)
    {
        MyPage next = m_page;
        edit(next);
        setPage(next);
    }
    template<typename Edit> void editWork(const QString& localID, Edit edit);
    void applyPicture(const QString& workId, const std::optional<QString>& imageUrl);
    void report(QCoro::Task<> task);

    AppModel& m_app;
    int m_holds = 0;
    MyPage m_page;
    std::optional<MyPage> m_saved;
    std::optional<APIError> m_error;
    bool m_loaded = false;
    bool m_saving = false;
    NickState m_nickState = NickState::Empty;
    bool m_legacy = false;
    QString m_localID = QUuid::createUuid().toString(QUuid::WithoutBraces);
    bool m_hasChanges = false;
    bool m_canSave = false;
    bool m_linkReady = false;
    PageTagsModel m_tags;
    PageLinksModel m_links;
    PageWorksModel m_works;
};

} // namespace kirun::pages
