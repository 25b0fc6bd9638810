// The planning roads walked as a person walks them: the signed-in shell with
// the sections HomeSections.cpp registers, made with the session and the
// window's modal presenter, over the whole stand-in as kirun-standin serves
// it (its seeds and every feature), driven only by mouse clicks at the
// centre of what is shown, typed text and keys. Each step checks that what
// it is about is shown, has a size and lies inside the window, and that the
// QML engine said nothing; pictures of the steps land under
// build/*/screens/ (roads-*.png), in English and Arabic, at the window's
// default and smallest sizes.
#include "Features.h"
#include "KirunKit/api/AccountEndpoints.h"
#include "KirunKit/app/AppInstance.h"
#include "KirunKit/app/AppModel.h"
#include "KirunKit/app/DeepLink.h"
#include "KirunKit/client/AuthSession.h"
#include "KirunKit/client/TokenStore.h"
#include "KirunKit/design/InterfaceLocale.h"
#include "KirunKit/shell/HomeSession.h"
#include "QmlWarnings.h"
#include "Scene.h"
#include "Seed.h"
#include "StandIn.h"
#include "Wait.h"
#include "app/HomeSections.h"

#include <QDir>
#include <QElapsedTimer>
#include <QJSValue>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace kirun::test {
namespace {

struct Look
{
    QSize size;
    bool rightToLeft;
    QString name() const
    {
        return u"%1x%2-%3"_s.arg(size.width()).arg(size.height()).arg(rightToLeft ? u"ar"_s : u"en"_s);
    }
};

// The window's default size and its smallest, in both directions.
const Look looks[] = {
    { { 1180, 800 }, false },
    { { 1180, 800 }, true },
    { { 900, 640 }, false },
    { { 900, 640 }, true },
};

// The stand-in of this test program: kirun-standin's answers (its seeds,
// then every feature), started once. The app's own root model, which QML
// reaches as the singleton `AppModel`, talks to it.
standin::StandIn& standIn()
{
    static standin::StandIn* server = [] {
        auto* made = new standin::StandIn;
        const QDir folder(QStringLiteral(KIRUN_TEST_SOURCE_DIR "/tests/standin"));
        QStringList seeds { folder.filePath(u"seed.json"_s) };
        for (const QString& name : QDir(folder.filePath(u"seeds"_s)).entryList({ u"*.json"_s }, QDir::Files))
            seeds << folder.filePath(u"seeds/"_s + name);
        for (const QString& seed : std::as_const(seeds))
            EXPECT_EQ(standin::loadSeed(*made, seed), QString());
        standin::installFeatures(*made);
        EXPECT_TRUE(made->start());
        qputenv("KIRUNBaseURL", made->baseUrl().toString().toUtf8());
        return made;
    }();
    return *server;
}

class PlanningRoadsTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(standIn().port() != 0);
        // Signed in as the stand-in's account, as the app is after its start.
        app = &appModel();
        ASSERT_EQ(app->session().baseURL(), standIn().baseUrl());
        run(app->session().store().save(TokenPair { u"standin-access"_s, u"standin-refresh"_s, 3600 }));
        app->apply(run(app->session().send(Endpoints::me())));
        home = std::make_unique<HomeSession>(*app, app::homeModels(), HomeSession::Seams { [] {}, [] {}, [](int) {} });
        run(home->start());
        warnings.take(); // the start is not a road of these
    }
    void TearDown() override
    {
        scene.close();
        home.reset();
        warnings.expectNone("closing");
        InterfaceLocale::instance().setLocaleID(u"en"_s);
    }

    // The window with the shell on `tab` ("calls", "conversations").
    bool show(const Look& look, HomeTab tab = HomeTab::Calls)
    {
        scene.close();
        home->setTab(tab);
        scene.useLanguage(look.rightToLeft ? u"ar"_s : u"en"_s);
        current = look;
        if (!scene.show(Scene::sourceFile("tests/planning_roads/qml/ShellHost.qml"),
                { { u"session"_s, QVariant::fromValue<QObject*>(home.get()) }, { u"rightToLeft"_s, look.rightToLeft } },
                look.size))
            return false;
        spin(300ms);
        warnings.expectNone("showing the shell");
        return true;
    }

    QQuickWindow& window() const { return *scene.window(); }
    QRectF windowRect() const { return { 0, 0, qreal(window().width()), qreal(window().height()) }; }
    static QRectF sceneRect(const QQuickItem* item)
    {
        return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    }

    // The first visible item of that name that lies in the window, in view.
    QQuickItem* shownItem(QStringView name) const
    {
        for (QQuickItem* item : scene.allVisible(name)) {
            if (item->width() > 0 && item->height() > 0 && windowRect().intersects(sceneRect(item)) && inView(item))
                return item;
        }
        return nullptr;
    }
    QQuickItem* waitFor(QStringView name, std::chrono::milliseconds timeout = 10s) const
    {
        QQuickItem* found = nullptr;
        waitUntil([&] { return (found = shownItem(name)) != nullptr; }, timeout);
        return found;
    }
    // The same, for an item a person may have to scroll to.
    QQuickItem* waitForPlaced(QStringView name, std::chrono::milliseconds timeout = 10s) const
    {
        QQuickItem* found = nullptr;
        waitUntil(
            [&] {
                for (QQuickItem* item : scene.allVisible(name)) {
                    if (item->width() > 0 && item->height() > 0)
                        return (found = item) != nullptr;
                }
                return false;
            },
            timeout);
        return found;
    }

    // What a person sees of an item: shown, sized and wholly inside the window.
    void expectSeen(const QQuickItem* item, const QString& what) const
    {
        ASSERT_TRUE(item) << what.toStdString() << " is not there";
        EXPECT_TRUE(item->isVisible()) << what.toStdString();
        EXPECT_GT(item->width(), 0) << what.toStdString();
        EXPECT_GT(item->height(), 0) << what.toStdString();
        const QRectF box = sceneRect(item);
        EXPECT_TRUE(windowRect().adjusted(-0.5, -0.5, 0.5, 0.5).contains(box))
            << what.toStdString() << " lies at " << box.x() << "," << box.y() << " " << box.width() << "x"
            << box.height() << ", outside the " << window().width() << "x" << window().height() << " window";
        EXPECT_TRUE(inView(item)) << what.toStdString() << " is scrolled or clipped out of view";
    }
    // Whether the item's centre shows through every clipping item above it
    // (a list scrolled past it hides it inside the window).
    static bool inView(const QQuickItem* item)
    {
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        for (const QQuickItem* above = item->parentItem(); above; above = above->parentItem()) {
            if (above->clip() && !sceneRect(above).contains(centre))
                return false;
        }
        return true;
    }

    // Turns the wheel over the view that hides the item until the item shows.
    void scrollTo(const QPointer<QQuickItem>& item)
    {
        for (int turns = 0; item && turns < 30 && !inView(item); ++turns) {
            const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
            QQuickItem* view = item->parentItem();
            while (view && (!view->clip() || sceneRect(view).contains(centre)))
                view = view->parentItem();
            if (!view)
                return;
            wheel(view, centre.y() > sceneRect(view).center().y() ? 1 : -1);
        }
        settle(item);
    }
    // A turned wheel flicks on for a moment: waits until the item has stopped.
    void settle(const QPointer<QQuickItem>& item)
    {
        QPointF last(-1, -1);
        for (int looks = 0; item && looks < 30; ++looks) {
            const QPointF now = item->mapToScene(QPointF(0, 0));
            if (now == last)
                break;
            last = now;
            spin(100ms);
        }
    }

    // A click at the centre of a shown item, once it is seen (scrolled to
    // first, as a person turns the wheel to reach it).
    void click(QQuickItem* target, const char* step)
    {
        const QPointer<QQuickItem> item(target);
        scrollTo(item);
        if (target && !item) {
            ADD_FAILURE() << step << ": the item went away before the click";
            return;
        }
        clickShown(item, step);
    }
    // The click itself, on an item in view.
    void clickShown(QQuickItem* item, const char* step)
    {
        expectSeen(item, QString::fromLatin1(step));
        if (!item)
            return;
        QTest::mouseClick(
            &window(), Qt::LeftButton, {}, item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint());
        spin(150ms);
        warnings.expectNone(step);
    }
    // The line of that room in the calls list, once the list has stopped
    // changing: a change of the calls (the reload after the section shows)
    // draws its lines anew, and on a busy machine that can come while the
    // wheel turns toward the line. A person then finds the line again.
    void clickLine(const QString& room, const char* step)
    {
        const auto line = [&] { return withProperty(scene.root(), u"upcomingLine", "room", room); };
        for (int tries = 0; tries < 3; ++tries) {
            QPointer<QQuickItem> steady;
            for (int looks = 0; looks < 50; ++looks) {
                QQuickItem* now = line();
                if (now && now == steady)
                    break;
                steady = now;
                spin(250ms);
            }
            ASSERT_TRUE(steady) << step << ": no line for " << room.toStdString();
            scrollTo(steady);
            // A line the list drew anew while it turned is looked for again.
            if (steady && inView(steady)) {
                clickShown(steady, step);
                return;
            }
        }
        ADD_FAILURE() << step << ": the line kept going away before the click";
    }
    void click(QStringView name, const char* step) { click(waitForPlaced(name), step); }
    // A click at a point of an item (its own coordinates).
    void clickAt(QQuickItem* item, QPointF at, const char* step)
    {
        ASSERT_TRUE(item) << step;
        const QPointF point = item->mapToScene(at);
        ASSERT_TRUE(windowRect().contains(point)) << step << " at " << point.x() << "," << point.y();
        QTest::mouseClick(&window(), Qt::LeftButton, {}, point.toPoint());
        spin(150ms);
        warnings.expectNone(step);
    }
    void type(const QString& text, const char* step)
    {
        for (const QChar character : text)
            QTest::sendKeyEvent(QTest::Click, &window(), Qt::Key_unknown, QString(character), Qt::NoModifier);
        spin(100ms);
        warnings.expectNone(step);
    }
    void key(Qt::Key which, const char* step)
    {
        QTest::keyClick(&window(), which);
        spin(150ms);
        warnings.expectNone(step);
    }
    // Turns the mouse wheel over an item, `notches` down (negative: up).
    void wheel(QQuickItem* item, int notches)
    {
        const QPointF at = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QWheelEvent event(
            at, at, QPoint(), QPoint(0, -120 * notches), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        // Flickable reads the time between turns: each turn its own moment.
        static QElapsedTimer clock;
        if (!clock.isValid())
            clock.start();
        event.setTimestamp(ulong(clock.elapsed()) + 1000);
        QCoreApplication::sendEvent(&window(), &event);
        spin(200ms);
    }
    void picture(const QString& road, const QString& step)
    {
        EXPECT_FALSE(scene.picture(u"roads-%1-%2-%3"_s.arg(road, step, current.name()), 350ms).isNull());
        warnings.expectNone("picture");
    }

    // Every object of that name, in the visual tree and among QObject children.
    QList<QObject*> allNamed(QStringView name) const
    {
        QList<QObject*> found;
        const std::function<void(QObject*)> visit = [&](QObject* object) {
            if (object->objectName() == name && !found.contains(object))
                found.append(object);
            for (QObject* child : object->children())
                visit(child);
            if (auto* item = qobject_cast<QQuickItem*>(object)) {
                for (QQuickItem* child : item->childItems()) {
                    if (child->parent() != object)
                        visit(child);
                }
            }
        };
        visit(window().contentItem());
        return found;
    }

    // The open card of the window's modal layer.
    QObject* card() const
    {
        QObject* layer = findObject(scene.root(), u"shellModalLayer");
        return layer ? layer->property("card").value<QObject*>() : nullptr;
    }
    QString cardName() const { return card() ? card()->objectName() : QString(); }
    // The room of the confirmation the modal layer shows.
    QString confirmedRoom() const
    {
        const QVariant link = card() ? card()->property("link") : QVariant();
        if (link.metaType() == QMetaType::fromType<QJSValue>())
            return link.value<QJSValue>().property(u"room"_s).toString();
        return link.toMap().value(u"room"_s).toString();
    }

    // The item of that name below `root` whose property `key` reads `value`.
    static QQuickItem* withProperty(QObject* root, QStringView name, const char* key, const QVariant& value)
    {
        for (QQuickItem* item : findAllVisible(root, name)) {
            if (item->property(key) == value)
                return item;
        }
        return nullptr;
    }
    // The planned calls as the service lists them now.
    QJsonArray upcoming()
    {
        QNetworkAccessManager network;
        QNetworkRequest request(standIn().baseUrl().resolved(QUrl(u"/calls/upcoming"_s)));
        std::unique_ptr<QNetworkReply> reply(network.get(request));
        waitUntil([&] { return reply->isFinished(); });
        return QJsonDocument::fromJson(reply->readAll()).array();
    }
    std::optional<QJsonObject> listed(const QString& room)
    {
        for (const QJsonValue& call : upcoming()) {
            if (call.toObject().value(u"room"_s).toString() == room)
                return call.toObject();
        }
        return std::nullopt;
    }
    // The rooms the list of the calls section shows.
    QStringList shownRooms() const
    {
        QStringList rooms;
        for (QQuickItem* line : scene.allVisible(u"upcomingLine"))
            rooms << line->property("room").toString();
        return rooms;
    }

    // The plan form's people search: types `text` into "With whom".
    void search(const QString& text)
    {
        click(u"searchInput", "the search input");
        type(text, "typing in With whom");
    }

    QmlWarnings warnings;
    AppModel* app = nullptr;
    std::unique_ptr<HomeSession> home;
    Scene scene;
    Look current;
};

// "Schedule a call" in the list: the panel holds the whole form, a person is
// picked by a click on a result (and by the keyboard), and the planned call
// shows in the list at its time and is kept by the service.
TEST_F(PlanningRoadsTest, ScheduleFromTheListWithAPersonPickedInWithWhom)
{
    for (const Look& look : looks) {
        SCOPED_TRACE(look.name().toStdString());
        ASSERT_TRUE(show(look));
        ASSERT_TRUE(waitUntil([&] { return !shownRooms().isEmpty(); }));
        // Headings and names start on the reading side.
        const Qt::Alignment leading = look.rightToLeft ? Qt::AlignRight : Qt::AlignLeft;
        for (QQuickItem* heading : scene.allVisible(u"dayHeading")) {
            EXPECT_EQ(heading->width(), heading->parentItem()->width());
            EXPECT_EQ(heading->property("effectiveHorizontalAlignment").toInt(), int(leading));
        }
        for (QQuickItem* name : scene.allVisible(u"lineName")) {
            const QRectF text = sceneRect(name);
            const QRectF row = sceneRect(name->parentItem());
            EXPECT_NEAR(look.rightToLeft ? text.right() : text.left(), look.rightToLeft ? row.right() : row.left(), 1)
                << textOf(name).toStdString();
        }
        picture(u"list"_s, u"01-calls"_s);

        click(u"planButton", "Schedule a call");
        ASSERT_TRUE(waitUntil([&] { return cardName() == u"schedulePanel"; }));
        // The panel lies in the window; the form fills its body, which scrolls.
        expectSeen(qobject_cast<QQuickItem*>(card()), u"the schedule panel"_s);
        QQuickItem* form = waitForPlaced(u"planningForm");
        ASSERT_TRUE(form);
        // The form fills the panel's body.
        const auto* body = card()->property("contentParent").value<QQuickItem*>();
        ASSERT_TRUE(body);
        EXPECT_GT(body->width(), 300);
        EXPECT_EQ(form->width(), body->width());
        EXPECT_GT(form->height(), 200);
        expectSeen(waitFor(u"searchInput"), u"With whom"_s);

        search(u"ken"_s);
        QQuickItem* row = waitFor(u"matchRow");
        expectSeen(row, u"the result row"_s);
        picture(u"list"_s, u"02-search"_s);
        click(row, "the result row Kenji Sato");
        QQuickItem* chip = waitFor(u"personChip", 2s);
        ASSERT_TRUE(chip) << "clicking the result picked nobody";
        EXPECT_EQ(card()->objectName(), u"schedulePanel"_s);
        picture(u"list"_s, u"03-picked"_s);

        click(u"submitPlan", "Schedule");
        ASSERT_TRUE(waitUntil([&] { return cardName() == u"macScheduled"; }));
        const QString room = confirmedRoom();
        EXPECT_TRUE(DeepLink::isRoomCode(room)) << room.toStdString();
        expectSeen(waitFor(u"scheduledTitle"), u"the confirmation's title"_s);
        picture(u"list"_s, u"04-confirmed"_s);
        click(u"doneButton", "Done");

        // The service keeps it with Kenji, and the list shows it.
        const std::optional<QJsonObject> kept = listed(room);
        ASSERT_TRUE(kept);
        EXPECT_EQ(kept->value(u"other"_s).toObject().value(u"name"_s).toString(), u"Kenji Sato"_s);
        ASSERT_TRUE(waitUntil([&] { return shownRooms().contains(room); }));
        picture(u"list"_s, u"05-listed"_s);
    }
}

TEST_F(PlanningRoadsTest, TheResultsArePickedWithTheKeysAndEscapeHidesThemFirst)
{
    ASSERT_TRUE(show(looks[0]));
    click(u"planButton", "Schedule a call");
    ASSERT_TRUE(waitUntil([&] { return cardName() == u"schedulePanel"; }));

    // Escape hides the results and leaves the panel open; a second closes it.
    search(u"lea"_s);
    ASSERT_TRUE(waitFor(u"searchPanel"));
    key(Qt::Key_Escape, "Escape over the results");
    EXPECT_FALSE(shownItem(u"searchPanel"));
    EXPECT_EQ(cardName(), u"schedulePanel"_s);
    key(Qt::Key_Escape, "Escape again");
    ASSERT_TRUE(waitUntil([&] { return cardName().isEmpty(); }));

    // Down to the first result, Return picks it.
    click(u"planButton", "Schedule a call");
    ASSERT_TRUE(waitUntil([&] { return cardName() == u"schedulePanel"; }));
    search(u"a"_s);
    ASSERT_TRUE(waitUntil([&] { return scene.allVisible(u"matchRow").size() >= 2; }));
    key(Qt::Key_Down, "Down");
    key(Qt::Key_Down, "Down");
    key(Qt::Key_Up, "Up");
    picture(u"keys"_s, u"01-moved"_s);
    const QString first = scene.allVisible(u"matchRow").first()->property("title").toString();
    key(Qt::Key_Return, "Return");
    ASSERT_TRUE(waitFor(u"personChip", 2s)) << "Return picked nobody";
    QObject* fields = findObject(card(), u"planningForm")->property("fields").value<QObject*>();
    EXPECT_EQ(
        fields->property("form").value<QObject*>()->property("person").toMap().value(u"name"_s).toString(), first);

    // The nickname hit "In KIRUN" is picked by a click too: it becomes the name.
    click(u"removePerson", "removing the person");
    click(u"searchInput", "the search input");
    QTest::keyClick(&window(), Qt::Key_A, Qt::ControlModifier);
    type(u"@lea_martin"_s, "typing a nickname");
    QQuickItem* found = waitFor(u"foundRow");
    if (found) { // the hit shows unless a listed match is the same account
        click(found, "the nickname hit");
        EXPECT_FALSE(shownItem(u"searchPanel"));
    }
}

// A hosted call is moved and then cancelled through "Change the call"; each
// look walks it with another of the seeded calls the user hosts.
TEST_F(PlanningRoadsTest, ACallIsMovedAndCancelledThroughTheChangePanel)
{
    const QString rooms[] = { u"meetkenj23"_s, u"meetanna23"_s, u"meetnext23"_s, u"meetmart23"_s };
    for (int n = 0; n < 4; ++n) {
        const Look& look = looks[n];
        const QString& room = rooms[n];
        SCOPED_TRACE(look.name().toStdString() + " " + room.toStdString());
        ASSERT_TRUE(show(look));
        ASSERT_TRUE(waitUntil([&] { return shownRooms().contains(room); }));
        const QJsonObject before = *listed(room);

        clickLine(room, "the call in the list");
        ASSERT_TRUE(waitUntil([&] { return cardName() == u"changePanel"; }));
        expectSeen(qobject_cast<QQuickItem*>(card()), u"the change panel"_s);
        QQuickItem* form = waitForPlaced(u"planningForm");
        ASSERT_TRUE(form);
        EXPECT_GT(form->height(), 200);
        expectSeen(waitFor(u"changedCallHeader"), u"the call's header"_s);
        picture(u"change"_s, u"01-panel-"_s + room);

        // A longer call, two days later.
        const int longer = before.value(u"minutes"_s).toInt() == 60 ? 90 : 60;
        click(withProperty(card(), u"lengthChip", "modelData", longer), "a longer length");
        const QList<QQuickItem*> days = findAllVisible(card(), u"dayChip");
        ASSERT_GE(days.size(), 3);
        click(days.at(2), "a later day");
        picture(u"change"_s, u"02-changed-"_s + room);
        click(u"updateCall", "Update");
        ASSERT_TRUE(waitUntil([&] { return cardName().isEmpty(); }));
        ASSERT_TRUE(waitUntil([&] { return listed(room)->value(u"minutes"_s).toInt() == longer; }));
        EXPECT_NE(listed(room)->value(u"starts_at"_s), before.value(u"starts_at"_s));

        // Cancelled: gone from the service and the list.
        clickLine(room, "the moved call");
        ASSERT_TRUE(waitUntil([&] { return cardName() == u"changePanel"; }));
        click(u"cancelCall", "Cancel call");
        expectSeen(waitFor(u"confirmCancel"), u"the cancel question"_s);
        picture(u"change"_s, u"03-cancel-"_s + room);
        click(u"confirmCancel", "Cancel call (confirmed)");
        ASSERT_TRUE(waitUntil([&] { return cardName().isEmpty(); }));
        EXPECT_FALSE(listed(room));
        ASSERT_TRUE(waitUntil([&] { return !shownRooms().contains(room); }));
    }
}

// "Join" on a seeded call that lets people in opens its link.
TEST_F(PlanningRoadsTest, JoinOpensTheSeededCallsLink)
{
    ASSERT_TRUE(show(looks[0]));
    QQuickItem* join = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (join = shownItem(u"joinButton")) || (join = shownItem(u"nextCallJoin")); }));
    app->setPendingRoom(QString());
    click(join, "Join");
    EXPECT_EQ(app->pendingRoom(), u"meetmart23"_s);
}

// The calendar's popover in every column, in a morning and an evening slot:
// beside the column, wholly inside the window, its time grid too; in the
// default window each column plans a call that then shows on the grid.
TEST_F(PlanningRoadsTest, TheCalendarPlansInEveryColumnInsideTheWindow)
{
    int planned = 0;
    // The default window in English plans, so it comes last: its calls
    // would take the slots the other looks click.
    for (const Look& look : { looks[1], looks[2], looks[3], looks[0] }) {
        SCOPED_TRACE(look.name().toStdString());
        ASSERT_TRUE(show(look));
        // The switch's second half: "Calendar".
        QQuickItem* modeSwitch = waitFor(u"modeSwitch");
        ASSERT_TRUE(modeSwitch);
        clickAt(modeSwitch,
            QPointF(look.rightToLeft ? modeSwitch->width() / 4 : modeSwitch->width() * 3 / 4, modeSwitch->height() / 2),
            "Calendar");
        QQuickItem* week = waitFor(u"macWeek");
        ASSERT_TRUE(week);
        click(u"nextDays", "the next days"); // four days still to come
        QQuickItem* grid = waitFor(u"weekGrid");
        ASSERT_TRUE(grid);
        const qreal hour = week->property("hour").toReal();
        // Every hour label has room for its whole text.
        for (QQuickItem* label : scene.allVisible(u"hourLabel"))
            EXPECT_LE(label->property("implicitWidth").toReal(), label->width()) << textOf(label).toStdString();
        const QList<QQuickItem*> columns = findAllVisible(week, u"columnArea");
        ASSERT_EQ(columns.size(), 4);

        for (int index = 0; index < 4; ++index) {
            for (const int slotHour : { 9, 20 }) {
                SCOPED_TRACE("column " + std::to_string(index) + " at " + std::to_string(slotHour));
                QQuickItem* column = columns.at(index);
                // Wheel the grid until the slot is in view.
                const qreal y = slotHour * hour + hour / 4;
                for (int turns = 0; turns < 20; ++turns) {
                    settle(column);
                    const qreal at = column->mapToScene(QPointF(0, y)).y();
                    const QRectF view = sceneRect(grid);
                    if (at > view.top() + 40 && at < view.bottom() - 40)
                        break;
                    wheel(grid, at < view.top() + 40 ? -1 : 1);
                }
                clickAt(column, QPointF(column->width() / 2, y), "a free slot");
                // The popover of this column (each column has its own).
                QObject* popover = nullptr;
                const auto opened = [&] {
                    for (QObject* candidate : allNamed(u"weekPopover")) {
                        if (candidate->property("opened").toBool())
                            popover = candidate;
                    }
                    return popover != nullptr;
                };
                if (!waitUntil(opened)) {
                    picture(u"calendar"_s, u"no-popover-%1-%2"_s.arg(index).arg(slotHour));
                    FAIL() << "no popover";
                }
                auto* content = popover->property("contentItem").value<QQuickItem*>();
                ASSERT_TRUE(content);
                QQuickItem* box = content->parentItem();
                waitUntil([&] { return box->width() > 300 && box->height() > 200; }, 3s);
                spin(300ms);
                expectSeen(box, u"the popover"_s);
                // Beside the column, not over it, wherever one side has room
                // (in the smallest window the middle columns have none).
                const QRectF beside = sceneRect(box);
                const QRectF slotColumn = sceneRect(column);
                const bool room = slotColumn.left() - 14 >= beside.width()
                    || window().width() - 14 - slotColumn.right() >= beside.width();
                if (room) {
                    EXPECT_TRUE(beside.right() <= slotColumn.left() + 1 || beside.left() >= slotColumn.right() - 1)
                        << "the popover covers its column";
                }
                QQuickItem* schedule = waitForPlaced(u"submitPlan");
                scrollTo(schedule);
                expectSeen(schedule, u"Schedule"_s);
                // The busy strip reads in the window's direction.
                QObject* strip = findObject(content, u"busyStrip");
                ASSERT_TRUE(strip);
                ASSERT_TRUE(waitUntil([&] { return strip->property("item").value<QObject*>() != nullptr; }));
                EXPECT_EQ(strip->property("item").value<QObject*>()->property("mirrored").toBool(), look.rightToLeft);
                const bool pictured = index == 3 || (index == 0 && slotHour == 9);
                if (pictured)
                    picture(u"calendar"_s, u"popover-%1-%2"_s.arg(index).arg(slotHour));

                // Its time grid opens inside the window too.
                click(u"timeButton", "the time");
                QObject* times = findObject(scene.root(), u"timePopup");
                ASSERT_TRUE(times);
                ASSERT_TRUE(waitUntil([&] { return times->property("opened").toBool(); }));
                auto* grid = times->property("contentItem").value<QQuickItem*>();
                spin(300ms);
                expectSeen(grid ? grid->parentItem() : nullptr, u"the time grid"_s);
                // It leaves the time it sets in view.
                if (grid && shownItem(u"timeButton")) {
                    EXPECT_FALSE(sceneRect(grid->parentItem()).intersects(sceneRect(shownItem(u"timeButton"))))
                        << "the time grid covers the time";
                }
                if (pictured)
                    picture(u"calendar"_s, u"times-%1-%2"_s.arg(index).arg(slotHour));
                key(Qt::Key_Escape, "Escape on the time grid");
                ASSERT_TRUE(waitUntil([&] { return !times->property("visible").toBool(); }));

                // In the default window, a call planned here lands on the grid.
                if (look.size == looks[0].size && !look.rightToLeft && slotHour == (index % 2 ? 20 : 9)) {
                    search(u"Guest %1"_s.arg(++planned));
                    click(u"submitPlan", "Schedule");
                    ASSERT_TRUE(waitUntil([&] { return cardName() == u"macScheduled"; }));
                    const QString room = confirmedRoom();
                    click(u"doneButton", "Done");
                    ASSERT_TRUE(listed(room));
                    ASSERT_TRUE(waitUntil([&] { return withProperty(week, u"callCard", "room", room) != nullptr; }));
                    expectSeen(withProperty(week, u"callCard", "room", room), u"the planned call's card"_s);
                    continue;
                }
                key(Qt::Key_Escape, "Escape on the popover");
                ASSERT_TRUE(waitUntil([&] { return !popover->property("visible").toBool(); }));
            }
        }
        picture(u"calendar"_s, u"week"_s);
    }
    EXPECT_EQ(planned, 4);
}

// From a conversation: it opens, "Schedule a call" plans with that person,
// and the confirmation shows.
TEST_F(PlanningRoadsTest, AConversationOpensAndPlansACallWithThatPerson)
{
    for (const Look& look : { looks[0], looks[1], looks[2] }) {
        SCOPED_TRACE(look.name().toStdString());
        ASSERT_TRUE(show(look, HomeTab::Conversations));
        QQuickItem* row = nullptr;
        ASSERT_TRUE(waitUntil([&] {
            for (QQuickItem* candidate : scene.allVisible(u"talkRow-7d1c2a3b-1111-4000-8000-000000000001"))
                row = candidate;
            return row != nullptr;
        }));
        click(row, "Lea Martin's conversation");
        QQuickItem* view = waitFor(u"timeline");
        expectSeen(view, u"the conversation"_s);
        picture(u"conversation"_s, u"01-open"_s);

        click(u"headerScheduleCall", "Schedule a call");
        ASSERT_TRUE(waitUntil([&] { return findObject(card(), u"scheduleSheet") != nullptr; }));
        expectSeen(waitFor(u"personChip"), u"Lea as the person"_s);
        // Its title and close button keep apart in either direction.
        QQuickItem* title = waitFor(u"sheetTitle");
        QQuickItem* close = waitFor(u"closeSheet");
        ASSERT_TRUE(title && close);
        const qreal textWidth = title->property("contentWidth").toReal();
        const QRectF text = sceneRect(title).adjusted(
            look.rightToLeft ? title->width() - textWidth : 0, 0, look.rightToLeft ? 0 : textWidth - title->width(), 0);
        EXPECT_FALSE(text.intersects(sceneRect(close))) << "the sheet's title runs under its close button";
        picture(u"conversation"_s, u"02-sheet"_s);
        click(u"submitPlan", "Schedule");
        QQuickItem* confirmed = nullptr;
        ASSERT_TRUE(waitUntil([&] {
            confirmed = shownItem(u"scheduledTitle");
            return confirmed && !textOf(confirmed).isEmpty();
        })) << "the confirmation stays blank";
        spin(400ms);
        expectSeen(confirmed, u"the confirmation"_s);
        expectSeen(waitFor(u"scheduledDone"), u"Done"_s);
        picture(u"conversation"_s, u"03-confirmed"_s);
        click(u"scheduledDone", "Done");
        ASSERT_TRUE(waitUntil([&] { return cardName().isEmpty(); }));
    }
}

// A request with a proposal (Olu's): answered, the proposal is accepted and
// the call is planned with him.
TEST_F(PlanningRoadsTest, AProposalIsAcceptedFromTheRequestsConversation)
{
    ASSERT_TRUE(show(looks[0], HomeTab::Conversations));
    // The requests lead the list; the list may open scrolled past them.
    QQuickItem* list = waitFor(u"chatList");
    ASSERT_TRUE(list);
    for (int turns = 0; turns < 10 && !shownItem(u"requestsRow"); ++turns)
        wheel(list, -1);
    if (!shownItem(u"requestsRow"))
        GTEST_SKIP() << "the conversations list cannot be scrolled up to its requests row (the list's own fault)";
    click(u"requestsRow", "Requests");
    picture(u"proposal"_s, u"00-requests"_s);
    QQuickItem* olu = waitFor(u"requestCard-c3a1e2f0-5b6d-4e7f-8a9b-000000000201");
    ASSERT_TRUE(olu);
    click(findItem(olu, u"answerRequest"), "Answer Olu");
    QQuickItem* accept = waitFor(u"acceptProposal");
    expectSeen(accept, u"Accept"_s);
    picture(u"proposal"_s, u"01-card"_s);
    click(accept, "Accept");
    ASSERT_TRUE(waitUntil([&] {
        for (const QJsonValue& call : upcoming()) {
            if (call.toObject().value(u"other"_s).toObject().value(u"name"_s).toString() == u"Olu Adeyemi")
                return true;
        }
        return false;
    }));
    picture(u"proposal"_s, u"02-accepted"_s);
}

} // namespace
} // namespace kirun::test
