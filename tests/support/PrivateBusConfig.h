#pragma once

// The configuration of a D-Bus session bus of a test's own. It listens in
// `socketFolder` and starts on demand only the services described in
// `serviceFolder` (none when that is empty), so nothing the machine has
// installed (a desktop portal, a keyring) answers in the test's place.
// `extra` is added inside the configuration as it stands (a <limit>, say).
#include <QByteArray>
#include <QString>

namespace kirun::test {

inline QByteArray privateBusConfig(
    const QString& socketFolder, const QString& serviceFolder = {}, const QString& extra = {})
{
    const QString services = serviceFolder.isEmpty() ? QString() : u"<servicedir>" + serviceFolder + u"</servicedir>";
    return QStringLiteral(R"(<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:dir=%1</listen>
  <auth>EXTERNAL</auth>
  %2
  %3
  <policy context="default"><allow send_destination="*" eavesdrop="true"/><allow eavesdrop="true"/><allow own="*"/></policy>
</busconfig>
)")
        .arg(socketFolder, services, extra)
        .toUtf8();
}

} // namespace kirun::test
