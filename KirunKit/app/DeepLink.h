#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>
#include <variant>

// The service's links: a person's page ("/@nick"), a prepared
// message to that person ("/@nick/write?text=…") and a call room ("/c/code"),
// in their web form (https on one of the service's hosts) and in the app's
// own "kirun://" form.
//
// They read the link's text as it arrived, not a QUrl: QUrl lower-cases the
// host and drops an empty user part, and the own-scheme forms depend on the
// exact text ("kirun://@nick", host "c"). Host rule: an https host is a DNS
// name and is compared without regard to case; the own scheme's authority is
// compared exactly as written. Schemes are compared exactly.
namespace kirun::DeepLink {

// A call room's link: its room code.
struct CallRoomLink
{
    QString code;
    friend bool operator==(const CallRoomLink&, const CallRoomLink&) = default;
};

// A person's page: the nickname, lower-cased, and the text of a prepared
// message to them when the link is one ("…/write?text=…").
struct ProfileLink
{
    QString nick;
    std::optional<QString> message;
    friend bool operator==(const ProfileLink&, const ProfileLink&) = default;
};

// A link the app acts on, read once. A new kind of link is a new
// alternative here, recognised in `parse` and handled in the root model's
// one visit (AppModel::open).
using Link = std::variant<CallRoomLink, ProfileLink>;

// The kind of link the text is; nothing for any other text.
std::optional<Link> parse(QStringView link);

// The 31 characters a room code is made of: lower-case letters without
// "i", "l" and "o", digits without "0" and "1".
inline constexpr QStringView roomCodeCharacters = u"abcdefghjkmnpqrstuvwxyz23456789";
inline constexpr int roomCodeLength = 10;

// Exactly ten characters of the room-code alphabet.
bool isRoomCode(QStringView code);

// The hosts whose https links are the service's: the built-in origin's host,
// the product domain and its "www" host (build settings), lower-cased.
const QStringList& allowedHosts();

// The service's web host, for links the app forms itself.
QString webHost();

// Readers of one part of a parsed link, for the features that take pasted
// links. The nickname of a profile link, lower-cased; only a valid nickname.
std::optional<QString> nick(QStringView link);

// The text of a prepared-message link: the first "text" query item,
// percent-decoded ("+" stays a plus sign), trimmed, cut to its first 500
// user-perceived characters; nothing when empty.
std::optional<QString> messageText(QStringView link);

// The room code of a call link, unchanged.
std::optional<QString> roomCode(QStringView link);

// The web link of a room: "https://" + web host + "/c/" + code; nothing when
// the code is not a room code.
std::optional<QString> roomLink(QStringView code);

inline constexpr int maxMessageLength = 500;

} // namespace kirun::DeepLink
