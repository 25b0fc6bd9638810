#pragma once

// What a QML engine complains about while a check runs: the errors it reports
// itself (a component that cannot be made, a TypeError or ReferenceError in a
// binding, a binding loop, a value that cannot be assigned) and what its
// scripts write with console.warn or console.error. A check that drives a
// screen expects none, the way the app's own run expects none.
#include <QList>
#include <QMetaObject>
#include <QQmlEngine>
#include <QQmlError>
#include <QString>
#include <QStringList>

#include <cstring>

namespace kirun::test {

class QmlWarnings
{
public:
    explicit QmlWarnings(QQmlEngine& engine)
        : m_previous(qInstallMessageHandler(&QmlWarnings::handle))
    {
        current() = this;
        m_connection = QObject::connect(&engine, &QQmlEngine::warnings, [this](const QList<QQmlError>& errors) {
            for (const QQmlError& error : errors)
                m_seen.append(error.toString());
        });
    }
    ~QmlWarnings()
    {
        QObject::disconnect(m_connection);
        qInstallMessageHandler(m_previous);
        current() = nullptr;
    }
    QmlWarnings(const QmlWarnings&) = delete;
    QmlWarnings& operator=(const QmlWarnings&) = delete;

    // Everything seen so far, one line each.
    QStringList seen() const { return m_seen; }

private:
    static QmlWarnings*& current()
    {
        static QmlWarnings* instance = nullptr;
        return instance;
    }
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        QmlWarnings* self = current();
        if (self && type != QtDebugMsg && type != QtInfoMsg && context.category
            && (std::strcmp(context.category, "js") == 0 || std::strcmp(context.category, "qml") == 0))
            self->m_seen.append(message);
        if (self && self->m_previous)
            self->m_previous(type, context, message);
    }

    QtMessageHandler m_previous = nullptr;
    QMetaObject::Connection m_connection;
    QStringList m_seen;
};

} // namespace kirun::test
