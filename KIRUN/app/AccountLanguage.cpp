#include "app/AccountLanguage.h"

#include "KirunKit/api/AccountEndpoints.h"
#include "KirunKit/app/AppInstance.h"
#include "KirunKit/app/AppModel.h"
#include "KirunKit/client/AuthSession.h"

namespace kirun::app {

namespace {

QCoro::Task<void> saveInterfaceLanguage(QString code)
{
    AppModel& app = appModel();
    ProfilePatch patch;
    patch.uiLang = code;
    try {
        const User account = co_await app.session().send(Endpoints::updateProfile(patch), &app);
        app.apply(account);
    } catch (...) {
        // The account keeps its language; the menu shows the account's
        // language again the next time it opens.
    }
}

} // namespace

AccountLanguage::AccountLanguage(QObject* parent)
    : QObject(parent)
    , m_saves(&saveInterfaceLanguage)
{
    connect(&m_saves, &LanguageSaves::savingChanged, this, &AccountLanguage::savingChanged);
}

void AccountLanguage::choose(const QString& code)
{
    m_saves.choose(code);
}

bool AccountLanguage::saving() const
{
    return m_saves.saving();
}

} // namespace kirun::app
