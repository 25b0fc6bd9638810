#pragma once

#include "KirunKit/client/APIError.h"
#include "KirunKit/client/APIRequest.h"
#include "KirunKit/client/ApiCoding.h"
#include "KirunKit/client/AuthSession.h"
#include "KirunKit/core/WorkAway.h"

#include <QCoro/QCoroFuture>
#include <QCoro/QCoroTask>
#include <QList>
#include <QPointer>

#include <algorithm>
#include <optional>

namespace kirun {

// The most items a list answer hands over. The service pages long lists;
// an answer that holds more keeps its first ones (and says so) rather than
// fill the memory and hold the window.
inline constexpr qsizetype listAnswerLimit = 20000;

// The first items of a list answer, and how many it held.
template<typename U> struct ListAnswer
{
    QList<U> items;
    qsizetype held = 0;

    bool cut() const { return held > items.size(); }
};

// Reads the first `limit` items of a list answer; each of those must read
// (DecodingError names the first that does not), the rest are not read.
template<typename U> ListAnswer<U> decodeListHead(const QByteArray& body, qsizetype limit)
{
    ListAnswer<U> answer;
    const auto take = [&](qsizetype index, const auto& element) {
        if (index >= limit)
            return;
        try {
            if constexpr (std::is_same_v<std::decay_t<decltype(element)>, codec::ParsedValue>)
                codec::decodeParsed<U>(element, answer.items.emplace_back());
            else
                ApiCoder<U>::decode(element, answer.items.emplace_back());
        } catch (DecodingError& error) {
            error.prependIndex(index);
            throw;
        }
    };
    if (const auto parsed = codec::ParsedAnswer::parse(body)) {
        const codec::ParsedValue root = parsed->root();
        if (!root.isArray())
            codec::throwTypeMismatch("an array", root);
        answer.held = root.size();
        answer.items.reserve(std::min(answer.held, limit));
        qsizetype index = 0;
        root.forEachElement([&](codec::ParsedValue element) { take(index++, element); });
    } else {
        const QJsonValue json = codec::parseBody(body);
        if (!json.isArray())
            codec::throwTypeMismatch("an array", json);
        const QJsonArray array = json.toArray();
        answer.held = array.size();
        answer.items.reserve(std::min(answer.held, limit));
        qsizetype index = 0;
        for (const QJsonValue& element : array)
            take(index++, element);
    }
    return answer;
}

namespace detail {
// Logs that the answer to GET `path` held `held` items and only the first
// `kept` were read.
void logCutList(const QString& path, qsizetype kept, qsizetype held);
} // namespace detail

// Sends a list request through `session` (which must outlive the call) and
// reads its answer on a worker thread, at most `limit` items of it; raises APIError as AuthSession::send does (a list
// that does not read is an "Unexpected response").
template<typename U>
QCoro::Task<ListAnswer<U>> sendList(AuthSession* session, APIRequest<QList<U>> request, QPointer<QObject> context = {},
    qsizetype limit = listAnswerLimit)
{
    const APIRequest<RawBytes> raw { .method = request.method,
        .path = request.path,
        .body = request.body,
        .authorized = request.authorized,
        .query = request.query,
        .contentType = request.contentType,
        .timeout = request.timeout };
    const RawBytes bytes = co_await session->send(raw, std::move(context));
    struct Read
    {
        std::optional<ListAnswer<U>> answer;
        std::optional<QString> failure;
    };
    const QByteArray body = bytes.data;
    auto work = [body, limit] {
        Read result;
        try {
            result.answer = decodeListHead<U>(body, limit);
        } catch (const DecodingError& error) {
            result.failure = error.description();
        }
        return result;
    };
    const Read read = co_await runAway(std::move(work));
    if (read.failure)
        throw APIError::http(200, QStringLiteral("Unexpected response: ") + *read.failure);
    if (read.answer->cut())
        detail::logCutList(request.path, read.answer->items.size(), read.answer->held);
    co_return ListAnswer<U>(*read.answer);
}

} // namespace kirun
