#pragma once

#include <QString>

#include <optional>

namespace kirun::AudioRouting {

// The identity under which the service's translation agent joins every room.
inline constexpr QStringView translatorIdentity = u"kirun-translator";
// Every identity with this prefix belongs to the service, never to a partner.
inline constexpr QStringView serviceIdentityPrefix = u"kirun-";

bool isServiceIdentity(const QString& identity);

// Whether this user hears a remote audio track. The translator's tracks are
// named "tr|<anything>|<listener>" and are heard only by their listener;
// other service participants are never heard; a human is heard directly only
// when both people speak the same (known) language. Pure; any thread.
bool shouldSubscribe(const QString& trackName, const QString& identity, const QString& myIdentity,
    const std::optional<QString>& myLang, const std::optional<QString>& theirLang);

} // namespace kirun::AudioRouting
