#pragma once

// A signed-in app over the stand-in service, with page answers written as
// JSON and the requests that arrived listed as "METHOD path[?query]".
#include "../client/SessionFixture.h"
#include "KirunKit/app/AppModel.h"
#include "KirunKit/pages/MyPageModel.h"
#include "KirunKit/pages/PagesModel.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace kirun::test {

using namespace Qt::StringLiterals;

inline User pageUser()
{
    User user;
    user.id = QUuid(QStringLiteral("6f1c2a3e-1b2c-4d5e-8f90-0123456789ab"));
    user.name = QStringLiteral("Ann");
    user.uiLang = QStringLiteral("en");
    user.onboarded = true;
    user.jobTitle = QStringLiteral("Translator");
    user.nick = QStringLiteral("ann_old");
    return user;
}

// A page as the service sends it: the given keys over a stored personal page.
inline QJsonObject pageJson(const QJsonObject& over = {})
{
    QJsonObject page { { u"id"_s, u"P1"_s }, { u"nick"_s, u"ann_lee"_s }, { u"kind"_s, u"person"_s },
        { u"line"_s, u"Translator"_s }, { u"about"_s, u""_s }, { u"place"_s, u""_s }, { u"tags"_s, QJsonArray() },
        { u"links"_s, QJsonArray() }, { u"works"_s, QJsonArray() }, { u"published"_s, true } };
    for (auto it = over.begin(); it != over.end(); ++it)
        page.insert(it.key(), it.value());
    return page;
}

inline QByteArray bytesOf(const QJsonObject& object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

inline QByteArray bytesOf(const QJsonArray& array)
{
    return QJsonDocument(array).toJson(QJsonDocument::Compact);
}

inline MyPage decodedPage(const QJsonObject& object)
{
    return apiDecoder.decode<MyPage>(bytesOf(object));
}

class PagesTest : public SessionTest
{
protected:
    void SetUp() override
    {
        SessionTest::SetUp();
        storePair(oldPair);
        app = std::make_unique<AppModel>(*session);
        app->apply(pageUser());
    }

    QStringList sent() const
    {
        QStringList lines;
        for (const auto& r : server.requests())
            lines.append(
                QString::fromLatin1(r.method + ' ' + r.path + (r.query.isEmpty() ? QByteArray() : '?' + r.query)));
        return lines;
    }

    const standin::RecordedRequest& last() const { return server.requests().back(); }

    // A list model of a stored page.
    std::unique_ptr<pages::MyPageModel> storedModel(const QJsonObject& over = {})
    {
        return std::make_unique<pages::MyPageModel>(*app, decodedPage(pageJson(over)), true, false);
    }

    std::unique_ptr<AppModel> app;
};

} // namespace kirun::test
