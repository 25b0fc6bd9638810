#pragma once

#include <QString>
#include <QStringView>

namespace kirun::NickRules {

// The public name under which a page is reached ("/@" + nickname).
inline constexpr int minLength = 5;
inline constexpr int maxLength = 32;

// A well-formed nickname: 5 to 32 characters, an ASCII letter first, then
// only lower-case ASCII letters, digits and "_". The service applies its own
// rules (reserved and taken names) on top.
bool isValid(QStringView nick);

// What a nickname field keeps of typed text: lower-cased (full Unicode
// mapping), then only the characters that are one ASCII letter, digit or "_"
// (a letter with a combining mark is one character and goes whole), cut to
// maxLength. Cleans without validating: the result may be short or begin with
// a digit.
QString sanitize(QStringView text);

// What a person typed or pasted as a nickname: trimmed; a profile link of the
// service's hosts (with or without "https://") gives its nickname; otherwise
// leading "@" signs are dropped. Lower-cased; not checked (see isValid).
QString parse(QStringView text);

} // namespace kirun::NickRules
