#pragma once

// The QML engine's complaints while a check runs: every warning or error the
// engine, Qt Quick or a script prints ("Cannot instantiate…", TypeError,
// ReferenceError, "Binding loop", "Unable to assign…", console.warn) is kept
// with the step it came in, and still printed. A check that drives a screen
// or the whole app expects none: each is a fault a person would meet.
#include <QList>
#include <QString>
#include <QtGlobal>

#include <functional>

namespace kirun::test {

struct QmlWarning
{
    QString message;
    QString step;
};

class QmlWarnings
{
public:
    // Installs the message handler; `where` names the step a message came in.
    explicit QmlWarnings(std::function<QString()> where = {});
    ~QmlWarnings();
    QmlWarnings(const QmlWarnings&) = delete;
    QmlWarnings& operator=(const QmlWarnings&) = delete;

    // The complaints since the last call, which are then forgotten.
    QList<QmlWarning> take();

    // Fails the running test with each complaint since the last look,
    // naming `step`.
    void expectNone(const char* step);

    // Whether a message is the QML engine's: its own categories, or the
    // default one with the QML file and line it is about.
    static bool fromQml(QtMsgType type, const char* category, const QString& message);
};

} // namespace kirun::test
