/*
 * Turns the routes of a JSON seed file into standing answers on the server, stopping at the first
 * error.
 */
#include "Seed.h"

#include "StandIn.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonObject>

namespace kirun::standin {

QString loadSeed(StandIn& server, const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("cannot read %1: %2").arg(path, file.errorString());

    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &parseError);
    // A parse failure gives a null document, so this one test covers broken JSON as well as a
    // top-level array.
    if (!document.isObject())
        return QStringLiteral("%1 is not a JSON object: %2").arg(path, parseError.errorString());

    const QJsonArray routes = document.object().value(QStringLiteral("routes")).toArray();
    for (const QJsonValue& entry : routes) {
        const QJsonObject route = entry.toObject();
        const QByteArray method = route.value(QStringLiteral("method")).toString().toUtf8();
        const QByteArray routePath = route.value(QStringLiteral("path")).toString().toUtf8();
        // Routes before the faulty one are already set when this returns.
        if (method.isEmpty() || routePath.isEmpty())
            return QStringLiteral("%1: every route needs a method and a path").arg(path);

        const int status = route.value(QStringLiteral("status")).toInt(200);
        const QJsonValue body = route.value(QStringLiteral("body"));
        // Only an absent "body" gives an empty answer; an explicit null is served as the text
        // null.
        if (body.isUndefined()) {
            server.answer(method, routePath, Answer { status, {}, {}, false });
            continue;
        }
        // Wrapping in an array lets a scalar body be serialised too.
        const QByteArray wrapped = QJsonDocument(QJsonArray { body }).toJson(QJsonDocument::Compact);
        // Cuts off the array's brackets: the body "hi" is wrapped as ["hi"], 6 bytes, and mid(1,
        // 4) leaves "hi" with its quotes.
        server.answer(method, routePath, Answer::json(wrapped.mid(1, wrapped.size() - 2), status));
    }
    return {};
}

} // namespace kirun::standin
