#include "QmlWarnings.h"

#include <QMutex>
#include <QMutexLocker>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <utility>

namespace kirun::test {

namespace {

// One handler for the process: Qt has one.
struct State
{
    QMutex lock;
    std::function<QString()> where;
    QList<QmlWarning> found;
    QtMessageHandler previous = nullptr;
};

State& state()
{
    static State instance;
    return instance;
}

void handle(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    State& s = state();
    if (QmlWarnings::fromQml(type, context.category, message)) {
        const QString step = s.where ? s.where() : QString();
        const QMutexLocker locker(&s.lock);
        s.found.append({ message, step });
    }
    // Qt hands back its own default handler when none was set before.
    if (s.previous)
        s.previous(type, context, message);
}

} // namespace

QmlWarnings::QmlWarnings(std::function<QString()> where)
{
    state().where = std::move(where);
    state().previous = qInstallMessageHandler(&handle);
}

QmlWarnings::~QmlWarnings()
{
    qInstallMessageHandler(state().previous);
    state().where = nullptr;
    take();
}

QList<QmlWarning> QmlWarnings::take()
{
    const QMutexLocker locker(&state().lock);
    return std::exchange(state().found, {});
}

void QmlWarnings::expectNone(const char* step)
{
    for (const QmlWarning& warning : take())
        ADD_FAILURE() << step << ": the QML engine said: " << warning.message.toStdString();
}

bool QmlWarnings::fromQml(QtMsgType type, const char* category, const QString& message)
{
    if (type == QtDebugMsg || type == QtInfoMsg)
        return false;
    const QLatin1StringView name(category ? category : "default");
    if (name == u"qml" || name == u"js" || name.startsWith(u"qt.qml") || name.startsWith(u"qt.quick"))
        return true;
    // The engine prints its own warnings in the default category, each
    // starting with the file and line of the QML it is about.
    static const QRegularExpression qmlSource(QStringLiteral("(qrc:|file:)[^ ]*\\.(qml|js)|<Unknown File>"));
    return name == u"default" && message.contains(qmlSource);
}

} // namespace kirun::test
