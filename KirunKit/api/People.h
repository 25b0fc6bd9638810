#pragma once

#include "KirunKit/api/PageRef.h"
#include "KirunKit/client/ApiCoding.h"

#include <QDateTime>
#include <QString>

#include <boost/describe/class.hpp>

#include <optional>

namespace kirun {

// One person the user talks with, as the people list returns it, or made in
// code from a nickname hit, a message request's sender or the matched account
// of an imported LinkedIn contact.
struct Person
{
    std::optional<QString> id {}; // account id; absent for a guest, known by name alone
    QString name;
    std::optional<QString> lang {};
    std::optional<QString> photoUrl {};
    qint64 calls = 0;
    qint64 seconds = 0; // total call time between the two
    QDateTime firstAt;
    QDateTime lastAt;
    std::optional<QString> tz {};
    std::optional<QString> nick {};
    std::optional<QString> request {}; // "sent": a message request of the user's, unanswered
    std::optional<PageRef> page {}; // the public page the conversation runs through

    Person() = default;
    Person(std::optional<QString> id, QString name, std::optional<QString> lang, std::optional<QString> photoUrl,
        qint64 calls, qint64 seconds, QDateTime firstAt, QDateTime lastAt, std::optional<QString> tz,
        std::optional<QString> nick, std::optional<QString> request = std::nullopt,
        std::optional<PageRef> page = std::nullopt);

    bool hasAccount() const { return id.has_value(); }
    // The conversation key: chatID for an account, else "guest:" + the name lower-cased.
    QString chatKey() const;
    // ChatKey::make of the account id and the page id; absent for a guest.
    std::optional<QString> chatID() const;
    // Reached through someone else's named page: "Page · Name"; else the name.
    QString title() const;
    // The logo of someone else's page when it has one (even an empty one); else the photo.
    std::optional<QString> avatarUrl() const;
    // Reached through one of the user's own pages.
    bool viaMyPage() const;

    friend bool operator==(const Person&, const Person&) = default;
};
BOOST_DESCRIBE_STRUCT(Person, (), (id, name, lang, photoUrl, calls, seconds, firstAt, lastAt, tz, nick, request, page))

size_t qHash(const Person& person, size_t seed = 0) noexcept;

// The sender of an inbox note.
struct InboxSender
{
    QString id;
    QString name;
    std::optional<QString> lang {};

    friend bool operator==(const InboxSender&, const InboxSender&) = default;
};
BOOST_DESCRIBE_STRUCT(InboxSender, (), (id, name, lang))

// A note somebody sent to the user that waits in the inbox.
struct InboxNote
{
    using Sender = InboxSender;

    QString id;
    QString kind; // "text", "voice", …
    std::optional<QString> text {}; // in the user's language
    std::optional<QString> original {}; // as the sender wrote or spoke it
    std::optional<QString> langFrom {};
    std::optional<QString> roomUrl {};
    QDateTime createdAt;
    Sender from;
    std::optional<PageRef> page {};

    // The key of the conversation the note belongs to: the sender reached
    // through the note's page, as Person::chatKey gives it.
    QString chatKey() const;

    friend bool operator==(const InboxNote&, const InboxNote&) = default;
};
BOOST_DESCRIBE_STRUCT(InboxNote, (), (id, kind, text, original, langFrom, roomUrl, createdAt, from, page))

// The answer to a text or room note the user sent.
struct SentNote
{
    QString id;
    QString kind;
    std::optional<QString> translated {};
    QDateTime createdAt;
    std::optional<bool> request {};

    friend bool operator==(const SentNote&, const SentNote&) = default;
};
BOOST_DESCRIBE_STRUCT(SentNote, (), (id, kind, translated, createdAt, request))

// The answer to a voice message the user sent.
struct SentVoice
{
    QString id;
    QString voice; // the stored audio, as Endpoints::voiceAudio downloads it
    qint64 secs = 0;
    std::optional<QString> original {};
    std::optional<QString> translated {};
    QDateTime createdAt;

    friend bool operator==(const SentVoice&, const SentVoice&) = default;
};
BOOST_DESCRIBE_STRUCT(SentVoice, (), (id, voice, secs, original, translated, createdAt))

// An empty acknowledgement: any JSON answer reads as one, but the answer must
// be JSON (an empty body is not). Every Done equals every other.
struct Done
{
    friend bool operator==(const Done&, const Done&) = default;
};

template<> struct ApiCoder<Done>
{
    static void decode(const QJsonValue&, Done&) { }
    static QJsonValue encode(const Done&) { return QJsonObject(); }
};

} // namespace kirun
