#pragma once

#include <QString>
#include <QStringView>

#include <optional>

namespace kirun {

// The desktop notice for an event of the realtime line that arrives while the
// window is not in front. `kind` is the notice's subject as a notification
// payload names it ("note", "request", "scheduled", …): a click on the notice
// goes where a tapped notification of that kind goes, and a newer notice of
// the same kind replaces the older one. Events that change nothing a person
// waits for (a note read elsewhere, call states) raise no notice.
struct LiveNotice
{
    QString kind;
    QString body;

    friend bool operator==(const LiveNotice&, const LiveNotice&) = default;
};

std::optional<LiveNotice> liveNotice(QStringView eventType);

} // namespace kirun
