// Planned calls, proposals and the busy calendar for local runs, kept for the
// run: the upcoming calls start as a seeded set placed around the moment the
// program starts (a call that lets people in already, one tomorrow, a guest's call later in
// the week, a call someone else planned, a bare link), and every call planned,
// moved, cancelled or agreed through a proposal changes that list. Rooms get
// codes the app accepts, so "Join" and the link screen work on each of them.
// The Google calendar is connected until it is disconnected, and connects
// again with a server code from the fake Google (SignInProviders). The
// guest's call carries the zone text a hostile guest could post: a path that
// climbs out of the zone folder to a FIFO of the stand-in's own, which
// freezes any app that opens it as a file.
#include "Features.h"
#include "RoomJoin.h"
#include "StandIn.h"

#include <QDateTime>
#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimeZone>
#include <QUrlQuery>

#include <algorithm>
#include <memory>
#include <optional>
#include <sys/stat.h>

using namespace Qt::StringLiterals;
using kirun::standin::Answer;
using kirun::standin::RecordedRequest;

namespace {

QString stamp(const QDateTime& moment)
{
    return moment.toUTC().toString(u"yyyy-MM-dd'T'HH:mm:ss'Z'"_s);
}

QDateTime fromStamp(const QString& text)
{
    return QDateTime::fromString(text, Qt::ISODateWithMs);
}

// A zone text that names a FIFO, relative to any zone folder: a reader that
// opens it waits for a writer that never comes. Standard input where no FIFO
// can be made.
QString trapZone()
{
    static const QString text = []() -> QString {
        static QTemporaryDir folder;
        const QString fifo = folder.filePath(u"zone"_s);
        const bool made = folder.isValid() && ::mkfifo(QFile::encodeName(fifo).constData(), 0600) == 0;
        return u"../../../../../../../.."_s + (made ? fifo : u"/dev/stdin"_s);
    }();
    return text;
}

// Any JSON value as an answer (the service answers `null` for no proposal).
Answer json(const QJsonValue& value)
{
    const QByteArray wrapped = QJsonDocument(QJsonArray { value }).toJson(QJsonDocument::Compact);
    return Answer::json(wrapped.mid(1, wrapped.size() - 2));
}

// `minutes` from now, on a five-minute mark; a UTC hour `days` days on.
QDateTime inMinutes(const QDateTime& now, int minutes)
{
    const qint64 at = now.toSecsSinceEpoch() + qint64 { minutes } * 60;
    return QDateTime::fromSecsSinceEpoch(at - at % 300, Qt::UTC);
}

QDateTime onDay(const QDateTime& now, int days, int hourUtc, int minute = 0)
{
    return QDateTime(now.toUTC().date().addDays(days), QTime(hourUtc, minute), Qt::UTC);
}

// Whether the text reads as a zone id ("Europe/Berlin", "Etc/GMT+3"): Qt
// opens the zone file an id names, so nothing else reaches it.
bool zoneShaped(const QString& id)
{
    static const QRegularExpression shape(uR"(^[A-Za-z0-9_+\-]+(/[A-Za-z0-9_+\-]+)*$)"_s);
    return shape.match(id).hasMatch();
}

// The people of the seeded conversations and requests, as a planned call
// names them.
QJsonObject knownPerson(const QString& id)
{
    struct Known
    {
        const char16_t* id;
        const char16_t* name;
        const char16_t* lang;
        const char16_t* tz;
    };
    static const Known people[] = {
        { u"7d1c2a3b-1111-4000-8000-000000000001", u"Lea Martin", u"fr", u"Europe/Paris" },
        { u"7d1c2a3b-1111-4000-8000-000000000002", u"Kenji Sato", u"ja", u"Asia/Tokyo" },
        { u"7d1c2a3b-1111-4000-8000-000000000003", u"Amira Haddad", u"ar", u"Asia/Beirut" },
        { u"7d1c2a3b-1111-4000-8000-000000000004", u"Tomás Ruiz", u"es", u"Europe/Madrid" },
        { u"7d1c2a3b-1111-4000-8000-000000000005", u"Olu Adeyemi", u"en", u"Africa/Lagos" },
        { u"7d1c2a3b-1111-4000-8000-000000000006", u"Mia Schneider", u"de", u"Europe/Berlin" },
        { u"7d1c2a3b-1111-4000-8000-000000000007", u"Yusuf Demir", u"tr", u"Europe/Istanbul" },
        { u"7d1c2a3b-1111-4000-8000-000000000008", u"Priya Nair", u"en", u"Asia/Kolkata" },
        { u"7d1c2a3b-1111-4000-8000-000000000009", u"Sofia Rossi", u"it", u"Europe/Rome" },
        { u"7d1c2a3b-1111-4000-8000-000000000010", u"Chen Wei", u"zh", u"Asia/Shanghai" },
    };
    for (const Known& known : people) {
        if (id == QStringView(known.id))
            return { { u"id"_s, id }, { u"name"_s, QString::fromUtf16(known.name) },
                { u"lang"_s, QString::fromUtf16(known.lang) }, { u"tz"_s, QString::fromUtf16(known.tz) },
                { u"has_app"_s, true } };
    }
    return {};
}

const QString leaId = u"7d1c2a3b-1111-4000-8000-000000000001"_s;
const QString kenjiId = u"7d1c2a3b-1111-4000-8000-000000000002"_s;
const QString amiraId = u"7d1c2a3b-1111-4000-8000-000000000003"_s;
const QString oluId = u"7d1c2a3b-1111-4000-8000-000000000005"_s;

// The planner of the run: the planned calls by room and the open proposals
// by the other person.
class Planner
{
public:
    explicit Planner(const QDateTime& now)
    {
        // Lea's call lets people in already: "Join" shows.
        add(u"meetmart23"_s, inMinutes(now, 8), 45, knownPerson(leaId));
        add(u"meetkenj23"_s, onDay(now, 1, 8), 30, knownPerson(kenjiId));
        add(u"meetanna23"_s, onDay(now, 3, 16, 30), 60,
            { { u"name"_s, u"Guest Anna"_s }, { u"lang"_s, u"de"_s }, { u"tz"_s, trapZone() },
                { u"has_app"_s, false } })
            .insert(u"reply"_s, u"coming"_s);
        // A call Amira planned with the user: the user is the guest there.
        add(u"meethadd23"_s, onDay(now, 2, 14), 45, knownPerson(amiraId)).insert(u"role"_s, u"guest"_s);
        add(u"meetnext23"_s, onDay(now, 5, 11), 30, {});
        // Olu's request would love to talk: his proposal waits for an answer.
        m_proposals.insert(oluId,
            { { u"id"_s, u"prop-olu-1"_s }, { u"mine"_s, false }, { u"starts_at"_s, stamp(onDay(now, 4, 8)) },
                { u"minutes"_s, 30 } });
    }

    // The calls that have not ended, by start.
    QJsonArray upcoming(const QDateTime& now) const
    {
        QList<QJsonObject> open;
        for (const QJsonObject& call : m_calls) {
            const QDateTime end = fromStamp(call.value(u"starts_at"_s).toString())
                                      .addSecs(qint64 { call.value(u"minutes"_s).toInt(30) } * 60);
            if (end > now)
                open.append(call);
        }
        std::sort(open.begin(), open.end(), [](const QJsonObject& a, const QJsonObject& b) {
            return fromStamp(a.value(u"starts_at"_s).toString()) < fromStamp(b.value(u"starts_at"_s).toString());
        });
        QJsonArray list;
        for (const QJsonObject& call : std::as_const(open))
            list.append(call);
        return list;
    }

    // A new room: planned when it has a start, a link to talk now otherwise.
    QJsonObject plan(const QJsonObject& asked)
    {
        const QString room = newRoomCode();
        m_rooms.append(room);
        const QDateTime start = fromStamp(asked.value(u"starts_at"_s).toString());
        if (!start.isValid())
            return link(room, {});
        QJsonObject other = knownPerson(asked.value(u"invitee_id"_s).toString());
        if (other.isEmpty() && !asked.value(u"invitee_name"_s).toString().trimmed().isEmpty())
            other = { { u"name"_s, asked.value(u"invitee_name"_s).toString().trimmed() }, { u"has_app"_s, false } };
        add(room, start, asked.value(u"minutes"_s).toInt(30), other);
        return link(room, start);
    }

    // Moves a planned call the user hosts; false for any other room.
    std::optional<QJsonObject> move(const QString& room, const QJsonObject& asked)
    {
        const auto found = m_calls.find(room);
        if (found == m_calls.end() || found->value(u"role"_s).toString() != u"host")
            return std::nullopt;
        const QDateTime start = fromStamp(asked.value(u"starts_at"_s).toString());
        if (!start.isValid())
            return std::nullopt;
        found->insert(u"starts_at"_s, stamp(start));
        found->insert(u"opens_at"_s, stamp(start.addSecs(-600)));
        if (asked.value(u"minutes"_s).isDouble())
            found->insert(u"minutes"_s, asked.value(u"minutes"_s).toInt());
        const QString name = asked.value(u"invitee_name"_s).toString().trimmed();
        if (!name.isEmpty() && found->contains(u"other"_s) && !found->value(u"other"_s).toObject().contains(u"id"_s)) {
            QJsonObject other = found->value(u"other"_s).toObject();
            other.insert(u"name"_s, name);
            found->insert(u"other"_s, other);
        }
        return link(room, start);
    }

    bool cancel(const QString& room)
    {
        const auto found = m_calls.find(room);
        if (found == m_calls.end() || found->value(u"role"_s).toString() != u"host")
            return false;
        m_calls.erase(found);
        m_cancelled.append(room);
        return true;
    }

    bool knows(const QString& room) const { return m_calls.contains(room) || m_rooms.contains(room); }

    // What a visitor of the room's link sees.
    QJsonObject visit(const QString& room, const QDateTime& now) const
    {
        if (m_cancelled.contains(room))
            return { { u"status"_s, u"cancelled"_s }, { u"cancelled"_s, true } };
        const QJsonObject call = m_calls.value(room);
        if (call.isEmpty())
            return { { u"status"_s, u"open"_s }, { u"host_name"_s, u"Sam Rivera"_s }, { u"host_lang"_s, u"en"_s },
                { u"needs_password"_s, false }, { u"you_host"_s, true } };
        const bool host = call.value(u"role"_s).toString() == u"host";
        const QJsonObject other = call.value(u"other"_s).toObject();
        QJsonObject info { { u"status"_s,
                               fromStamp(call.value(u"opens_at"_s).toString()) <= now ? u"open"_s : u"scheduled"_s },
            { u"starts_at"_s, call.value(u"starts_at"_s) }, { u"opens_at"_s, call.value(u"opens_at"_s) },
            { u"needs_password"_s, false }, { u"you_host"_s, host }, { u"you_invitee"_s, !host } };
        if (host) {
            info.insert(u"host_name"_s, u"Sam Rivera"_s);
            info.insert(u"host_lang"_s, u"en"_s);
            info.insert(u"host_tz"_s, u"Europe/Berlin"_s);
        } else {
            info.insert(u"host_name"_s, other.value(u"name"_s));
            info.insert(u"host_lang"_s, other.value(u"lang"_s));
            info.insert(u"host_tz"_s, other.value(u"tz"_s));
        }
        if (call.contains(u"reply"_s))
            info.insert(u"reply"_s, call.value(u"reply"_s));
        return info;
    }

    // The proposal between the user and that person, or null.
    QJsonValue proposal(const QString& personID) const
    {
        const auto found = m_proposals.constFind(personID);
        return found == m_proposals.constEnd() ? QJsonValue(QJsonValue::Null) : QJsonValue(*found);
    }

    QJsonObject propose(const QString& personID, const QJsonObject& asked)
    {
        const QJsonObject made { { u"id"_s, u"prop-mine-%1"_s.arg(++m_proposalsMade) }, { u"mine"_s, true },
            { u"starts_at"_s, asked.value(u"starts_at"_s) }, { u"minutes"_s, asked.value(u"minutes"_s).toInt(30) } };
        m_proposals.insert(personID, made);
        return made;
    }

    // Agrees to their proposal: it becomes a planned call with them.
    std::optional<QJsonObject> accept(const QString& proposalID)
    {
        const std::optional<QString> person = proposer(proposalID);
        if (!person)
            return std::nullopt;
        const QJsonObject proposal = m_proposals.take(*person);
        const QString room = newRoomCode();
        const QDateTime start = fromStamp(proposal.value(u"starts_at"_s).toString());
        add(room, start, proposal.value(u"minutes"_s).toInt(30), knownPerson(*person));
        return link(room, start);
    }

    bool decline(const QString& proposalID)
    {
        const std::optional<QString> person = proposer(proposalID);
        if (person)
            m_proposals.remove(*person);
        return person.has_value();
    }

    QJsonObject reply(const QString& room, const QString& answer)
    {
        if (m_calls.contains(room))
            m_calls[room].insert(u"reply"_s, answer);
        return { { u"reply"_s, answer } };
    }

    bool calendarConnected = true;

private:
    QJsonObject& add(const QString& room, const QDateTime& start, int minutes, const QJsonObject& other)
    {
        QJsonObject call { { u"room"_s, room }, { u"url"_s, url(room) }, { u"starts_at"_s, stamp(start) },
            { u"opens_at"_s, stamp(start.addSecs(-600)) }, { u"role"_s, u"host"_s }, { u"minutes"_s, minutes } };
        if (!other.isEmpty())
            call.insert(u"other"_s, other);
        return m_calls[room] = call;
    }

    static QString url(const QString& room) { return u"https://kirun.app/c/"_s + room; }

    static QJsonObject link(const QString& room, const QDateTime& start)
    {
        return { { u"room"_s, room }, { u"url"_s, url(room) },
            { u"starts_at"_s, start.isValid() ? QJsonValue(stamp(start)) : QJsonValue(QJsonValue::Null) },
            { u"invite_text"_s, QJsonValue::Null } };
    }

    // Ten characters of the room-code alphabet, new for each room of the run.
    QString newRoomCode()
    {
        static constexpr QStringView alphabet = u"abcdefghjkmnpqrstuvwxyz23456789";
        QString code = u"new"_s;
        qint64 n = ++m_roomsMade;
        for (int i = 0; i < 7; ++i) {
            code.append(alphabet.at(n % alphabet.size()));
            n /= alphabet.size();
        }
        return code;
    }

    std::optional<QString> proposer(const QString& proposalID) const
    {
        for (auto it = m_proposals.cbegin(); it != m_proposals.cend(); ++it) {
            if (it->value(u"id"_s).toString() == proposalID)
                return it.key();
        }
        return std::nullopt;
    }

    QHash<QString, QJsonObject> m_calls;
    QHash<QString, QJsonObject> m_proposals;
    QStringList m_rooms; // links to talk now
    QStringList m_cancelled;
    qint64 m_roomsMade = 0;
    int m_proposalsMade = 0;
};

// The room code and what follows it in "/rooms/<code>/<action>".
std::pair<QString, QString> roomPath(const QByteArray& path)
{
    const QList<QByteArray> parts = path.mid(int(qstrlen("/rooms/"))).split('/');
    return { QString::fromUtf8(parts.value(0)), QString::fromUtf8(parts.value(1)) };
}

} // namespace

KIRUN_STANDIN_FEATURE(Scheduling)
{
    auto planner = std::make_shared<Planner>(QDateTime::currentDateTimeUtc());

    server.setHandler("GET", "/calls/upcoming",
        [planner](const RecordedRequest&) { return json(planner->upcoming(QDateTime::currentDateTimeUtc())); });

    server.replaceWithHandler("POST", "/rooms", [planner](const RecordedRequest& request) {
        const QJsonObject asked = request.json().object();
        if (asked.contains(u"starts_at"_s) && !fromStamp(asked.value(u"starts_at"_s).toString()).isValid())
            return Answer::error(422, u"bad_start"_s);
        return json(planner->plan(asked));
    });
    server.setHandler("PATCH", "/rooms/*", [planner](const RecordedRequest& request) {
        const auto [room, action] = roomPath(request.path);
        const std::optional<QJsonObject> moved
            = action.isEmpty() ? planner->move(room, request.json().object()) : std::nullopt;
        return moved ? json(*moved) : Answer::error(404, u"not_found"_s);
    });
    // The actions on a room of this planner; exact routes of other features
    // (seeded rooms of the call screens) still answer their own.
    server.setHandler("POST", "/rooms/*", [planner](const RecordedRequest& request) {
        const auto [room, action] = roomPath(request.path);
        if (action == u"cancel")
            return planner->cancel(room) ? json(QJsonObject {}) : Answer::error(404, u"not_found"_s);
        // Any room may be joined and ended in the room server, the seeded
        // rooms of other features too.
        if (action == u"join" || action == u"end")
            return kirun::standin::RoomJoin::answer(request);
        if (!planner->knows(room))
            return Answer::error(404, u"not_found"_s);
        if (action == u"visit")
            return json(planner->visit(room, QDateTime::currentDateTimeUtc()));
        if (action == u"reply") {
            const QString answer = request.json().object().value(u"answer"_s).toString();
            if (answer != u"coming" && answer != u"cant")
                return Answer::error(422, u"bad_answer"_s);
            return json(planner->reply(room, answer));
        }
        return Answer::error(404, u"not_found"_s);
    });
    // The link screen's look at a room; other rooms keep the seeded answer.
    const Answer seededRoom = Answer::json(R"({"status": "open", "host_name": "Lea Martin", "host_lang": "fr",)"
                                           R"( "needs_password": false})");
    server.replaceWithHandler("GET", "/rooms/*", [planner, seededRoom](const RecordedRequest& request) {
        const auto [room, action] = roomPath(request.path);
        if (action.isEmpty() && planner->knows(room))
            return json(planner->visit(room, QDateTime::currentDateTimeUtc()));
        return seededRoom;
    });

    server.setHandler("GET", "/call-proposals", [planner](const RecordedRequest& request) {
        const QUrlQuery query(QString::fromUtf8(request.query));
        return json(planner->proposal(query.queryItemValue(u"with"_s, QUrl::FullyDecoded)));
    });
    server.setHandler("POST", "/call-proposals", [planner](const RecordedRequest& request) {
        const QJsonObject asked = request.json().object();
        if (asked.value(u"to"_s).toString().isEmpty() || !fromStamp(asked.value(u"starts_at"_s).toString()).isValid())
            return Answer::error(422, u"bad_proposal"_s);
        return json(planner->propose(asked.value(u"to"_s).toString(), asked));
    });
    server.setHandler("POST", "/call-proposals/*", [planner](const RecordedRequest& request) {
        const QList<QByteArray> parts = request.path.mid(int(qstrlen("/call-proposals/"))).split('/');
        const QString id = QString::fromUtf8(parts.value(0));
        if (parts.value(1) == "accept") {
            const std::optional<QJsonObject> planned = planner->accept(id);
            return planned ? json(*planned) : Answer::error(404, u"not_found"_s);
        }
        if (parts.value(1) == "decline")
            return planner->decline(id) ? json(QJsonObject {}) : Answer::error(404, u"not_found"_s);
        return Answer::error(404, u"not_found"_s);
    });

    // The calendar: connected at the start, disconnected on request, and
    // connected again with a server code the fake Google issued.
    server.setHandler("GET", "/me/calendar", [planner](const RecordedRequest&) {
        QJsonObject state { { u"available"_s, true }, { u"connected"_s, planner->calendarConnected } };
        if (!planner->calendarConnected) {
            state.insert(u"client_id"_s, u"kirun-web.apps.googleusercontent.example"_s);
            state.insert(u"scope"_s, u"https://www.googleapis.com/auth/calendar.freebusy"_s);
        }
        return json(state);
    });
    server.setHandler("DELETE", "/me/calendar", [planner](const RecordedRequest&) {
        planner->calendarConnected = false;
        return Answer::noContent();
    });
    server.setHandler("POST", "/me/calendar/google", [planner](const RecordedRequest& request) {
        if (!request.json().object().value(u"code"_s).toString().startsWith(u"server-code-for-"))
            return Answer::error(422, u"bad_code"_s);
        planner->calendarConnected = true;
        return json(QJsonObject { { u"connected"_s, true } });
    });

    // Two meetings and a lunch on every asked day, in the asked zone.
    server.setHandler("GET", "/me/calendar/busy", [planner](const RecordedRequest& request) {
        if (!planner->calendarConnected)
            return Answer::error(409, u"not_connected"_s);
        const QUrlQuery query(QString::fromUtf8(request.query));
        const QString day = query.queryItemValue(u"day"_s, QUrl::FullyDecoded);
        const QString tz = query.queryItemValue(u"tz"_s, QUrl::FullyDecoded);
        const QDate date = QDate::fromString(day, Qt::ISODate);
        if (!date.isValid() || !zoneShaped(tz))
            return Answer::error(422, u"bad_day"_s);
        const QTimeZone zone(tz.toUtf8());
        if (!zone.isValid())
            return Answer::error(422, u"bad_day"_s);
        const auto local = [&](int hour, int minute) { return stamp(QDateTime(date, QTime(hour, minute), zone)); };
        const auto busy = [&](int h1, int m1, int h2, int m2) {
            return QJsonObject { { u"start"_s, local(h1, m1) }, { u"end"_s, local(h2, m2) } };
        };
        return json(QJsonObject { { u"day"_s, day }, { u"tz"_s, tz },
            { u"busy"_s, QJsonArray { busy(9, 0, 10, 30), busy(12, 30, 13, 15), busy(15, 0, 16, 0) } } });
    });
}
