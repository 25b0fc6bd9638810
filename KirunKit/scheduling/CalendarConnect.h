#pragma once

#include <QCoro/QCoroTask>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <exception>
#include <memory>

namespace kirun {

class BusyCalendar;
class GoogleAuthorizer;

// The one step that links the user's Google calendar to the account: a
// Google sign-in that asks for the service's scope and yields a server code,
// which the busy calendar posts to the service.
namespace CalendarConnect {

enum class Failure {
    cancelled, // the person closed or declined the sign-in
    notAvailable, // no client id or scope from the service, or no app client id
    failed, // nothing to present with, or no server code came back
};

// Raised by run() (and by an authorizer for a cancellation).
struct Error : std::exception
{
    Failure failure;
    explicit Error(Failure f)
        : failure(f)
    { }
    const char* what() const noexcept override { return "calendar connection stopped"; }
};

// Raises Error, the authorizer's own error, or the error of
// BusyCalendar::connect (an APIError). Missing values are found before
// anything is shown; the code is sent once; the sign-in is ended afterwards.
// A calendar gone meanwhile ends the attempt as cancelled.
QCoro::Task<void> run(QPointer<BusyCalendar> busy, std::shared_ptr<GoogleAuthorizer> google, QString appClientID);

// The web client's calls page, where the calendar can be linked when this app
// cannot: the base address's scheme, host and port, path "/", no query and
// the fragment "/calls". Empty when the base gives no address.
QUrl webCallsPage(const QUrl& base);

} // namespace CalendarConnect

} // namespace kirun
