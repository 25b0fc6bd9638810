#include "KirunKit/app/AppInstance.h"

#include "KirunKit/app/AppModel.h"
#include "KirunKit/app/Catalog.h"
#include "KirunKit/client/AuthSession.h"
#include "Printers.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kirun;

namespace {

TEST(AppInstance, ServiceAddressFallsBackToTheBuiltInOrigin)
{
    const QUrl builtIn = Catalog::defaultBaseURL();
    const struct
    {
        QString configured;
        QUrl used;
    } cases[] = {
        { QString(), builtIn }, { u"https://service.example"_s, QUrl(u"https://service.example"_s) },
        { u"https://service.example/api/v2"_s, QUrl(u"https://service.example/api/v2"_s) },
        { u"http://127.0.0.1:8123"_s, QUrl(u"http://127.0.0.1:8123"_s) },
        { u"http://[::1]:8123"_s, QUrl(u"http://[::1]:8123"_s) },
        { u"http://localhost:8123"_s, QUrl(u"http://localhost:8123"_s) },
        // Bearer tokens never travel in the clear over a network.
        { u"http://service.example"_s, builtIn }, { u"http://10.0.0.5:8080"_s, builtIn },
        { u"http://127.0.0.1.example"_s, builtIn }, { u"ftp://service.example"_s, builtIn },
        { u"service.example"_s, builtIn }, { u"https://"_s, builtIn }, { u"https://bad host"_s, builtIn },
        { u"\nhttps://service.example"_s, builtIn }, // line breaks are not trimmed
    };
    for (const auto& c : cases)
        EXPECT_EQ(serviceBaseURL(c.configured), c.used) << c.configured.toStdString();
}

TEST(AppInstance, OneRootModelPerProcessOverTheConfiguredService)
{
    AppModel& first = appModel();
    EXPECT_EQ(&first, &appModel());
    EXPECT_EQ(first.session().baseURL(), serviceBaseURL());
    EXPECT_EQ(first.phase(), AppModel::Phase::Launching);
}

} // namespace
