#pragma once

#include "KirunKit/app/AppModel.h"
#include "KirunKit/call/CallModel.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace kirun::app {

// What a call window needs to make its call: the root model, the media room,
// the microphone permission, the installation's id and a clock. The default
// maker gives the real ones (the LiveKit room, the system's microphone, the
// keychain's id); tests hand the window a maker of scripted parts.
class CallMaker : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Call makers come from C++")

public:
    struct Parts
    {
        std::shared_ptr<CallRoom> room;
        std::shared_ptr<MicPermission> mic;
        QString cid;
    };

    using QObject::QObject;

    virtual AppModel& app();
    virtual QCoro::Task<Parts> parts();
    virtual CallModel::Clock clock();
    // Where a finished call is saved; none: the signed-in account's store.
    virtual LocalHistory* history() { return nullptr; }

    // The real parts, shared by every window that was given no maker.
    static CallMaker& system();
};

} // namespace kirun::app
