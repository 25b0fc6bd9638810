#pragma once

// The QML engine's complaints while a test runs: every warning or error the
// engine, Qt Quick or a script prints ("Cannot instantiate…", TypeError,
// ReferenceError, "Binding loop", "Unable to assign…") is kept, and still
// printed. A test ends with none: each is a fault someone sees in the app.
#include <QList>
#include <QMutex>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <gtest/gtest.h>

#include <utility>

namespace kirun::test {

class QmlWarnings
{
public:
    QmlWarnings()
    {
        current() = this;
        m_previous = qInstallMessageHandler(&QmlWarnings::handle);
    }
    ~QmlWarnings()
    {
        qInstallMessageHandler(m_previous);
        current() = nullptr;
    }
    QmlWarnings(const QmlWarnings&) = delete;
    QmlWarnings& operator=(const QmlWarnings&) = delete;

    // The complaints so far, which are then forgotten.
    QStringList take()
    {
        const QMutexLocker lock(&m_mutex);
        return std::exchange(m_seen, {});
    }

    // Fails the test with each complaint since the last look, naming `step`.
    void expectNone(const char* step)
    {
        for (const QString& seen : take())
            ADD_FAILURE() << step << ": the QML engine said: " << seen.toStdString();
    }

    // Whether a message is the QML engine's: its own categories, or a
    // message that names a QML file (the engine's warnings name the file
    // and line they come from).
    static bool fromQml(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        if (type == QtDebugMsg || type == QtInfoMsg)
            return false;
        const QByteArray category(context.category ? context.category : "");
        if (category == "qml" || category == "js" || category.startsWith("qt.qml") || category.startsWith("qt.quick"))
            return true;
        const QByteArray file(context.file ? context.file : "");
        return file.endsWith(".qml") || message.contains(u".qml:") || message.contains(u".qml: ")
            || message.startsWith(u"QML ");
    }

private:
    static QmlWarnings*& current()
    {
        static QmlWarnings* instance = nullptr;
        return instance;
    }

    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        QmlWarnings* self = current();
        if (self && fromQml(type, context, message)) {
            const QMutexLocker lock(&self->m_mutex);
            self->m_seen.append(message);
        }
        // Qt hands back its own default handler when none was set before.
        if (self && self->m_previous)
            self->m_previous(type, context, message);
    }

    QtMessageHandler m_previous = nullptr;
    QMutex m_mutex;
    QStringList m_seen;
};

} // namespace kirun::test
