#pragma once

#include "KirunKit/app/AppModel.h"
#include "KirunKit/app/Catalog.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>

#include <optional>

namespace kirun {

// What a newly signed-in person chooses before the first call: the name, the
// spoken language and the translation voice with its gender. It tells which
// required choice is still open and sends the choices in one profile update;
// the returned account goes to the root model, whose phase then follows the
// account's onboarded flag.
//
// Every write of the language also becomes the root model's language being
// chosen, so the interface follows the spoken language during setup.
// Main thread only. Absent texts are empty in QML.
class SetupModel : public QObject
{
    Q_OBJECT
    // The root model (QML hands over the `Kirun` module's AppModel).
    Q_PROPERTY(QObject* app READ app WRITE setAppObject NOTIFY appChanged)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(QString lang READ langText WRITE setLangText NOTIFY langChanged)
    Q_PROPERTY(QString gender READ genderText NOTIFY genderChanged)
    Q_PROPERTY(QString voice READ voiceText WRITE setVoiceText NOTIFY voiceChanged)
    Q_PROPERTY(bool saving READ saving NOTIFY savingChanged)
    Q_PROPERTY(Missing missing READ missing NOTIFY missingChanged)
    Q_PROPERTY(bool canSave READ canSave NOTIFY canSaveChanged)
    Q_PROPERTY(QString errorText READ errorText NOTIFY errorTextChanged)
    // The name card: whose initial the avatar shows, its photo, and the line
    // under the name.
    Q_PROPERTY(QString avatarName READ avatarName NOTIFY avatarNameChanged)
    Q_PROPERTY(QString photoUrl READ photoUrl NOTIFY accountChanged)
    Q_PROPERTY(QString accountLine READ accountLine NOTIFY accountChanged)

public:
    // The first required choice still open.
    enum class Missing { None, Name, Language, Voice };
    Q_ENUM(Missing)

    // For QML: the model starts once `app` is set, suggesting the device's
    // language.
    explicit SetupModel(QObject* parent = nullptr);
    // `suggestedLang` is offered when the account has no spoken language;
    // only a code of the catalog, exactly, is taken.
    SetupModel(AppModel& app, const std::optional<QString>& suggestedLang, QObject* parent = nullptr);

    AppModel* app() const { return m_app; }
    void setApp(AppModel* app);
    void setAppObject(QObject* app) { setApp(qobject_cast<AppModel*>(app)); }

    const QString& name() const { return m_name; }
    const std::optional<QString>& lang() const { return m_lang; }
    const std::optional<Gender>& gender() const { return m_gender; }
    const std::optional<QString>& voice() const { return m_voice; }
    bool saving() const { return m_saving; }
    Missing missing() const;
    bool canSave() const { return missing() == Missing::None && !m_saving; }
    const QString& errorText() const { return m_errorText; }
    // The typed name when there is one (untrimmed), else the account's.
    QString avatarName() const;
    QString photoUrl() const;
    // The account's e-mail address, else its job title; an empty address
    // hides the line even when a job title exists.
    QString accountLine() const;
    // The voices offered for the chosen gender (all of them without one).
    QList<Voice> voices() const { return Catalog::voiceChoices(m_gender); }

    void setName(const QString& name);
    void setLang(const std::optional<QString>& lang);
    void setVoice(const std::optional<QString>& voice);

    QString langText() const { return m_lang.value_or(QString()); }
    void setLangText(const QString& lang);
    QString genderText() const;
    QString voiceText() const { return m_voice.value_or(QString()); }
    void setVoiceText(const QString& voice);

    // Chooses the gender and keeps the voice only when that gender may use it.
    void pickGender(Gender gender);
    Q_INVOKABLE void pickGender(const QString& raw);

    // Sends the choices; returns at once, sending nothing, while a choice is
    // missing. Raises the service's error unchanged; the choices stay.
    QCoro::Task<> save();
    // Continue: clears the last error, saves, and keeps the failure's text in
    // errorText.
    Q_INVOKABLE void submit();

Q_SIGNALS:
    void appChanged();
    void nameChanged();
    void langChanged();
    void genderChanged();
    void voiceChanged();
    void savingChanged();
    void missingChanged();
    void canSaveChanged();
    void errorTextChanged();
    void avatarNameChanged();
    void accountChanged();

private:
    class Watch;

    void start(const std::optional<QString>& suggestedLang);
    void setSaving(bool saving);
    void setGender(std::optional<Gender> gender);
    void setErrorText(const QString& text);

    QPointer<AppModel> m_app;
    std::optional<QString> m_lang;
    std::optional<Gender> m_gender;
    std::optional<QString> m_voice;
    QString m_name;
    bool m_saving = false;
    QString m_errorText;
};

// Name checks and sends: trimmed of white space and line breaks.
QString trimmedSetupName(const QString& name);

} // namespace kirun
