#pragma once

#include <QObject>
#include <QUrl>

#include <functional>

namespace kirun::platform {

// Starts the desktop's opener (`xdg-open`) with the address as its one
// argument (no shell reads it); false when it could not be started.
bool openWithDesktop(const QUrl& address);
// The same, and `ended` hears later whether the opener handed the address
// over: false when it could not run or exited with a failure (no program
// for the address). An opener that runs the browser itself ends only with
// the browser, and outlives the app then.
bool openWithDesktop(const QUrl& address, std::function<void(bool handedOver)> ended);

// While it lives, web and mail addresses go to the desktop's opener, for
// every way the app opens one: QDesktopServices and QML's
// Qt.openUrlExternally alike. Qt asks its platform plugin otherwise, and only
// some plugins open addresses at all (the offscreen and minimal ones open
// nothing), so what the person's desktop does would depend on how Qt draws.
class DesktopOpener : public QObject
{
    Q_OBJECT
public:
    explicit DesktopOpener(QObject* parent = nullptr);
    ~DesktopOpener() override;
    DesktopOpener(const DesktopOpener&) = delete;
    DesktopOpener& operator=(const DesktopOpener&) = delete;

    Q_INVOKABLE void open(const QUrl& address) { openWithDesktop(address); }
};

} // namespace kirun::platform
