#pragma once

// The root model over a real session that talks HTTP to the stand-in
// service, signed in with tokens in memory.
#include "KirunKit/app/AppModel.h"
#include "KirunKit/client/ApiCoding.h"
#include "KirunKit/client/AuthSession.h"
#include "KirunKit/client/TokenStore.h"
#include "StandIn.h"
#include "Wait.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QStringList>

#include <gtest/gtest.h>

#include <memory>

namespace kirun::test {

using namespace Qt::StringLiterals;

inline const QString accountId = QStringLiteral("3f0c9a52-7a41-4d1e-9b3e-5c2f8d6a1e07");

// An account as the service writes it; `changes` replaces or adds keys
// (a null value leaves the key out).
inline QJsonObject accountJson(const QJsonObject& changes = {})
{
    QJsonObject user {
        { u"id"_s, accountId },
        { u"name"_s, u"Ann Lee"_s },
        { u"email"_s, u"ann@example.com"_s },
        { u"ui_lang"_s, u"en"_s },
        { u"onboarded"_s, true },
    };
    for (auto it = changes.begin(); it != changes.end(); ++it) {
        if (it.value().isNull())
            user.remove(it.key());
        else
            user.insert(it.key(), it.value());
    }
    return user;
}

inline QByteArray compact(const QJsonObject& object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

inline User accountFrom(const QJsonObject& json)
{
    return apiDecoder.decode<User>(compact(json));
}

class AccountTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(server.start());
        session = std::make_unique<AuthSession>(server.baseUrl(), store);
        run(store->save(TokenPair { QStringLiteral("access"), QStringLiteral("refresh"), 3600 }));
        app = std::make_unique<AppModel>(*session);
    }

    void signIn(const QJsonObject& changes = {}) { app->apply(accountFrom(accountJson(changes))); }

    // The body of the last request to METHOD PATH; empty when none came.
    QJsonObject lastBody(const QByteArray& method, const QByteArray& path) const
    {
        for (auto it = server.requests().rbegin(); it != server.requests().rend(); ++it) {
            if (it->method == method && it->path == path)
                return it->json().object();
        }
        return {};
    }
    QStringList lastKeys(const QByteArray& method, const QByteArray& path) const
    {
        QStringList keys = lastBody(method, path).keys();
        keys.sort();
        return keys;
    }

    standin::StandIn server;
    std::shared_ptr<MemoryTokenStore> store = std::make_shared<MemoryTokenStore>();
    std::unique_ptr<AuthSession> session;
    std::unique_ptr<AppModel> app;
};

} // namespace kirun::test
