/*
 * Gives a sign-in error its what() name and its text to show, and turns a caught exception into
 * the one text a screen needs. A cancelled flow comes out as an empty text.
 */
#include "KirunKit/signin/SignInError.h"

#include "KirunKit/client/APIError.h"

#include <QCoreApplication>

namespace kirun {

SignInError::SignInError(Kind kind, const QString& text)
    : m_kind(kind)
    , m_text(text)
{
    // Indexed by the enum value, so the order must match Kind: cancelled is 1 and gives
    // "SignInError.cancelled".
    static constexpr const char* names[] = { "failed", "cancelled", "notConfigured" };
    m_what = QByteArray("SignInError.") + names[int(kind)];
}

std::optional<QString> SignInError::errorDescription() const
{
    switch (m_kind) {
    case Kind::failed:
        return m_text;
    case Kind::cancelled:
        return std::nullopt;
    case Kind::notConfigured:
        return QCoreApplication::translate("Default", "This sign-in method is not set up yet.");
    }
    return std::nullopt;
}

QString signInFailureText(const std::exception_ptr& error)
{
    try {
        // The error must not be null. SignInError derives from std::exception, so its handler has
        // to stand before the general one.
        std::rethrow_exception(error);
    } catch (const SignInError& failure) {
        return failure.errorDescription().value_or(QString());
    } catch (const APIError& failure) {
        return failure.userMessage();
    } catch (const std::exception&) {
        // Any other failure's what() is a library's wording, untranslated and
        // not meant for people: say plainly that sign-in failed.
        return QCoreApplication::translate("Default", "Sign-in failed. Please try again.");
    }
}

} // namespace kirun
