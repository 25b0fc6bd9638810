/*
 * Sorts a service error into the few problems the screen can explain, and gives each its line of
 * text. from looks at the error's kind first, then at its message or HTTP status; what fits no
 * special case becomes failed with the error's own message. text looks its wording up on each
 * call, so a stored problem holds no translated sentence.
 */
#include "KirunKit/linkedin/LinkedInProblem.h"

#include "KirunKit/client/APIError.h"
#include "KirunKit/design/InterfaceLocale.h"

using namespace Qt::StringLiterals;

namespace kirun {

LinkedInProblem LinkedInProblem::from(const APIError& error)
{
    switch (error.kind()) {
    case APIError::Kind::invalid:
        if (error.message() == u"too_big"_s)
            return of(Kind::tooBig);
        if (error.message() == u"no_connections_in_archive"_s)
            return of(Kind::noContactsYet);
        // The message serves as a code here: apart from the two above, an invalid answer is put
        // down to the chosen file.
        return of(Kind::notAnExport);
    case APIError::Kind::http:
        // 413 is HTTP's status for a body that is too large, so it joins too_big above; 429 means
        // too many requests.
        if (error.status() == 413)
            return of(Kind::tooBig);
        if (error.status() == 429)
            return of(Kind::tooManyImports);
        return failed(error.message());
    case APIError::Kind::signedOut:
        return failed(QString());
    case APIError::Kind::linkGone:
    case APIError::Kind::notFound:
    case APIError::Kind::forbidden:
    case APIError::Kind::conflict:
    case APIError::Kind::network:
    case APIError::Kind::cancelled:
    case APIError::Kind::keychainUnavailable:
        break;
    }
    return failed(error.message());
}

QString LinkedInProblem::text() const
{
    switch (kind) {
    case Kind::notAnExport:
        return interfaceText(StringTable::linkedIn,
            QT_TRANSLATE_NOOP("LinkedIn",
                "This is not LinkedIn's export. Choose the archive LinkedIn sent, or Connections.csv from it."));
    case Kind::noContactsYet:
        return interfaceText(StringTable::linkedIn,
            QT_TRANSLATE_NOOP("LinkedIn",
                "This LinkedIn archive has no contacts yet. LinkedIn sends them in a second email, usually within a "
                "day: choose that archive."));
    case Kind::tooBig:
        return interfaceText(StringTable::linkedIn,
            QT_TRANSLATE_NOOP(
                "LinkedIn", "The archive is too big. Open it in Files and choose Connections.csv from it."));
    case Kind::tooManyImports:
        return interfaceText(
            StringTable::linkedIn, QT_TRANSLATE_NOOP("LinkedIn", "Too many uploads today. Try again tomorrow."));
    case Kind::failed:
        break;
    }
    // A failed problem without a message, as from signedOut, falls through to the no-connection
    // line.
    if (!message.isEmpty())
        return message;
    return interfaceText(
        StringTable::defaultTable, QT_TRANSLATE_NOOP("Default", "No connection. Check the internet and try again."));
}

} // namespace kirun
