#pragma once

#include "KirunKit/signin/SignInCard.h"

#include <QQmlEngine>

namespace kirun::welcome {

// The card's model type as QML tools know it (created only as SignInCardModel).
struct SignInCardForeign
{
    Q_GADGET
    QML_FOREIGN(kirun::SignInCard)
    QML_ANONYMOUS
};

// The sign-in card's model as QML makes it: over the process's root model
// and browser sign-in flows.
class SignInCardModel : public kirun::SignInCard
{
    Q_OBJECT
    QML_ELEMENT
public:
    explicit SignInCardModel(QObject* parent = nullptr);
};

} // namespace kirun::welcome
