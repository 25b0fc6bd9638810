#pragma once

#include "KirunKit/api/PageRef.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <boost/describe/class.hpp>

#include <optional>

namespace kirun {

// Public keys are standard base64 of the 65-byte X9.63 form; boxes standard
// base64 of a sealed box.

// The account notes key as the service knows it.
struct NotesKey
{
    std::optional<QString> publicKey {}; // absent: the account has no key yet
    // Another device or browser holds the private key, so this one can be linked.
    std::optional<bool> heldElsewhere {};

    friend bool operator==(const NotesKey&, const NotesKey&) = default;
};
BOOST_DESCRIBE_STRUCT(NotesKey, (), (publicKey, heldElsewhere))

// One sealed note of the account's history.
struct HistoryItem
{
    QString id;
    qint64 seq = 0; // its place in the history; the pull cursor counts these
    QString ref;
    QString personId; // the other person of the conversation
    QString box; // sealed under the note label
    std::optional<PageRef> page {};

    friend bool operator==(const HistoryItem&, const HistoryItem&) = default;
};
BOOST_DESCRIBE_STRUCT(HistoryItem, (), (id, seq, ref, personId, box, page))

struct HistoryPage
{
    QList<HistoryItem> items;
    std::optional<QString> next {}; // a decimal sequence number; absent on the last page

    friend bool operator==(const HistoryPage&, const HistoryPage&) = default;
};
BOOST_DESCRIBE_STRUCT(HistoryPage, (), (items, next))

// The answer to this device asking to be linked.
struct LinkAsked
{
    QString code;
    QDateTime expiresAt;

    friend bool operator==(const LinkAsked&, const LinkAsked&) = default;
};
BOOST_DESCRIBE_STRUCT(LinkAsked, (), (code, expiresAt))

// A browser's pending link request.
struct LinkInfo
{
    QString code;
    QString label;
    QString publicKey; // the browser's one-time key

    friend bool operator==(const LinkInfo&, const LinkInfo&) = default;
};
BOOST_DESCRIBE_STRUCT(LinkInfo, (), (code, label, publicKey))

// This device's pending link request.
struct LinkTaken
{
    std::optional<QString> box {}; // the key hand-over, once another client answered
    std::optional<QString> deviceId {};

    friend bool operator==(const LinkTaken&, const LinkTaken&) = default;
};
BOOST_DESCRIBE_STRUCT(LinkTaken, (), (box, deviceId))

// A browser linked to the account.
struct LinkedBrowser
{
    QString id;
    QString label;
    QDateTime createdAt;

    friend bool operator==(const LinkedBrowser&, const LinkedBrowser&) = default;
};
BOOST_DESCRIBE_STRUCT(LinkedBrowser, (), (id, label, createdAt))

// One call transcript relayed to this device's transcript key.
struct RelayedTranscript
{
    QString id;
    std::optional<QString> roomId {};
    QString box; // sealed under the transcript label

    friend bool operator==(const RelayedTranscript&, const RelayedTranscript&) = default;
};
BOOST_DESCRIBE_STRUCT(RelayedTranscript, (), (id, roomId, box))

} // namespace kirun
