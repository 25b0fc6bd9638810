/*
 * Holds the settings' working copy of the account beside two records of what the service has: the
 * baseline from the last answer, and the fields whose save failed with its outcome unknown. The
 * seven field signals funnel into `edited`, the one signal for any edit. changes() weighs the copy
 * against both records and yields a patch, save() sends it; an answer replaces the baseline and
 * settles the sent fields, a failure only marks them. Account deletion goes to the service first
 * and clears this device afterwards.
 */
#include "KirunKit/setup/ProfileModel.h"

#include "KirunKit/api/AccountEndpoints.h"
#include "KirunKit/app/AppModel.h"
#include "KirunKit/client/APIError.h"
#include "KirunKit/client/AuthSession.h"
#include "KirunKit/client/Keychain.h"
#include "KirunKit/history/LocalHistory.h"
#include "KirunKit/notes/AccountKeyStore.h"
#include "KirunKit/notes/NotesSync.h"
#include "KirunKit/setup/VoiceRule.h"

#include <QSettings>

namespace kirun {

QString trimmedProfileName(const QString& name)
{
    // Narrower than QString::trimmed, which would take line breaks too: a space, "Ana", a space
    // and a line break give "Ana", the space and the break, since the break stops the scan from
    // the end.
    const auto blank = [](QChar c) { return c == u' ' || c == u'\t'; };
    qsizetype start = 0;
    qsizetype end = name.size();
    while (start < end && blank(name.at(start)))
        ++start;
    // In a name of blanks only, `start` has already reached `end`, so this loop does nothing and
    // the result is empty.
    while (end > start && blank(name.at(end - 1)))
        --end;
    return name.mid(start, end - start);
}

// Fills the fields directly and connects the signals last, so loading the account never counts as
// an edit. Without an account the fields take defaults: empty texts, "en", nothing chosen,
// transcripts kept.
ProfileModel::ProfileModel(AppModel& app, QObject* parent)
    : QObject(parent)
    , m_app(&app)
    , m_original(app.user())
{
    const std::optional<User>& user = m_original;
    m_name = user ? user->name : QString();
    m_jobTitle = user ? user->jobTitle.value_or(QString()) : QString();
    m_lang = user ? user->speakingLang : std::nullopt;
    m_uiLang = user ? user->uiLang : QStringLiteral("en");
    // A stored value that genderFromRawValue cannot read leaves the gender unset, and changes()
    // then leaves it out of the patch.
    m_gender = user && user->gender ? genderFromRawValue(*user->gender) : std::nullopt;
    m_voice = user ? user->voice : std::nullopt;
    m_keepTranscripts = user ? user->keepTranscripts : true;

    for (const auto signal : { &ProfileModel::nameChanged, &ProfileModel::jobTitleChanged, &ProfileModel::langChanged,
             &ProfileModel::uiLangChanged, &ProfileModel::genderChanged, &ProfileModel::voiceChanged,
             &ProfileModel::keepTranscriptsChanged })
        connect(this, signal, this, &ProfileModel::edited);
}

void ProfileModel::setName(const QString& name)
{
    // An equal write ends here, as in the other setters, so a control writing back the value it
    // shows raises no `edited`.
    if (name == m_name)
        return;
    m_name = name;
    Q_EMIT nameChanged();
}

void ProfileModel::setJobTitle(const QString& jobTitle)
{
    if (jobTitle == m_jobTitle)
        return;
    m_jobTitle = jobTitle;
    Q_EMIT jobTitleChanged();
}

void ProfileModel::setLang(const std::optional<QString>& lang)
{
    if (lang == m_lang)
        return;
    m_lang = lang;
    Q_EMIT langChanged();
}

void ProfileModel::setLangText(const QString& lang)
{
    // The text property has no way to say "none", so empty text stands for it.
    setLang(lang.isEmpty() ? std::nullopt : std::optional(lang));
}

void ProfileModel::setUiLang(const QString& uiLang)
{
    if (uiLang == m_uiLang)
        return;
    m_uiLang = uiLang;
    Q_EMIT uiLangChanged();
}

QString ProfileModel::genderText() const
{
    // The qualified name is needed: inside the class, the member of the same name hides the free
    // function.
    return kirun::genderText(m_gender);
}

void ProfileModel::setGender(std::optional<Gender> gender)
{
    if (gender == m_gender)
        return;
    m_gender = gender;
    Q_EMIT genderChanged();
}

void ProfileModel::setVoice(const std::optional<QString>& voice)
{
    if (voice == m_voice)
        return;
    m_voice = voice;
    Q_EMIT voiceChanged();
}

void ProfileModel::setVoiceText(const QString& voice)
{
    setVoice(voice.isEmpty() ? std::nullopt : std::optional(voice));
}

void ProfileModel::setKeepTranscripts(bool keep)
{
    if (keep == m_keepTranscripts)
        return;
    m_keepTranscripts = keep;
    Q_EMIT keepTranscriptsChanged();
}

void ProfileModel::pickGender(Gender gender)
{
    setGender(gender);
    // The rule gets the voice held before the pick. When both values move, `edited` fires twice
    // for one pick.
    setVoice(voiceAfterPicking(gender, m_voice));
}

void ProfileModel::pickGender(const QString& raw)
{
    if (const auto gender = genderFromRawValue(raw))
        pickGender(*gender);
}

namespace {

// Hands each field of a profile change to `each`, beside its mark.
template<typename Each> void eachField(ProfilePatch& marks, const ProfilePatch& sent, Each each)
{
    // The fields differ in type, so `each` has to be generic. A field missing from this list would
    // be neither marked nor cleared.
    each(marks.name, sent.name);
    each(marks.speakingLang, sent.speakingLang);
    each(marks.uiLang, sent.uiLang);
    each(marks.gender, sent.gender);
    each(marks.voice, sent.voice);
    each(marks.jobTitle, sent.jobTitle);
    each(marks.keepTranscripts, sent.keepTranscripts);
    each(marks.timeZone, sent.timeZone);
}

// The fields `sent` carries, marked in `marks` with their sent values.
void mark(ProfilePatch& marks, const ProfilePatch& sent)
{
    eachField(marks, sent, [](auto& mark, const auto& field) {
        // Fields this save did not carry keep their earlier marks: after a failed save of the name
        // and another of the job title, both are marked.
        if (field)
            mark = field;
    });
}

// The fields `sent` carries, cleared from `marks`.
void unmark(ProfilePatch& marks, const ProfilePatch& sent)
{
    eachField(marks, sent, [](auto& mark, const auto& field) {
        if (field)
            mark.reset();
    });
}

} // namespace

// Builds the patch field by field: a value goes when it differs from the baseline or is
// unconfirmed. With baseline "en", a failed save of "de" and a return to "en", the interface
// language equals the baseline yet is sent, as the service may hold "de".
ProfilePatch ProfileModel::changes() const
{
    const std::optional<User>& original = m_original;
    // A field a save sent without an answer may hold either value at the
    // service: it goes again, or the person's last choice could be lost.
    const ProfilePatch& unsure = m_unconfirmed;
    ProfilePatch patch;
    const QString name = trimmedProfileName(m_name);
    // A blank name is never sent, even when unconfirmed. Spaces added around an unchanged name are
    // no change, because the trimmed form is compared.
    if (!name.isEmpty() && (!original || name != original->name || unsure.name))
        patch.name = name;
    // Language, gender and voice go only when one is chosen; an unset one is left out.
    if (m_lang && (m_lang != (original ? original->speakingLang : std::nullopt) || unsure.speakingLang))
        patch.speakingLang = m_lang;
    if (!original || m_uiLang != original->uiLang || unsure.uiLang)
        patch.uiLang = m_uiLang;
    if (m_gender) {
        const QString letter = genderRawValue(*m_gender);
        if (!original || original->gender != letter || unsure.gender)
            patch.gender = letter;
    }
    if (m_voice && (!original || original->voice != m_voice || unsure.voice))
        patch.voice = m_voice;
    // A missing job title counts as empty on both sides, so empty against none is no change, while
    // clearing "Editor" sends an empty text.
    if (m_jobTitle != (original ? original->jobTitle.value_or(QString()) : QString()) || unsure.jobTitle)
        patch.jobTitle = m_jobTitle;
    if (m_keepTranscripts != (original ? original->keepTranscripts : true) || unsure.keepTranscripts)
        patch.keepTranscripts = m_keepTranscripts;
    return patch;
}

// One patch, taken before the wait, serves the request and the bookkeeping after it, so edits made
// meanwhile are neither marked nor settled by this save.
QCoro::Task<> ProfileModel::save(QPointer<QObject> context)
{
    const ProfilePatch patch = changes();
    if (patch == ProfilePatch {} || !m_app)
        co_return;
    // The model or the app may be destroyed during the wait; after it, both are reached only
    // through these guarded pointers.
    const QPointer<ProfileModel> self(this);
    const QPointer<AppModel> app = m_app;
    const auto request = Endpoints::updateProfile(patch);
    // Named first: GCC 12 destroys a temporary made inside co_await twice.
    const QPointer<QObject> owner = context ? context : QPointer<QObject>(app.get());
    std::optional<User> account;
    try {
        account = co_await app->session().send(request, owner);
    } catch (const APIError&) {
        // Refused, lost or cut short: the service may hold these or the
        // previous values.
        if (self)
            mark(self->m_unconfirmed, patch);
        throw;
    }
    if (self) {
        unmark(self->m_unconfirmed, patch);
        // The answer becomes the baseline, so a name typed during the wait still differs from it
        // and goes with the next save.
        self->m_original = account;
        self->setUiLang(account->uiLang);
    }
    // Separate from the check above: the app learns of the new account even when the settings
    // model has gone.
    if (app)
        app->apply(account);
}

QCoro::Task<> ProfileModel::signOut()
{
    // The pointer is copied into the coroutine, which then no longer needs this model once it
    // waits.
    if (const QPointer<AppModel> app = m_app)
        co_await app->signOut();
}

QCoro::Task<> ProfileModel::deleteAccount()
{
    const QPointer<AppModel> app = m_app;
    if (!app)
        co_return;
    // Read before the deletion, which ends with the app signed out and no user left to ask for the
    // id.
    const std::optional<QUuid> account = app->user() ? std::optional(app->user()->id) : std::nullopt;
    // A failure leaves the function here, before anything on this device is erased.
    co_await app->deleteAccount();
    if (!account)
        co_return;
    // "Deleting erases the profile, people and history": nothing of the
    // account stays on this device either. Its notes key and settings, the
    // voice messages its history opened, the history itself, and how it
    // signed in last.
    const QString accountText = account->toString(QUuid::WithoutBraces).toLower();
    // The keyring error is caught so that the history and the sign-in setting below are still
    // removed.
    try {
        co_await NotesSync::eraseAccount(
            accountText, std::make_shared<KeychainAccountKeyStore>(), LocalHistory::forAccount(account));
    } catch (const KeychainError&) {
        // A locked keyring keeps a key that now opens nothing on the service.
    }
    LocalHistory::eraseAccount(*account);
    QSettings().remove(QString::fromLatin1(AppModel::signedInViaKey));
}

} // namespace kirun

#include "moc_ProfileModel.cpp"
