#pragma once

#include "KirunKit/api/PageRef.h"
#include "KirunKit/api/People.h"
#include "KirunKit/client/ApiCoding.h"

#include <QDateTime>
#include <QString>

#include <boost/describe/class.hpp>

#include <optional>

namespace kirun {

// The person who owns a company page found by nickname.
struct FoundOwner
{
    QString name;
    std::optional<QString> photoUrl {};

    friend bool operator==(const FoundOwner&, const FoundOwner&) = default;
};
BOOST_DESCRIBE_STRUCT(FoundOwner, (), (name, photoUrl))

// The result of a nickname lookup: a personal page, or a company page with
// the person who owns it.
struct FoundPerson
{
    using Owner = FoundOwner;

    QString id; // the person's account id, or the company page owner's
    QString nick;
    QString name; // the person's, or the company page's
    std::optional<QString> photoUrl {}; // the person's photo, or the company page's logo
    std::optional<QString> line {};
    std::optional<QString> lang {};
    std::optional<QString> pageUrl {};
    std::optional<QString> pageId {};
    std::optional<QString> kind {}; // "company" for a company page
    std::optional<Owner> owner {}; // travels under the key "person"

    bool isCompany() const { return kind == u"company"; }

    // The owner travels under "person"; a key "owner" is not read.
    static auto apiKeys() { return std::tuple { wireKey(&FoundPerson::owner, "person") }; }
    // The hit as a conversation partner; a company hit with a page id becomes
    // the owner reached through that (not own) page.
    Person person() const;

    friend bool operator==(const FoundPerson&, const FoundPerson&) = default;
};
BOOST_DESCRIBE_STRUCT(FoundPerson, (), (id, nick, name, photoUrl, line, lang, pageUrl, pageId, kind, owner))

size_t qHash(const FoundOwner& owner, size_t seed = 0) noexcept;
size_t qHash(const FoundPerson& found, size_t seed = 0) noexcept;

// Who wrote a message request.
struct RequestSender
{
    QString id;
    QString name;
    std::optional<QString> photoUrl {};
    std::optional<QString> lang {};
    std::optional<QString> nick {};

    friend bool operator==(const RequestSender&, const RequestSender&) = default;
};
BOOST_DESCRIBE_STRUCT(RequestSender, (), (id, name, photoUrl, lang, nick))

// A call time proposed in a message request.
struct RequestProposal
{
    QString id;
    QDateTime startsAt;
    qint64 minutes = 0;

    friend bool operator==(const RequestProposal&, const RequestProposal&) = default;
};
BOOST_DESCRIBE_STRUCT(RequestProposal, (), (id, startsAt, minutes))

// A first message from someone not yet among the user's people.
struct MessageRequest
{
    using Sender = RequestSender;
    using Proposal = RequestProposal;

    QString id;
    Sender from;
    QDateTime createdAt;
    qint64 count = 0; // the service's count, carried beside lastText
    std::optional<QString> lastText {};
    std::optional<PageRef> page {}; // the user's page the sender wrote to
    std::optional<Proposal> proposal {};

    // The sender as a conversation partner; its page is marked as the user's own.
    Person person() const;

    friend bool operator==(const MessageRequest&, const MessageRequest&) = default;
};
BOOST_DESCRIBE_STRUCT(MessageRequest, (), (id, from, createdAt, count, lastText, page, proposal))

size_t qHash(const RequestSender& sender, size_t seed = 0) noexcept;
size_t qHash(const RequestProposal& proposal, size_t seed = 0) noexcept;
size_t qHash(const MessageRequest& request, size_t seed = 0) noexcept;

} // namespace kirun
