#pragma once

// The call as QML sees it: the call model (made by the window's controller)
// and the texts and looks of the call screens, worded in the interface
// language.
#include "KirunKit/call/CallModel.h"

#include <QObject>
#include <QVariantMap>
#include <QtQml/qqml.h>

namespace kirun::app {

struct CallModelForeign
{
    Q_GADGET
    QML_FOREIGN(kirun::CallModel)
    QML_NAMED_ELEMENT(CallModel)
    QML_UNCREATABLE("The call window makes its call")
};

class CallText : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // The raw name of a turn state ("wait", "mic", …, "me").
    Q_INVOKABLE QString turnName(int turn) const;
    // The stage in one turn: {ring, waves, wavePeriod, discOpacity, status,
    // statusColor, captionColor}; colours by palette name. `name` null or
    // undefined: nobody has joined yet.
    Q_INVOKABLE QVariantMap stageLook(const QString& turn, bool direct, const QVariant& name) const;
    Q_INVOKABLE QString initials(const QVariant& name) const;
    // {title, detail} of a link that can no longer be used.
    Q_INVOKABLE QVariantMap linkGone(const QString& status) const;
};

} // namespace kirun::app
