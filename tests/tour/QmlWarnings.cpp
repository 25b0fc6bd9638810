#include "QmlWarnings.h"

#include <QMutex>
#include <QMutexLocker>
#include <QRegularExpression>

#include <cstdio>

namespace kirun::tour {

namespace {

struct Allowance
{
    const char* pattern;
    const char* reason;
};

// Messages that are no fault of the app, each with why: a pattern of the
// message, and the reason. Empty while every road runs clean.
const QList<Allowance> allowances {};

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
    if (type != QtDebugMsg && type != QtInfoMsg && QmlWarnings::fromQml(context.category, message)
        && QmlWarnings::allowed(message).isEmpty()) {
        const QMutexLocker locker(&s.lock);
        s.found.append({ message, s.where ? s.where() : QString() });
    }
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
}

QList<QmlWarning> QmlWarnings::take()
{
    const QMutexLocker locker(&state().lock);
    return std::exchange(state().found, {});
}

bool QmlWarnings::fromQml(const char* category, const QString& message)
{
    const QLatin1StringView name(category ? category : "default");
    if (name == u"qml" || name == u"js" || name.startsWith(u"qt.qml") || name.startsWith(u"qt.quick"))
        return true;
    // The engine prints its own warnings in the default category, each
    // starting with the file and line of the QML it is about.
    static const QRegularExpression qmlSource(QStringLiteral("(qrc:|file:)[^ ]*\\.(qml|js)|<Unknown File>"));
    return name == u"default" && message.contains(qmlSource);
}

QString QmlWarnings::allowed(const QString& message)
{
    for (const Allowance& allowance : std::as_const(allowances)) {
        if (message.contains(QRegularExpression(QString::fromUtf8(allowance.pattern))))
            return QString::fromUtf8(allowance.reason);
    }
    return {};
}

} // namespace kirun::tour
