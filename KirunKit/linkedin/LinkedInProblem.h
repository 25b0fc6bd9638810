#pragma once

#include <QString>

namespace kirun {

class APIError;

// What went wrong with the LinkedIn contacts, as the screen's problem line
// says it. Two problems are equal when they are the same kind and, for
// `failed`, carry the same message.
struct LinkedInProblem
{
    enum class Kind {
        failed, // any other failure: the service's or the transport's message; empty when signed out
        notAnExport, // the service did not recognise the upload as LinkedIn's export
        noContactsYet, // LinkedIn's first archive, which carries no connections yet
        tooBig, // too large for the service
        tooManyImports, // the service refuses further imports for now
    };

    Kind kind = Kind::failed;
    QString message; // only for `failed`

    static LinkedInProblem failed(const QString& message) { return { Kind::failed, message }; }
    static LinkedInProblem of(Kind kind) { return { kind, {} }; }

    // The service's failure as a problem; message comparisons are exact.
    static LinkedInProblem from(const APIError& error);

    // The text of the problem line in the interface language ("LinkedIn"
    // table, the default table for the no-connection text); a `failed`
    // message is shown as it is.
    QString text() const;

    friend bool operator==(const LinkedInProblem&, const LinkedInProblem&) = default;
};

} // namespace kirun
