#pragma once

#include "KirunKit/history/SavedCall.h"
#include "KirunKit/notes/AccountKeyStore.h"
#include "KirunKit/notes/P256.h"

#include <QByteArrayView>
#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QList>
#include <QString>

#include <boost/describe/class.hpp>

#include <memory>
#include <optional>

namespace kirun {

class AppModel;
class LocalHistory;

// The plaintext of a relayed transcript box (only read here).
struct SealedCall
{
    struct Line
    {
        bool me = false;
        QString name;
        QString text;
        QDateTime at;

        friend bool operator==(const Line&, const Line&) = default;
        BOOST_DESCRIBE_CLASS(Line, (), (me, name, text, at), (), ())
    };

    std::optional<QString> roomId {};
    std::optional<QString> partnerId {}; // absent or empty for a guest
    QString partnerName;
    std::optional<QString> partnerLang {};
    QDateTime startedAt;
    qint64 seconds = 0;
    QList<Line> lines;

    friend bool operator==(const SealedCall&, const SealedCall&) = default;
};
BOOST_DESCRIBE_STRUCT(SealedCall, (), (roomId, partnerId, partnerName, partnerLang, startedAt, seconds, lines))

// Call transcripts the service relays sealed to this device's own transcript
// key, saved into the local history as calls. Keeps nothing between fetches.
class TranscriptInbox
{
public:
    TranscriptInbox(AppModel& app, std::shared_ptr<DeviceKeyStore> keys);

    // Registers the device key, fetches the relayed transcripts and saves
    // each that opens and reads. Raises APIError, and KeychainError when the
    // store cannot keep or read the key (then no key is made).
    QCoro::Task<> fetch(LocalHistory* history);

    // The stored key, or a new one once the store has kept it.
    QCoro::Task<P256PrivateKey> deviceKey();
    // The call of an opened box; none when it does not read as one.
    static std::optional<SavedCall> savedCall(QByteArrayView plaintext);

private:
    AppModel& m_app;
    std::shared_ptr<DeviceKeyStore> m_keys;
};

} // namespace kirun
