/*
 * Ties the shared sign-in card to the app model and sign-in flows for QML.
 */
#include "SignInCardModel.h"

#include "KirunKit/app/AppInstance.h"
#include "KirunKit/signin/SignInServices.h"

namespace kirun::welcome {

SignInCardModel::SignInCardModel(QObject* parent)
    : SignInCard(appModel(), signInFlows(), parent)
{ }

} // namespace kirun::welcome

#include "moc_SignInCardModel.cpp"
