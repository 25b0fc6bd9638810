#pragma once

#include <QJsonObject>
#include <QString>

namespace kirun::test {

// How Node's Intl (its own ICU and zone data) words dates, clock times, zone
// offsets and calendar names: tests/scheduling/fixtures/call_times.json,
// written by tests/scheduling/make_call_times.mjs. Empty when unreadable.
QJsonObject intlReference();

// The reference's text as our ICU 72 (CLDR 42) writes it where the
// reference's newer CLDR changed a convention on purpose; everything else
// must match exactly.
QString asIcu72(const QString& language, QString text);

} // namespace kirun::test
