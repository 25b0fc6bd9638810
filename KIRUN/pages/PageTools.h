#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace kirun::app {

// What the page views need of the desktop: the clipboard and the browser.
class PageTools : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // Replaces the clipboard's text with exactly this text.
    Q_INVOKABLE void copy(const QString& text) const;
    // Opens a page link in the browser; only an address that parses as a
    // web address with a host is opened.
    Q_INVOKABLE bool open(const QString& url) const;
};

} // namespace kirun::app
