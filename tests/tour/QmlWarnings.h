#pragma once

// Every warning and error the QML engine and Qt Quick print while the tour
// runs, with the step it came in. A warning a person's road really causes and
// that is no fault of the app is allowed only with its reason, in one list
// (QmlWarnings.cpp).
#include <QList>
#include <QString>

#include <functional>

namespace kirun::tour {

struct QmlWarning
{
    QString message;
    QString step;
};

class QmlWarnings
{
public:
    // Installs the message handler; `where` names the step a message came in.
    explicit QmlWarnings(std::function<QString()> where);
    ~QmlWarnings();
    QmlWarnings(const QmlWarnings&) = delete;
    QmlWarnings& operator=(const QmlWarnings&) = delete;

    // The warnings not allowed since the last call.
    QList<QmlWarning> take();

    // Whether a message of that category and text is one the tour fails on.
    static bool fromQml(const char* category, const QString& message);
    // The reason a message is allowed, or empty.
    static QString allowed(const QString& message);
};

} // namespace kirun::tour
