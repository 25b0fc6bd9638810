/*
 * Backs the first setup form: start() fills name, gender, voice and language from the account,
 * with the device language and a default voice as fallbacks, and the setters keep them current.
 * The language picked is also passed to the root model at once, before any save. submit() wraps
 * save() and turns its error into text for the form; save() sends one patch and hands the returned
 * account to the root model. A Watch around each change that can move a derived value announces
 * it.
 */
#include "KirunKit/setup/SetupModel.h"

#include "KirunKit/api/AccountEndpoints.h"
#include "KirunKit/app/AppModel.h"
#include "KirunKit/client/AuthSession.h"
#include "KirunKit/setup/DeviceLanguage.h"
#include "KirunKit/setup/VoiceRule.h"

namespace kirun {

// Tells QML about the derived values (missing, canSave) only when a change
// really moved them.
class SetupModel::Watch
{
public:
    // Takes the derived values now and compares them when the scope ends, so it must be made
    // before the field is written. Typing a second letter into a name leaves `missing` as it was
    // and emits nothing for it.
    explicit Watch(SetupModel& model)
        : m_model(model)
        , m_missing(model.missing())
        , m_canSave(model.canSave())
    { }
    ~Watch()
    {
        if (m_model.missing() != m_missing)
            Q_EMIT m_model.missingChanged();
        if (m_model.canSave() != m_canSave)
            Q_EMIT m_model.canSaveChanged();
    }
    // A copy would compare and announce the same change a second time.
    Watch(const Watch&) = delete;
    Watch& operator=(const Watch&) = delete;

private:
    SetupModel& m_model;
    Missing m_missing;
    bool m_canSave;
};

QString trimmedSetupName(const QString& name)
{
    // QString::trimmed removes Unicode white space, line breaks included.
    return name.trimmed();
}

SetupModel::SetupModel(QObject* parent)
    : QObject(parent)
{ }

SetupModel::SetupModel(AppModel& app, const std::optional<QString>& suggestedLang, QObject* parent)
    : QObject(parent)
    , m_app(&app)
{
    start(suggestedLang);
}

void SetupModel::setApp(AppModel* app)
{
    // The model belongs to one root model for its whole life.
    if (m_app || !app)
        return;
    // Set before start(), which reads the user through it.
    m_app = app;
    start(deviceLanguageCode());
    Q_EMIT appChanged();
}

QString SetupModel::avatarName() const
{
    // A typed name wins; while the field is empty, the account's name stands in for the avatar.
    if (!m_name.isEmpty() || !m_app || !m_app->user())
        return m_name;
    return m_app->user()->name;
}

QString SetupModel::photoUrl() const
{
    return m_app && m_app->user() ? m_app->user()->photoUrl.value_or(QString()) : QString();
}

QString SetupModel::accountLine() const
{
    if (!m_app || !m_app->user())
        return QString();
    const User& user = *m_app->user();
    // The email comes first, then the job title, and empty text when the account has neither.
    return user.email ? *user.email : user.jobTitle.value_or(QString());
}

void SetupModel::start(const std::optional<QString>& suggestedLang)
{
    // Only the values read straight from the account follow it later; the form's own fields are
    // filled once, so a refresh does not overwrite typing.
    connect(m_app, &AppModel::userChanged, this, [this] {
        Q_EMIT accountChanged();
        Q_EMIT avatarNameChanged();
    });
    Watch watch(*this);
    const std::optional<User>& user = m_app->user();
    m_name = user ? user->name : QString();
    m_gender = user && user->gender ? genderFromRawValue(*user->gender) : std::nullopt;
    // The account's own voice wins. A default is picked only when the gender is known, as it
    // depends on it.
    if (user && user->voice)
        m_voice = user->voice;
    else if (m_gender)
        m_voice = Catalog::defaultVoice(m_gender);
    std::optional<QString> lang;
    // The account's language is taken as it is, whereas the suggestion counts only when the
    // catalogue has it; otherwise the person has to choose.
    if (user && user->speakingLang)
        lang = user->speakingLang;
    else if (suggestedLang && Catalog::language(*suggestedLang))
        lang = suggestedLang;
    m_lang = lang;
    m_app->setChoosingLanguage(lang.value_or(QString()));
    Q_EMIT nameChanged();
    Q_EMIT langChanged();
    Q_EMIT genderChanged();
    Q_EMIT voiceChanged();
    Q_EMIT accountChanged();
    Q_EMIT avatarNameChanged();
}

// Reports one gap at a time, in the order name, language, voice: with both name and language empty
// the answer is Name, and Language follows once a name is typed.
SetupModel::Missing SetupModel::missing() const
{
    if (trimmedSetupName(m_name).isEmpty())
        return Missing::Name;
    if (!m_lang)
        return Missing::Language;
    // A voice id alone does not count: the gender decides the voice list.
    if (!m_gender)
        return Missing::Voice;
    return Missing::None;
}

void SetupModel::setName(const QString& name)
{
    if (name == m_name)
        return;
    // Made after the equality check and before the write; its destructor runs last, so
    // missingChanged follows nameChanged.
    Watch watch(*this);
    m_name = name;
    Q_EMIT nameChanged();
    Q_EMIT avatarNameChanged();
}

void SetupModel::setLang(const std::optional<QString>& lang)
{
    // The interface follows even an equal write: the root model may have
    // been told another language meanwhile.
    if (m_app)
        m_app->setChoosingLanguage(lang.value_or(QString()));
    if (lang == m_lang)
        return;
    Watch watch(*this);
    m_lang = lang;
    Q_EMIT langChanged();
}

void SetupModel::setLangText(const QString& lang)
{
    setLang(lang.isEmpty() ? std::nullopt : std::optional(lang));
}

QString SetupModel::genderText() const
{
    return kirun::genderText(m_gender);
}

void SetupModel::setVoice(const std::optional<QString>& voice)
{
    if (voice == m_voice)
        return;
    m_voice = voice;
    Q_EMIT voiceChanged();
}

void SetupModel::setVoiceText(const QString& voice)
{
    setVoice(voice.isEmpty() ? std::nullopt : std::optional(voice));
}

void SetupModel::setGender(std::optional<Gender> gender)
{
    if (gender == m_gender)
        return;
    Watch watch(*this);
    m_gender = gender;
    Q_EMIT genderChanged();
}

void SetupModel::pickGender(Gender gender)
{
    setGender(gender);
    // The voice rule gets the new gender with the voice held so far, and its result may be that
    // same voice, in which case nothing is signalled.
    setVoice(voiceAfterPicking(gender, m_voice));
}

void SetupModel::pickGender(const QString& raw)
{
    if (const auto gender = genderFromRawValue(raw))
        pickGender(*gender);
}

void SetupModel::setSaving(bool saving)
{
    if (saving == m_saving)
        return;
    Watch watch(*this);
    m_saving = saving;
    Q_EMIT savingChanged();
}

void SetupModel::setErrorText(const QString& text)
{
    if (text == m_errorText)
        return;
    m_errorText = text;
    Q_EMIT errorTextChanged();
}

QCoro::Task<> SetupModel::save()
{
    const QString name = trimmedSetupName(m_name);
    // The voice is not required here. An incomplete form ends quietly, with no request and no
    // error.
    if (!m_app || !m_lang || !m_gender || name.isEmpty())
        co_return;
    setSaving(true);

    const QPointer<AppModel> app = m_app;
    // This refers into the root model, so it is used only while building the patch and not after
    // the wait.
    const std::optional<User>& user = app->user();
    ProfilePatch patch;
    // The name goes only when its trimmed form differs from the account's, while language, gender
    // and voice are put in the patch every time.
    if (!user || user->name != name)
        patch.name = name;
    patch.speakingLang = m_lang;
    patch.gender = genderRawValue(*m_gender);
    patch.voice = m_voice;

    // The save belongs to the root model, not to the screen: it finishes
    // even when the screen goes meanwhile.
    const QPointer<SetupModel> self(this);
    const auto request = Endpoints::updateProfile(patch);
    std::optional<User> account;
    try {
        account = co_await app->session().send(request, app.get());
    } catch (const APIError&) {
        // Saving ends before the error travels on, so the form is already released when submit()
        // sets the message.
        if (self)
            self->setSaving(false);
        throw;
    }
    if (app) {
        // Withdraws the language told to the root model while the form was open, before the saved
        // account is applied. After a failure it stays, as the form is still in use.
        app->setChoosingLanguage(QString());
        app->apply(account);
    }
    if (self)
        self->setSaving(false);
}

// Starts the save without waiting for it. The previous message is cleared first, so an old failure
// does not stand beside a running attempt.
void SetupModel::submit()
{
    setErrorText(QString());
    [](QPointer<SetupModel> self) -> QCoro::Task<> {
        try {
            co_await self->save();
        } catch (const APIError& error) {
            // The form may have gone during the wait; then the message has nowhere to show and is
            // dropped.
            if (self)
                self->setErrorText(error.userMessage());
        }
    }(this);
}

} // namespace kirun

#include "moc_SetupModel.cpp"
