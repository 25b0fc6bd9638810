#pragma once

// The local history as QML sees it: the store (handed to the lists), the
// saved-call value, the call list of one person, and the texts of a call
// row.
#include "KirunKit/history/CallListModel.h"
#include "KirunKit/history/CallRowText.h"
#include "KirunKit/history/LocalHistory.h"
#include "KirunKit/history/SavedCall.h"

#include <QDateTime>
#include <QObject>
#include <QtQml/qqml.h>

namespace kirun::app {

struct LocalHistoryForeign
{
    Q_GADGET
    QML_FOREIGN(kirun::LocalHistory)
    QML_NAMED_ELEMENT(LocalHistory)
    QML_UNCREATABLE("The local history of an account comes from the account's models")
};

struct SavedCallForeign
{
    Q_GADGET
    QML_FOREIGN(kirun::SavedCall)
    QML_VALUE_TYPE(savedCall)
};

// `model: CallListModel { history: …; personId: … }`
struct CallListModelForeign
{
    Q_GADGET
    QML_FOREIGN(kirun::CallListModel)
    QML_NAMED_ELEMENT(CallListModel)
};

// The texts of a call row, worded in the interface locale.
class HistoryText : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // "<start> · <minutes> min"; `localeId` is the interface locale.
    Q_INVOKABLE QString callTitle(const kirun::SavedCall& call, const QString& localeId) const
    {
        return callRowTitle(call.startedAt, call.seconds, localeId);
    }
};

} // namespace kirun::app
