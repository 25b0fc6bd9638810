#pragma once

// A session over the stand-in service with tokens in memory.
#include "KirunKit/client/AuthSession.h"
#include "KirunKit/client/TokenStore.h"
#include "StandIn.h"
#include "Wait.h"

#include <QUuid>

#include <gtest/gtest.h>

namespace kirun {
inline void PrintTo(const APIError& error, std::ostream* out)
{
    *out << error.debugDescription().toStdString();
}
} // namespace kirun

namespace kirun::test {

inline const TokenPair oldPair { QStringLiteral("old-access"), QStringLiteral("old-refresh"), 3600 };
inline const TokenPair newPair { QStringLiteral("new-access"), QStringLiteral("new-refresh"), 3600 };

// A User answer the decoder accepts.
inline QByteArray userJson(const char* name = "Ann")
{
    return QByteArray(R"({"id":"6f1c2a3e-1b2c-4d5e-8f90-0123456789ab","name":")") + name
        + R"(","ui_lang":"en","onboarded":true})";
}

inline QByteArray pairJson(const TokenPair& pair)
{
    return "{\"access_token\":\"" + pair.accessToken.toUtf8() + "\",\"refresh_token\":\"" + pair.refreshToken.toUtf8()
        + "\",\"expires_in\":" + QByteArray::number(pair.expiresIn) + "}";
}

template<typename T> APIRequest<T> get(const char* path, bool authorized = true)
{
    return { .method = "GET", .path = QString::fromUtf8(path), .authorized = authorized };
}

// A store in the real keychain, under a service name of its own (tests run
// in parallel against one keyring). Reading it suspends, as in the app.
inline std::shared_ptr<KeychainTokenStore> freshKeychainStore()
{
    return std::make_shared<KeychainTokenStore>(
        QStringLiteral("kirun-tests-") + QUuid::createUuid().toString(QUuid::Id128));
}

class SessionTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(server.start());
        session = std::make_unique<AuthSession>(server.baseUrl(), store);
    }

    void storePair(const TokenPair& pair) { run(store->save(pair)); }
    std::optional<TokenPair> storedPair() { return run(store->load()); }

    // Requests that reached the service with this bearer token.
    qsizetype countWithToken(const QByteArray& path, const QString& token) const
    {
        qsizetype n = 0;
        for (const auto& r : server.requests())
            n += r.path == path && r.header("Authorization") == "Bearer " + token.toUtf8();
        return n;
    }

    standin::StandIn server;
    std::shared_ptr<MemoryTokenStore> store = std::make_shared<MemoryTokenStore>();
    std::unique_ptr<AuthSession> session;
};

// How a request sent in the background ended.
struct Outcome
{
    bool done = false;
    std::optional<APIError> error;
};

// Sends a request without waiting for it; `outcome`, shared with the test,
// is filled in when it ends. The session is the test's and outlives the
// request. Everything the coroutine touches is a parameter held by value: a
// reference, or a coroutine lambda's captures, may be gone before it resumes.
template<typename T>
QCoro::Task<> sendInBackground(
    AuthSession* session, APIRequest<T> request, QObject* context, std::shared_ptr<Outcome> outcome)
{
    try {
        co_await session->send(std::move(request), context);
    } catch (const APIError& error) {
        outcome->error = error;
    }
    outcome->done = true;
}

// Runs a task to its end and hands back the APIError it raised, if any.
template<typename T> std::optional<APIError> errorOf(QCoro::Task<T>&& task)
{
    try {
        run(std::move(task));
    } catch (const APIError& error) {
        return error;
    }
    return std::nullopt;
}

} // namespace kirun::test
