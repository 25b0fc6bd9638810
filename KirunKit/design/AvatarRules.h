#pragma once

#include <QString>
#include <QUrl>

namespace kirun::design {

// The letter an avatar shows without a photo: the name's first
// user-perceived character, unchanged except for the full Unicode
// upper-casing (not the locale's), so "ß" gives "SS" and an emoji stays
// itself. A leading space stays a space; an empty name gives nothing.
QString avatarInitial(const QString& name);

// The photo address an avatar may load: https, or http to this machine (the
// local stand-in). An address from the service must never read local files
// or resources; anything else gives an empty address and the letter stays.
QUrl avatarPhotoUrl(const QString& address);

} // namespace kirun::design
