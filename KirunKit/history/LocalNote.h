#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

namespace kirun {

// One note of a conversation as the screens show it and the store files it.
struct LocalNote
{
    QString id;
    bool mine = false;
    QString kind = QStringLiteral("text");
    QString text;
    std::optional<QString> other;
    std::optional<QString> roomUrl;
    QDateTime at;
    bool read = false;
    std::optional<QString> voice;
    std::optional<qint64> secs;
    bool edited = false;

    friend bool operator==(const LocalNote&, const LocalNote&) = default;
};

} // namespace kirun
