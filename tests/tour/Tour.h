#pragma once

// The tour's world: the stand-in service as its own process, the real app
// in this one (the same DesktopApp, Main.qml and sections `kirun` starts),
// the person at its window and their browser. One pass walks every road in
// one interface language at one window size.
#include "Browser.h"
#include "FakePortal.h"
#include "Person.h"
#include "QmlWarnings.h"
#include "RoomServer.h"

#include <QProcess>
#include <QSize>
#include <QString>
#include <QTemporaryDir>
#include <QUrl>

#include <memory>

namespace kirun::app {
class DesktopApp;
}

namespace kirun::tour {

using test::QmlWarning;
using test::QmlWarnings;

struct Pass
{
    QString language; // "en", "ar"
    QSize size;
};

class Tour
{
public:
    // Starts the stand-in and the app; `failure` says why when it could not.
    explicit Tour(Pass pass);
    ~Tour();
    Tour(const Tour&) = delete;
    Tour& operator=(const Tour&) = delete;

    static Tour& current();

    QString failure() const { return m_failure; }
    const Pass& pass() const { return m_pass; }
    QUrl service() const { return m_service; }
    Person& person() { return *m_person; }
    Browser& browser() { return *m_browser; }
    // The desktop's file chooser and e-mail composer: the person's answers
    // to them are set here before the app asks.
    test::FakePortal& portal() { return *m_portal; }
    // The media rooms' server (joins answer with its address), when this
    // machine can hold a call: a network of the tour's own (WebRTC finds no
    // way on loopback alone).
    bool callsConnect() const { return m_rooms.running(); }
    // A folder of the tour's own for files the person picks or saves.
    QString folder() const { return m_folder.path(); }
    app::DesktopApp& app() { return *m_app; }

    // Says the words into the test microphone (the private sound server's
    // speakers feed it), as the person speaking; returns when said.
    void speak(const QString& words);
    // Stops the service as an outage does (its port refuses every request),
    // and starts it again on the same address, seeded afresh.
    void stopService();
    void startServiceAgain();
    // A picture of the window for the step the person is on, and the audit
    // of what a screen reader finds on it.
    void picture();
    // Fails the test naming each control of the screen a screen reader
    // cannot name or press, and a rail missing from its tree; writes the
    // counts to <screens>/tour/accessibility-<language>.txt.
    void auditAccessibility();
    // After a blocked road: closes what it left open (menus, cards, sheets)
    // as a person would, with Escape.
    void recover();
    // Fails the test for each QML warning printed since the last call.
    void reportWarnings();

private:
    bool startStandIn(quint16 port = 0);

    Pass m_pass;
    QString m_failure;
    QTemporaryDir m_folder;
    QProcess m_standIn;
    QUrl m_service;
    std::unique_ptr<QmlWarnings> m_warnings;
    std::unique_ptr<test::FakePortal> m_portal;
    test::RoomServer m_rooms;
    std::unique_ptr<app::DesktopApp> m_app;
    std::unique_ptr<Person> m_person;
    std::unique_ptr<Browser> m_browser;
};

} // namespace kirun::tour
