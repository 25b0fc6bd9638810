#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

#include <boost/describe/class.hpp>

#include <optional>

namespace kirun {

// One slice of a longer list and the cursor to the next slice.
template<typename Item> struct Page
{
    QList<Item> items; // one element that fails to decode fails the page
    std::optional<QString> next {}; // opaque; absent on the last page

    friend bool operator==(const Page&, const Page&) = default;

    BOOST_DESCRIBE_CLASS(Page, (), (items, next), (), ())
};

// One call of the account's history.
struct CallRecord
{
    QString id;
    QString roomId;
    QString role; // "host" for the host of the room
    std::optional<QString> partnerName {};
    std::optional<QString> partnerLang {};
    std::optional<QString> myLang {};
    QDateTime startedAt;
    std::optional<QDateTime> endedAt {};
    qint64 durationSeconds = 0;
    QString status; // "live" while it runs

    bool isLive() const { return status == u"live"; }
    bool isHost() const { return role == u"host"; }
    // The present language codes, mine first, upper-cased and joined by " → ".
    QString languagePair() const;
    // "mm:ss" with whole minutes not wrapped into hours; negative lengths read as 0.
    QString durationText() const;

    friend bool operator==(const CallRecord&, const CallRecord&) = default;
};
BOOST_DESCRIBE_STRUCT(
    CallRecord, (), (id, roomId, role, partnerName, partnerLang, myLang, startedAt, endedAt, durationSeconds, status))

} // namespace kirun
