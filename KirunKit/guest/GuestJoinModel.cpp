/*
 * Looks up one room, turns the answer into a phase and keeps the join form's fields beside it.
 * load() stores the room, host and password state first; for a scheduled room it runs visit()
 * once, then enters the waiting phase and arms a timer that leads back to load(). Code that goes
 * on after an await checks that the model still lives, and load() also compares two counters to
 * drop late answers. The profile, join title and wait language are worked out at each read, so
 * changing a field they use must emit the matching signal.
 */
#include "KirunKit/guest/GuestJoinModel.h"

#include "KirunKit/api/RoomEndpoints.h"
#include "KirunKit/api/SchedulingEndpoints.h"
#include "KirunKit/app/AppModel.h"
#include "KirunKit/client/APIError.h"
#include "KirunKit/client/AuthSession.h"
#include "KirunKit/guest/GuestTexts.h"
#include "KirunKit/setup/MonotonicClock.h"

#include <QCoreApplication>
#include <QPointer>
#include <QSettings>
#include <QTimeZone>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace kirun {

namespace {

// A missing code counts as unknown, so callers can pass an optional without testing it first.
bool isCatalogLanguage(const std::optional<QString>& code)
{
    return code && Catalog::language(*code).has_value();
}

QString trimmed(const QString& text)
{
    return text.trimmed();
}

} // namespace

// A missing language, a blank name or a blank required password gives no profile. Gender matters
// only when the languages differ: with sameLanguage set, " Ana " and "de" already give the name
// "Ana" and language "de", with gender and voice unset.
std::optional<GuestProfile> guestProfile(const QString& name, const std::optional<QString>& lang,
    std::optional<Gender> gender, const std::optional<QString>& voice, const QString& password, bool needsPassword,
    bool allowKeeping, bool sameLanguage)
{
    const QString cleanName = trimmed(name);
    const QString cleanPassword = trimmed(password);
    if (!lang || cleanName.isEmpty() || (needsPassword && cleanPassword.isEmpty()))
        return std::nullopt;
    GuestProfile profile { cleanName, *lang };
    // Typed text is left out when the room asks for no password.
    profile.password = needsPassword ? std::optional(cleanPassword) : std::nullopt;
    profile.keep = allowKeeping;
    if (sameLanguage)
        return profile;
    if (!gender)
        return std::nullopt;
    profile.gender = genderRawValue(*gender);
    profile.voice = voice.value_or(Catalog::defaultVoice(gender));
    return profile;
}

// The first failing check wins. Input is trimmed as in guestProfile(), so a name made of spaces
// still reads as missing. The phase plays no part here, unlike in profile().
QString guestJoinTitle(
    const QString& name, const std::optional<QString>& lang, const QString& password, bool needsPassword)
{
    if (trimmed(name).isEmpty())
        return GuestTexts::text(QT_TRANSLATE_NOOP("Guest", "Enter your name"));
    if (!lang)
        return GuestTexts::text(QT_TRANSLATE_NOOP("Guest", "Choose your language"));
    if (needsPassword && trimmed(password).isEmpty())
        return GuestTexts::text(QT_TRANSLATE_NOOP("Guest", "Enter the room password"));
    return GuestTexts::text(QT_TRANSLATE_NOOP("Guest", "Join the conversation"));
}

GuestJoinModel::GuestJoinModel(
    AppModel& app, QString roomID, std::optional<QString> preferredLanguage, Seams seams, QObject* parent)
    : QObject(parent)
    , m_app(app)
    , m_roomID(std::move(roomID))
    , m_seams(std::move(seams))
{
    // The clock and timer are filled in once here, so later code uses them without a check. The
    // settings may stay null and are tested at each use.
    if (!m_seams.now)
        m_seams.now = [] { return QDateTime::currentDateTimeUtc(); };
    if (!m_seams.timer)
        m_seams.timer = &MonotonicClock::system();

    std::optional<QString> stored;
    if (m_seams.settings) {
        const QVariant value = m_seams.settings->value(QString::fromLatin1(waitLangPrefix) + m_roomID);
        if (value.isValid())
            stored = value.toString();
    }
    // The language remembered for this room wins over the preferred one, and a code outside the
    // catalog is passed over. When neither is usable, m_lang stays empty and the form shows a gap,
    // while the wait language still starts as "en".
    if (isCatalogLanguage(stored))
        m_lang = stored;
    else if (isCatalogLanguage(preferredLanguage))
        m_lang = preferredLanguage;
    m_chosenLanguage = m_lang.value_or(u"en"_s);

    // The account's language takes part in the wait language.
    connect(&m_app, &AppModel::userChanged, this, &GuestJoinModel::chosenLanguageChanged);
}

GuestJoinModel::~GuestJoinModel() = default;

void GuestJoinModel::setPhase(Phase phase)
{
    // The comparison covers the room and text too, so a reload that brings the same waiting answer
    // emits nothing.
    if (m_phase == phase)
        return;
    m_phase = std::move(phase);
    Q_EMIT phaseChanged();
    Q_EMIT formChanged(); // the profile needs the ready phase
}

void GuestJoinModel::setName(const QString& name)
{
    if (m_name == name)
        return;
    m_name = name;
    Q_EMIT formChanged();
}

void GuestJoinModel::setLang(const std::optional<QString>& lang)
{
    if (m_lang == lang)
        return;
    m_lang = lang;
    Q_EMIT formChanged();
}

void GuestJoinModel::setVoice(const std::optional<QString>& voice)
{
    if (m_voice == voice)
        return;
    m_voice = voice;
    Q_EMIT formChanged();
}

void GuestJoinModel::setPassword(const QString& password)
{
    if (m_password == password)
        return;
    m_password = password;
    Q_EMIT formChanged();
}

void GuestJoinModel::setAllowKeeping(bool allow)
{
    if (m_allowKeeping == allow)
        return;
    m_allowKeeping = allow;
    Q_EMIT formChanged();
}

void GuestJoinModel::pickGender(std::optional<Gender> gender)
{
    // Asked with the new gender directly, because voiceChoices() would still answer for the old
    // m_gender.
    const QList<Voice> choices = Catalog::voiceChoices(gender);
    const bool keeps
        = m_voice && std::any_of(choices.begin(), choices.end(), [&](const Voice& v) { return v.id == *m_voice; });
    const std::optional<QString> voice = keeps ? m_voice : std::optional(Catalog::defaultVoice(gender));
    if (m_gender == gender && m_voice == voice)
        return;
    // Both fields change before the one signal, so a listener can't read the new gender with a
    // voice that was just ruled out.
    m_gender = gender;
    m_voice = voice;
    Q_EMIT formChanged();
}

QVariantList GuestJoinModel::voiceChoiceList() const
{
    QVariantList list;
    for (const Voice& voice : voiceChoices())
        list.append(QVariant::fromValue(voice));
    return list;
}

// An unknown language on either side counts as different, so guestProfile() then asks for a
// gender.
bool GuestJoinModel::sameLanguage() const
{
    return m_lang && m_hostLang && *m_lang == *m_hostLang;
}

std::optional<GuestProfile> GuestJoinModel::profile() const
{
    if (m_phase.kind != PhaseKind::Ready)
        return std::nullopt;
    return guestProfile(m_name, m_lang, m_gender, m_voice, m_password, m_needsPassword, m_allowKeeping, sameLanguage());
}

QString GuestJoinModel::joinTitle() const
{
    return guestJoinTitle(m_name, m_lang, m_password, m_needsPassword);
}

// Unset values leave their key out instead of storing an empty string, so a reader can tell "not
// given" by the key's absence.
QVariantMap GuestJoinModel::profileMap() const
{
    const std::optional<GuestProfile> chosen = profile();
    if (!chosen)
        return {};
    QVariantMap map { { u"name"_s, chosen->name }, { u"lang"_s, chosen->lang }, { u"keep"_s, chosen->keep } };
    if (chosen->gender)
        map.insert(u"gender"_s, *chosen->gender);
    if (chosen->voice)
        map.insert(u"voice"_s, *chosen->voice);
    if (chosen->password)
        map.insert(u"password"_s, *chosen->password);
    return map;
}

// A speaking language outside the catalog is treated as none, which lets waitLanguage() fall back
// to the chosen one.
std::optional<QString> GuestJoinModel::accountLanguage() const
{
    const auto& user = m_app.user();
    if (user && isCatalogLanguage(user->speakingLang))
        return user->speakingLang;
    return std::nullopt;
}

QString GuestJoinModel::visitProblemText() const
{
    return m_visitProblem ? plannerProblemMessage(*m_visitProblem) : QString();
}

void GuestJoinModel::setVisitProblem(std::optional<PlannerProblem> problem)
{
    if (m_visitProblem == problem)
        return;
    m_visitProblem = problem;
    Q_EMIT visitProblemChanged();
}

void GuestJoinModel::setChosen(const QString& code)
{
    if (m_chosenLanguage != code) {
        m_chosenLanguage = code;
        Q_EMIT chosenLanguageChanged();
    }
    // Runs even when the chosen language did not change, because m_lang can differ from it. With
    // no usable language at the start, the chosen one is "en" and m_lang is empty: picking "en"
    // emits no chosenLanguageChanged but still fills the form.
    setLang(code);
}

// Drops only the timer and leaves the stop counter alone, so startReload() can replace a wait
// without making a running load() discard its answer.
void GuestJoinModel::cancelReload()
{
    m_reload.reset();
}

void GuestJoinModel::stopReload()
{
    // The raised counter makes a load that is still awaiting its answer return without touching
    // the phase.
    ++m_reloadStops;
    cancelReload();
}

void GuestJoinModel::startReload(std::chrono::milliseconds delay)
{
    cancelReload();
    const QPointer<GuestJoinModel> self(this);
    m_reload = m_seams.timer->after(delay, [self] {
        if (!self)
            return;
        // The handle is this very wait: let it go before loading.
        self->m_reload.reset();
        self->loadNow();
    });
}

void GuestJoinModel::scheduleReload(const std::optional<QDateTime>& opensAt)
{
    // Without an opening time there is nothing to wait for, so the room is not polled.
    if (!opensAt) {
        stopReload();
        return;
    }
    const qint64 ms = m_seams.now().msecsTo(*opensAt);
    // The extra half second lets the reload land just after the opening: 2000 ms ahead becomes a
    // wait of 2500 ms. An opening time that has passed while the room is still scheduled gives a
    // 10 s poll instead.
    startReload(ms > 0 ? std::chrono::milliseconds(ms) + 500ms : std::chrono::milliseconds(10s));
}

QCoro::Task<> GuestJoinModel::load()
{
    const QPointer<GuestJoinModel> self(this);
    const bool beganWaiting = isWaiting();
    const quint64 stopsAtStart = m_reloadStops;
    const quint64 loadNumber = ++m_loads;
    // A newer load, or a stop since this one began, has settled the room:
    // this answer is older news and changes nothing.
    const auto superseded = [&] { return m_loads != loadNumber || m_reloadStops != stopsAtStart; };
    // A waiting room stays on screen while it is read again, with no step through the loading
    // phase.
    if (!beganWaiting)
        setPhase(Phase::of(PhaseKind::Loading));

    std::optional<RoomInfo> answer;
    // The error is carried out of the handlers so that the single check below guards the failure
    // path and the answer path alike.
    std::exception_ptr failure;
    try {
        // The room's public state: never with a token, never retried.
        APIRequest<RoomInfo> request = Endpoints::room(m_roomID);
        answer = co_await m_app.session().perform(std::move(request), std::nullopt, this);
    } catch (const APIError& error) {
        if (error.isCancelled())
            co_return;
        failure = std::current_exception();
    } catch (const std::exception&) {
        failure = std::current_exception();
    }
    // The pointer is tested first, because superseded() reads members of the model.
    if (!self || superseded())
        co_return;

    if (failure) {
        try {
            std::rethrow_exception(failure);
        } catch (const APIError& error) {
            // Not found is final even for a waiting room. Other errors fall through to the
            // handling below, which depends on how this load began.
            if (error.kind() == APIError::Kind::notFound) {
                stopReload();
                setPhase(Phase::gone(u"not_found"_s));
                co_return;
            }
        } catch (const std::exception&) { }
        // A room that was waiting keeps its phase and gets a new timer. From any other phase the
        // failure is shown and no retry is armed.
        if (beganWaiting) {
            // A waiting room tries again later.
            if (isWaiting())
                startReload(15s);
            co_return;
        }
        setPhase(Phase::failed(GuestTexts::failureText(failure)));
        co_return;
    }

    // Stored before the status is looked at, so lastRoom() also holds cancelled and closed rooms.
    if (m_lastRoom != answer) {
        m_lastRoom = answer;
        Q_EMIT lastRoomChanged();
    }
    if (answer->cancelled.value_or(false)) {
        stopReload();
        setPhase(Phase::gone(u"cancelled"_s));
        co_return;
    }
    // An answer that omits the host's name or language keeps the value known so far, so these
    // fields are never cleared by a reload.
    const std::optional<QString> hostName = answer->hostName ? answer->hostName : m_hostName;
    const std::optional<QString> hostLang = answer->hostLang ? answer->hostLang : m_hostLang;
    if (hostName != m_hostName || hostLang != m_hostLang) {
        m_hostName = hostName;
        m_hostLang = hostLang;
        // Three signals, because the host's language also feeds sameLanguage() in the form and
        // waitSameLanguage() in the waiting room.
        Q_EMIT hostChanged();
        Q_EMIT formChanged();
        Q_EMIT chosenLanguageChanged();
    }
    const bool needsPassword = answer->needsPassword.value_or(false);
    if (needsPassword != m_needsPassword) {
        m_needsPassword = needsPassword;
        Q_EMIT needsPasswordChanged();
        Q_EMIT formChanged();
    }

    if (answer->status == u"scheduled") {
        if (!m_visited) {
            // Set before the await, so another load that starts during the visit does not announce
            // the viewer a second time. chooseLanguage() and signIn() visit regardless of this
            // flag.
            m_visited = true;
            co_await visit();
            // Checked again because the visit is a second suspension, during which a newer load or
            // a stop may have come in.
            if (!self || superseded())
                co_return;
        }
        setPhase(Phase::waiting(*answer));
        scheduleReload(answer->opensAt);
        co_return;
    }
    // A room that is no longer scheduled needs no timer. Only "open" makes it ready, and any other
    // status becomes the reason text of the gone phase.
    stopReload();
    setPhase(answer->status == u"open" ? Phase::of(PhaseKind::Ready) : Phase::gone(answer->status));
}

QCoro::Task<> GuestJoinModel::visit()
{
    const QPointer<GuestJoinModel> self(this);
    // Depends on whether a user is present when the visit starts, so a visit after sign-in can
    // differ from the one load() made.
    const bool authorized = m_app.user().has_value();
    try {
        APIRequest<RoomInfo> request = Endpoints::visitRoom(
            m_roomID, waitLanguage(), QString::fromUtf8(QTimeZone::systemTimeZoneId()), authorized);
        const RoomInfo answer = co_await m_app.session().send(std::move(request), this);
        if (!self)
            co_return;
        setVisitProblem(std::nullopt);
        applyVisit(answer);
    } catch (const APIError& error) {
        // A cancelled visit leaves the earlier problem and role as they were.
        if (error.isCancelled() || !self)
            co_return;
        setVisitProblem(plannerProblem(error));
    } catch (const std::exception&) {
        if (self)
            setVisitProblem(PlannerProblem::other);
    }
}

void GuestJoinModel::applyVisit(const RoomInfo& answer)
{
    const bool host = answer.youHost.value_or(false);
    const bool invitee = answer.youInvitee.value_or(false);
    // An answer with neither flag says nothing about the viewer, so the role stays. If just one is
    // present, the other counts as false.
    if (!answer.youHost && !answer.youInvitee)
        return;
    // Counted for each invitee answer, even when the role is unchanged or the host flag is set
    // too. In that last case the role becomes Host and the counter still rises.
    if (invitee) {
        ++m_inviteeAnswers;
        Q_EMIT inviteeAnswersChanged();
    }
    const WaitRole role = host ? WaitRole::Host : invitee ? WaitRole::Invitee : WaitRole::Visitor;
    if (role != m_waitRole) {
        m_waitRole = role;
        Q_EMIT waitRoleChanged();
    }
}

QCoro::Task<> GuestJoinModel::chooseLanguage(QString code)
{
    // Must come before visit(), which reads waitLanguage(). An account language still takes
    // precedence in what is sent.
    setChosen(code);
    if (m_seams.settings) {
        m_seams.settings->setValue(QString::fromLatin1(waitLangPrefix) + m_roomID, code);
        // Written now: the app's settings object lives to the end, and the
        // app ends without the libraries' teardown that would flush it.
        m_seams.settings->sync();
    }
    co_await visit();
}

QCoro::Task<> GuestJoinModel::signIn(SignInEndpoint endpoint)
{
    const QPointer<GuestJoinModel> self(this);
    co_await m_app.signIn(std::move(endpoint), m_roomID, true);
    if (self)
        co_await visit();
}

void GuestJoinModel::loadNow()
{
    // The model is a parameter and not a capture: parameters are copied into the coroutine's
    // frame, while captures would end with this temporary lambda at the first suspension.
    [](QPointer<GuestJoinModel> model) -> QCoro::Task<> {
        if (model)
            co_await model->load();
    }(this);
}

void GuestJoinModel::chooseLanguageNow(const QString& code)
{
    // The code is taken by value for the same reason, as the caller's string may be gone once the
    // coroutine resumes.
    [](QPointer<GuestJoinModel> model, QString code) -> QCoro::Task<> {
        if (model)
            co_await model->chooseLanguage(std::move(code));
    }(this, code);
}

} // namespace kirun

#include "moc_GuestJoinModel.cpp"
