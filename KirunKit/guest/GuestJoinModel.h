#pragma once

#include "KirunKit/api/Account.h"
#include "KirunKit/api/Rooms.h"
#include "KirunKit/app/Catalog.h"
#include "KirunKit/guest/RoomCard.h"
#include "KirunKit/scheduling/PlannerProblemText.h"

#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QObject>
#include <QVariantList>

#include <functional>
#include <memory>
#include <optional>

class QSettings;

namespace kirun {

class AppModel;
class MonotonicClock;

// The state of one opened call link: whether the room can be entered, is
// planned or gone, who hosts it, what the viewer is to a planned call and the
// language they wait in, the guest's join form, and the one automatic reload
// of a planned room. The guest flow and the signed-in link room each hold one
// per opened link. Main thread only; properties notify only on real change.
class GuestJoinModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString roomID READ roomID CONSTANT)
    Q_PROPERTY(PhaseKind phase READ phaseKind NOTIFY phaseChanged)
    // The reason of `Gone`, the message of `Failed`; empty otherwise.
    Q_PROPERTY(QString phaseText READ phaseText NOTIFY phaseChanged)
    // The answer of the `Waiting` phase; not valid in any other phase.
    Q_PROPERTY(kirun::RoomCard waitingRoom READ waitingRoom NOTIFY phaseChanged)
    Q_PROPERTY(kirun::RoomCard lastRoom READ lastRoomCard NOTIFY lastRoomChanged)
    Q_PROPERTY(QString hostName READ hostNameText NOTIFY hostChanged)
    Q_PROPERTY(QString hostLang READ hostLangText NOTIFY hostChanged)
    Q_PROPERTY(bool needsPassword READ needsPassword NOTIFY needsPasswordChanged)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY formChanged)
    // A language code; empty when none is chosen.
    Q_PROPERTY(QString lang READ langText WRITE setLangText NOTIFY formChanged)
    // "f", "m" or empty.
    Q_PROPERTY(QString gender READ genderText NOTIFY formChanged)
    Q_PROPERTY(QString voice READ voiceText WRITE setVoiceText NOTIFY formChanged)
    Q_PROPERTY(QString password READ password WRITE setPassword NOTIFY formChanged)
    Q_PROPERTY(bool allowKeeping READ allowKeeping WRITE setAllowKeeping NOTIFY formChanged)
    Q_PROPERTY(QVariantList voiceChoices READ voiceChoiceList NOTIFY formChanged)
    Q_PROPERTY(bool sameLanguage READ sameLanguage NOTIFY formChanged)
    Q_PROPERTY(bool canJoin READ canJoin NOTIFY formChanged)
    Q_PROPERTY(QString joinTitle READ joinTitle NOTIFY formChanged)
    Q_PROPERTY(QString chosenLanguage READ chosenLanguage NOTIFY chosenLanguageChanged)
    Q_PROPERTY(QString waitLanguage READ waitLanguage NOTIFY chosenLanguageChanged)
    Q_PROPERTY(QString accountLanguage READ accountLanguageText NOTIFY chosenLanguageChanged)
    Q_PROPERTY(bool waitSameLanguage READ waitSameLanguage NOTIFY chosenLanguageChanged)
    Q_PROPERTY(bool hasVisitProblem READ hasVisitProblem NOTIFY visitProblemChanged)
    Q_PROPERTY(QString visitProblemText READ visitProblemText NOTIFY visitProblemChanged)
    Q_PROPERTY(WaitRole waitRole READ waitRole NOTIFY waitRoleChanged)
    Q_PROPERTY(int inviteeAnswers READ inviteeAnswers NOTIFY inviteeAnswersChanged)
    Q_PROPERTY(bool isWaiting READ isWaiting NOTIFY phaseChanged)

public:
    // QML reads enumerators only when they begin with a capital letter.
    enum class PhaseKind { Waiting, Gone, Failed, Loading, Ready };
    Q_ENUM(PhaseKind)
    enum class WaitRole { Host, Invitee, Visitor };
    Q_ENUM(WaitRole)

    struct Phase
    {
        PhaseKind kind = PhaseKind::Loading;
        std::optional<RoomInfo> room {}; // Waiting only
        QString text {}; // Gone: the reason; Failed: the message

        static Phase waiting(RoomInfo room) { return { PhaseKind::Waiting, std::move(room), {} }; }
        static Phase gone(QString reason) { return { PhaseKind::Gone, {}, std::move(reason) }; }
        static Phase failed(QString message) { return { PhaseKind::Failed, {}, std::move(message) }; }
        static Phase of(PhaseKind kind) { return { kind, {}, {} }; }
        friend bool operator==(const Phase&, const Phase&) = default;
    };

    // Where the model keeps the waiting language, what time it is, and the
    // monotonic clock its reload sleeps on. All must outlive the model.
    struct Seams
    {
        QSettings* settings = nullptr;
        std::function<QDateTime()> now;
        MonotonicClock* timer = nullptr;
    };

    static constexpr const char* waitLangPrefix = "waitLang.";

    GuestJoinModel(AppModel& app, QString roomID, std::optional<QString> preferredLanguage, Seams seams,
        QObject* parent = nullptr);
    ~GuestJoinModel() override;

    const QString& roomID() const { return m_roomID; }
    const Phase& phase() const { return m_phase; }
    PhaseKind phaseKind() const { return m_phase.kind; }
    QString phaseText() const { return m_phase.text; }
    RoomCard waitingRoom() const { return m_phase.room ? RoomCard(*m_phase.room) : RoomCard(); }
    // The last answer of the room lookup, whatever its status.
    const std::optional<RoomInfo>& lastRoom() const { return m_lastRoom; }
    RoomCard lastRoomCard() const { return m_lastRoom ? RoomCard(*m_lastRoom) : RoomCard(); }
    const std::optional<QString>& hostName() const { return m_hostName; }
    const std::optional<QString>& hostLang() const { return m_hostLang; }
    QString hostNameText() const { return m_hostName.value_or(QString()); }
    QString hostLangText() const { return m_hostLang.value_or(QString()); }
    bool needsPassword() const { return m_needsPassword; }

    const QString& name() const { return m_name; }
    void setName(const QString& name);
    const std::optional<QString>& lang() const { return m_lang; }
    QString langText() const { return m_lang.value_or(QString()); }
    void setLang(const std::optional<QString>& lang);
    void setLangText(const QString& lang) { setLang(lang.isEmpty() ? std::nullopt : std::optional(lang)); }
    std::optional<Gender> gender() const { return m_gender; }
    QString genderText() const { return m_gender ? genderRawValue(*m_gender) : QString(); }
    const std::optional<QString>& voice() const { return m_voice; }
    QString voiceText() const { return m_voice.value_or(QString()); }
    void setVoice(const std::optional<QString>& voice);
    void setVoiceText(const QString& voice) { setVoice(voice.isEmpty() ? std::nullopt : std::optional(voice)); }
    const QString& password() const { return m_password; }
    void setPassword(const QString& password);
    bool allowKeeping() const { return m_allowKeeping; }
    void setAllowKeeping(bool allow);

    QList<Voice> voiceChoices() const { return Catalog::voiceChoices(m_gender); }
    QVariantList voiceChoiceList() const;
    bool sameLanguage() const;
    // The finished profile, or none while something is missing.
    std::optional<GuestProfile> profile() const;
    bool canJoin() const { return profile().has_value(); }
    // The join button's title: the first gap of the form.
    QString joinTitle() const;

    const QString& chosenLanguage() const { return m_chosenLanguage; }
    std::optional<QString> accountLanguage() const;
    QString accountLanguageText() const { return accountLanguage().value_or(QString()); }
    QString waitLanguage() const { return accountLanguage().value_or(m_chosenLanguage); }
    bool waitSameLanguage() const { return m_hostLang && waitLanguage() == *m_hostLang; }
    const std::optional<PlannerProblem>& visitProblem() const { return m_visitProblem; }
    bool hasVisitProblem() const { return m_visitProblem.has_value(); }
    QString visitProblemText() const;
    WaitRole waitRole() const { return m_waitRole; }
    int inviteeAnswers() const { return m_inviteeAnswers; }
    bool isWaiting() const { return m_phase.kind == PhaseKind::Waiting; }
    // A reload is pending.
    bool reloadPending() const { return m_reload != nullptr; }

    // Reads the room and moves the phase; never fails.
    QCoro::Task<> load();
    // Announces the viewer to the planned room and learns their role; never fails.
    QCoro::Task<> visit();
    // The waiting room's language picker: remembered for this room, then visited with.
    QCoro::Task<> chooseLanguage(QString code);
    // Signs in with the room as the invitation, keeping it pending, then visits
    // again. A failed sign-in is raised and no visit follows.
    QCoro::Task<> signIn(SignInEndpoint endpoint);
    // Cancels the pending reload; a load under way then schedules none.
    Q_INVOKABLE void stopReload();
    void pickGender(std::optional<Gender> gender);
    // The join was answered: the typed password is no longer needed.
    Q_INVOKABLE void forgetPassword() { setPassword(QString()); }

    // For QML: the same operations, run without being awaited.
    Q_INVOKABLE void loadNow();
    Q_INVOKABLE void chooseLanguageNow(const QString& code);
    Q_INVOKABLE void pickGenderText(const QString& raw) { pickGender(genderFromRawValue(raw)); }
    // The profile as the call window takes it ({name, lang, gender?, voice?,
    // password?, keep}); empty while the form is incomplete.
    Q_INVOKABLE QVariantMap profileMap() const;

Q_SIGNALS:
    void phaseChanged();
    void lastRoomChanged();
    void hostChanged();
    void needsPasswordChanged();
    void formChanged();
    void chosenLanguageChanged();
    void visitProblemChanged();
    void waitRoleChanged();
    void inviteeAnswersChanged();

private:
    void setPhase(Phase phase);
    void scheduleReload(const std::optional<QDateTime>& opensAt);
    void startReload(std::chrono::milliseconds delay);
    void cancelReload();
    void applyVisit(const RoomInfo& answer);
    void setVisitProblem(std::optional<PlannerProblem> problem);
    void setChosen(const QString& code);

    AppModel& m_app;
    QString m_roomID;
    Seams m_seams;
    Phase m_phase;
    std::optional<RoomInfo> m_lastRoom;
    std::optional<QString> m_hostName;
    std::optional<QString> m_hostLang;
    bool m_needsPassword = false;
    QString m_name;
    std::optional<QString> m_lang;
    std::optional<Gender> m_gender = Gender::female;
    std::optional<QString> m_voice = QStringLiteral("marin");
    QString m_password;
    bool m_allowKeeping = false;
    QString m_chosenLanguage;
    std::optional<PlannerProblem> m_visitProblem;
    WaitRole m_waitRole = WaitRole::Visitor;
    int m_inviteeAnswers = 0;
    std::unique_ptr<QObject> m_reload;
    // Raised by every stop of the reload: a load that began before it must
    // not arm a new one.
    quint64 m_reloadStops = 0;
    quint64 m_loads = 0; // each load's number, so an older answer knows it is late
    bool m_visited = false;
};

// The profile of a finished form; separate so the rule reads as one table.
std::optional<GuestProfile> guestProfile(const QString& name, const std::optional<QString>& lang,
    std::optional<Gender> gender, const std::optional<QString>& voice, const QString& password, bool needsPassword,
    bool allowKeeping, bool sameLanguage);
// The join button's title for a form.
QString guestJoinTitle(
    const QString& name, const std::optional<QString>& lang, const QString& password, bool needsPassword);

} // namespace kirun
