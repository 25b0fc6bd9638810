#pragma once

#include "KirunKit/guest/GuestJoinModel.h"
#include "KirunKit/guest/GuestSignUp.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace kirun::guest {

// Where the guest screens' models get their parts: the settings that keep
// the waiting language, the clocks, and the sign-in providers' own flows.
// The default gives the real ones; tests hand the screens their own.
class GuestSeams : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Guest seams come from C++")

public:
    using QObject::QObject;

    virtual GuestJoinModel::Seams roomSeams();
    virtual GuestSignUp::Routine providers();
    virtual MonotonicClock& timer();
    // The wall clock the countdown reads.
    Q_INVOKABLE QDateTime currentTime() { return roomSeams().now(); }

    // The real parts, shared by every screen that was given none.
    static GuestSeams& system();
};

} // namespace kirun::guest
