#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QString>

#include <optional>

namespace kirun::standin {

class StandIn;
struct RecordedRequest;
struct Answer;

// The service's side of the sealed notes, kept in memory: the account's
// public notes key, the sealed history (what imports send comes back in
// pulls), link requests of this device (ten minutes each) and of browsers,
// linked browsers, sealed voice files and transcripts relayed to a device
// key (each handed out once). It never opens a box: like the real service,
// it only stores what clients seal, and seals what it is sent in the clear
// (a voice message's audio) to the account's public key.
class SealedNotesService : public QObject
{
public:
    explicit SealedNotesService(StandIn& server);

    // The link code of a public key text, as the service computes it.
    static QString linkCode(const QString& publicKeyText);

    struct Item
    {
        QString id;
        qint64 seq = 0;
        QString ref;
        QString personId;
        QString box;
        std::optional<QString> pageId;
    };
    struct Link
    {
        QString code;
        QString publicKey;
        QString label;
        QDateTime expiresAt;
        std::optional<QString> box; // the key hand-over, once answered
    };

    // Appends a history record; returns its sequence number.
    qint64 addHistory(const QString& personId, const QString& box, const QString& ref = {},
        const std::optional<QString>& pageId = std::nullopt);
    // A browser waiting to be approved; returns its code.
    QString addBrowserLink(const QString& publicKey, const QString& label);
    void addBrowser(const QString& id, const QString& label, const QDateTime& createdAt);
    // Answers this device's pending link with a hand-over box.
    bool answerDeviceLink(const QString& code, const QString& box);
    void addTranscript(const QString& keyId, const QString& box, const QString& roomId = {});

    std::optional<QString> publicKey;
    std::optional<bool> heldElsewhere;
    QList<Item> history;
    int pageSize = 100;
    int linkMinutes = 10;
    QHash<QString, Link> deviceLinks; // by code
    QHash<QString, Link> browserLinks; // by code
    QList<QJsonObject> browsers; // {"id", "label", "created_at"}
    QHash<QString, QByteArray> voice; // voice id (lower case) -> raw sealed audio
    QHash<QString, QString> deviceKeys; // key id -> public key text
    QHash<QString, QList<QJsonObject>> transcripts; // key id -> waiting items

private:
    Answer notesKey(const RecordedRequest& request);
    Answer putNotesKey(const RecordedRequest& request);
    Answer historyPage(const RecordedRequest& request);
    Answer importNotes(const RecordedRequest& request);
    Answer askLink(const RecordedRequest& request);
    Answer linkGet(const RecordedRequest& request);
    Answer linkPost(const RecordedRequest& request);
    Answer deleteBrowser(const RecordedRequest& request);
    Answer sendVoice(const RecordedRequest& request);
    Answer voiceFile(const RecordedRequest& request);
    Answer registerDeviceKey(const RecordedRequest& request);
    Answer inbox(const RecordedRequest& request);

    qint64 m_seq = 0;
    int m_browserCount = 0;
};

} // namespace kirun::standin
