#!/usr/bin/python3
"""A stand-in for the desktop portal's microphone question, on the session bus
of DBUS_SESSION_BUS_ADDRESS: it answers every Device.AccessDevice with the
response given on the command line ("grant" or "deny"), the way the real
portal does: a request object path now, its Response signal afterwards."""
import sys

import dbus
import dbus.service
from dbus.mainloop.glib import DBusGMainLoop
from gi.repository import GLib

PORTAL = "org.freedesktop.portal.Desktop"
REQUEST = "org.freedesktop.portal.Request"


class Request(dbus.service.Object):
    @dbus.service.signal(REQUEST, signature="ua{sv}")
    def Response(self, response, results):
        pass


class Device(dbus.service.Object):
    def __init__(self, bus, answer):
        super().__init__(bus, "/org/freedesktop/portal/desktop")
        self.bus = bus
        self.answer = answer
        self.requests = []

    @dbus.service.method("org.freedesktop.portal.Device", in_signature="uasa{sv}", out_signature="o",
                         sender_keyword="sender")
    def AccessDevice(self, pid, devices, options, sender=None):
        token = str(options.get("handle_token", "t"))
        path = "/org/freedesktop/portal/desktop/request/%s/%s" % (sender[1:].replace(".", "_"), token)
        request = Request(self.bus, path)
        self.requests.append(request)
        granted = self.answer == "grant" and list(devices) == ["microphone"]
        # Answered after the method returns, as the portal's dialog would.
        GLib.timeout_add(50, lambda: request.Response(dbus.UInt32(0 if granted else 1),
                                                      dbus.Dictionary({}, signature="sv")) and False)
        return dbus.ObjectPath(path)


def main():
    DBusGMainLoop(set_as_default=True)
    bus = dbus.SessionBus()
    device = Device(bus, sys.argv[1])
    name = dbus.service.BusName(PORTAL, bus)
    print("ready", flush=True)
    GLib.MainLoop().run()
    del device, name


if __name__ == "__main__":
    main()
