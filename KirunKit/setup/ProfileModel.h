#pragma once

#include "KirunKit/api/Account.h"
#include "KirunKit/app/AppModel.h"
#include "KirunKit/app/Catalog.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>

#include <optional>

namespace kirun {

// An editable copy of the signed-in account for the settings: name, job
// title, spoken and interface language, voice gender and voice, and whether
// call transcripts are kept. Saving sends only what differs from the account
// as last loaded or saved. Also signs out and deletes the account.
//
// Writing a field has no side effect; whoever shows the model decides when to
// save (the settings autosave). Main thread only.
class ProfileModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(QString jobTitle READ jobTitle WRITE setJobTitle NOTIFY jobTitleChanged)
    Q_PROPERTY(QString lang READ langText WRITE setLangText NOTIFY langChanged)
    Q_PROPERTY(QString uiLang READ uiLang WRITE setUiLang NOTIFY uiLangChanged)
    Q_PROPERTY(QString gender READ genderText NOTIFY genderChanged)
    Q_PROPERTY(QString voice READ voiceText WRITE setVoiceText NOTIFY voiceChanged)
    Q_PROPERTY(bool keepTranscripts READ keepTranscripts WRITE setKeepTranscripts NOTIFY keepTranscriptsChanged)

public:
    // Copies the signed-in account as it is now.
    explicit ProfileModel(AppModel& app, QObject* parent = nullptr);

    AppModel& app() const { return *m_app; }
    const QString& name() const { return m_name; }
    const QString& jobTitle() const { return m_jobTitle; }
    const std::optional<QString>& lang() const { return m_lang; }
    const QString& uiLang() const { return m_uiLang; }
    const std::optional<Gender>& gender() const { return m_gender; }
    const std::optional<QString>& voice() const { return m_voice; }
    bool keepTranscripts() const { return m_keepTranscripts; }
    // The baseline of the next save.
    const std::optional<User>& original() const { return m_original; }
    // The fields a save sent without learning whether the service applied
    // them (it failed, or was cancelled on the wire); the next save sends
    // them again whatever the baseline says.
    const ProfilePatch& unconfirmed() const { return m_unconfirmed; }

    void setName(const QString& name);
    void setJobTitle(const QString& jobTitle);
    void setLang(const std::optional<QString>& lang);
    void setUiLang(const QString& uiLang);
    void setVoice(const std::optional<QString>& voice);
    void setKeepTranscripts(bool keep);

    QString langText() const { return m_lang.value_or(QString()); }
    void setLangText(const QString& lang);
    QString genderText() const;
    QString voiceText() const { return m_voice.value_or(QString()); }
    void setVoiceText(const QString& voice);

    // The same rule as the setup: the voice stays when the gender may use it.
    void pickGender(Gender gender);
    Q_INVOKABLE void pickGender(const QString& raw);

    // What a save would send now: what differs from the baseline, and the
    // unconfirmed fields; all fields absent when there is nothing to send.
    ProfilePatch changes() const;

    // Sends the changes (nothing when there are none). `context` cancels the
    // request when it goes first (then raises `cancelled`). Raises the
    // service's error unchanged; the baseline stays, and the fields it sent
    // count as unconfirmed until a later save carries them through.
    QCoro::Task<> save(QPointer<QObject> context = {});
    // Never fails: the app ends signed out.
    QCoro::Task<> signOut();
    // Deletes the account on the service, then its local history on this
    // device; the app ends signed out. Raises the service's error unchanged
    // and then changes nothing.
    QCoro::Task<> deleteAccount();

Q_SIGNALS:
    void nameChanged();
    void jobTitleChanged();
    void langChanged();
    void uiLangChanged();
    void genderChanged();
    void voiceChanged();
    void keepTranscriptsChanged();
    // Any of the seven editable fields changed.
    void edited();

private:
    void setGender(std::optional<Gender> gender);

    QPointer<AppModel> m_app;
    QString m_name;
    QString m_jobTitle;
    std::optional<QString> m_lang;
    QString m_uiLang;
    std::optional<Gender> m_gender;
    std::optional<QString> m_voice;
    bool m_keepTranscripts = true;
    std::optional<User> m_original;
    ProfilePatch m_unconfirmed;
};

// The settings' name rule: spaces and tabs trimmed at both ends, line
// breaks kept.
QString trimmedProfileName(const QString& name);

} // namespace kirun
