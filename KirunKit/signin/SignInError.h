#pragma once

#include <QByteArray>
#include <QString>

#include <exception>
#include <optional>

namespace kirun {

// The error of the sign-in flows: the flow failed with a text to show, the
// person stopped it (or the answer could not be tied to this attempt), or the
// provider has no client id in this installation.
class SignInError : public std::exception
{
public:
    enum class Kind { failed, cancelled, notConfigured };

    static SignInError failed(const QString& text) { return { Kind::failed, text }; }
    static SignInError cancelled() { return { Kind::cancelled, {} }; }
    static SignInError notConfigured() { return { Kind::notConfigured, {} }; }

    Kind kind() const { return m_kind; }
    const QString& text() const { return m_text; }

    // The text to show: the failure's own text, a fixed text when the method
    // is not set up, nothing for a cancelled flow.
    std::optional<QString> errorDescription() const;

    const char* what() const noexcept override { return m_what.constData(); }

    bool operator==(const SignInError& other) const { return m_kind == other.m_kind && m_text == other.m_text; }

private:
    SignInError(Kind kind, const QString& text);

    Kind m_kind;
    QString m_text;
    QByteArray m_what;
};

// The text a screen shows for a failed sign-in: nothing (empty) for a
// cancelled one, the flow's description, the service's userMessage, or a
// plain "sign-in failed" for any other error.
QString signInFailureText(const std::exception_ptr& error);

} // namespace kirun
