// The tour: the assembled app, started as `kirun` starts it, against the
// stand-in service, walked road by road by a person's clicks, keys and typing.
// One run is one pass: KIRUN_TOUR_LANGUAGE (the system's language, "en" or
// "ar") at KIRUN_TOUR_SIZE (WIDTHxHEIGHT). Every step's picture lands in
// <screens>/tour/; any QML warning fails the road it came in.
#include "IsolatedFolders.h"
#include "Roads.h"
#include "Screens.h"
#include "Tour.h"
#include "app/ProcessEnd.h"

#include <QDir>
#include <QGuiApplication>
#include <QQuickStyle>

#include <gtest/gtest.h>

namespace {

using kirun::tour::Pass;
using kirun::tour::Road;
using kirun::tour::Tour;

Pass passFromEnvironment()
{
    Pass pass { qEnvironmentVariable("KIRUN_TOUR_LANGUAGE", QStringLiteral("en")), QSize(1180, 800) };
    const QStringList size = qEnvironmentVariable("KIRUN_TOUR_SIZE").split(u'x');
    if (size.size() == 2)
        pass.size = QSize(size[0].toInt(), size[1].toInt());
    return pass;
}

class RoadTest : public testing::Test
{
public:
    explicit RoadTest(const Road& road)
        : m_road(road)
    { }

    void TestBody() override
    {
        Tour& tour = Tour::current();
        ASSERT_TRUE(tour.failure().isEmpty()) << tour.failure().toStdString();
        tour.person().onRoad(QString::fromLatin1(m_road.name));
        try {
            m_road.walk(tour);
        } catch (const kirun::tour::RoadBlocked&) {
            // Reported where it happened, with what the person saw then; the
            // next road starts afresh.
            tour.person().step(tour.person().where().section(u'›', 1).trimmed() + QStringLiteral(" blocked"));
            tour.picture();
            tour.recover();
        }
        tour.reportWarnings();
    }

private:
    Road m_road;
};

} // namespace

int main(int argc, char* argv[])
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const Pass pass = passFromEnvironment();
    // The app reads the system's language as a person's desktop gives it.
    const QByteArray locale = pass.language == u"ar" ? "ar_EG.UTF-8" : "en_US.UTF-8";
    qputenv("LANG", locale);
    qputenv("LC_ALL", locale);
    qputenv("LANGUAGE", pass.language.toUtf8());
    int status = 0;
    {
        const kirun::test::IsolatedFolders folders;
        // As main() sets the app up.
        QGuiApplication application(argc, argv);
        QGuiApplication::setApplicationName(QStringLiteral("KIRUN"));
        QGuiApplication::setOrganizationName(QStringLiteral("KIRUN"));
        QGuiApplication::setDesktopFileName(QStringLiteral("kirun"));
        QQuickStyle::setStyle(QStringLiteral("Basic"));
        testing::InitGoogleTest(&argc, argv);

        Tour tour(pass);
        for (const Road& road : kirun::tour::roads()) {
            testing::RegisterTest("Tour", road.name, nullptr, nullptr, __FILE__, __LINE__,
                [road]() -> testing::Test* { return new RoadTest(road); });
        }
        // A whole pass starts from no pictures of its language, so none of an
        // earlier pass (numbered otherwise) is taken for one of this one.
        if (GTEST_FLAG_GET(filter) == "*") {
            QDir folder(kirun::test::screensDir() + QStringLiteral("/tour"));
            for (const QString& old :
                folder.entryList({ QStringLiteral("*-") + pass.language + QStringLiteral(".png") }, QDir::Files))
                folder.remove(old);
        }
        status = RUN_ALL_TESTS();
    }
    kirun::app::endProcess(status);
}
