#pragma once

#include "KirunKit/api/Rooms.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>

#include <optional>

namespace kirun {

class AppModel;

// The short form of a call link that the link rows show: the link without
// its "https://" (and "http://").
QString displayURL(const RoomLink& link);

// Asks the service for a new call link to talk now, for the root model.
class HomeModel : public QObject
{
    Q_OBJECT

public:
    explicit HomeModel(AppModel& app, QObject* parent = nullptr);

    AppModel& app() const { return m_app; }

    // A new link with the given room password, trimmed of spaces and tabs; an
    // empty password means none. Raises the service's error.
    QCoro::Task<RoomLink> createLink(std::optional<QString> password);

    // The password as the room is created with it: spaces and tabs trimmed
    // (line breaks are part of it); nothing when nothing is left.
    static std::optional<QString> roomPassword(const std::optional<QString>& typed);

private:
    AppModel& m_app;
};

} // namespace kirun
