#include "Person.h"

#include "Screens.h"
#include "Wait.h"

#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQuickItem>
#include <QRegularExpression>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <algorithm>

namespace kirun::tour {

namespace {

// Half a pixel of rounding either way is not "outside".
constexpr qreal tolerance = 1.0;

QRectF sceneRect(const QQuickItem* item)
{
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

bool within(const QRectF& inner, const QRectF& outer)
{
    return inner.left() >= outer.left() - tolerance && inner.top() >= outer.top() - tolerance
        && inner.right() <= outer.right() + tolerance && inner.bottom() <= outer.bottom() + tolerance;
}

// The item's name; a popup's item goes by its popup's name.
QString nameOf(const QQuickItem* item)
{
    if (item->objectName().isEmpty() && item->parent() && item->parent()->inherits("QQuickPopup"))
        return item->parent()->objectName();
    return item->objectName();
}

QString describe(const QQuickItem* item)
{
    QString text = QString::fromLatin1(item->metaObject()->className());
    if (const QString name = nameOf(item); !name.isEmpty())
        text += u" \"" + name + u'"';
    const QString shown = item->property("text").toString();
    if (!shown.isEmpty())
        text += u" (" + shown.left(40) + u')';
    return text;
}

// A rectangle with no fill draws only its border: what lies inside shows.
bool seeThroughAt(const QQuickItem* item, QPointF local)
{
    if (qstrcmp(item->metaObject()->className(), "QQuickRectangle") != 0)
        return false;
    if (item->property("color").value<QColor>().alpha() != 0)
        return false;
    const QObject* border = item->property("border").value<QObject*>();
    const qreal width
        = border && border->property("color").value<QColor>().alpha() != 0 ? border->property("width").toReal() : 0;
    return QRectF(0, 0, item->width(), item->height()).adjusted(width, width, -width, -width).contains(local);
}

// Whether the item, at that point, stops a click or hides what is under it:
// it takes the mouse (seen or not: opacity does not stop input), or it draws
// something there that can be seen.
bool solidAt(const QQuickItem* item, QPointF local, qreal opacity)
{
    if (item->isEnabled() && item->acceptedMouseButtons() != Qt::NoButton)
        return true;
    return opacity > 0.01 && item->flags().testFlag(QQuickItem::ItemHasContents) && !seeThroughAt(item, local);
}

QList<QQuickItem*> paintOrder(const QQuickItem* item)
{
    QList<QQuickItem*> children = item->childItems();
    std::ranges::stable_sort(children, {}, &QQuickItem::z);
    return children;
}

// The item drawn on top at the scene point, as the scene graph stacks them:
// children above their parent, negative z below it, later siblings above
// earlier ones.
QQuickItem* topmostAt(QQuickItem* item, QPointF scenePoint, qreal opacity = 1)
{
    if (!item->isVisible())
        return nullptr;
    opacity *= item->opacity();
    const QPointF local = item->mapFromScene(scenePoint);
    if (item->clip() && !QRectF(0, 0, item->width(), item->height()).contains(local))
        return nullptr;
    const QList<QQuickItem*> children = paintOrder(item);
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if ((*child)->z() < 0)
            continue;
        if (QQuickItem* found = topmostAt(*child, scenePoint, opacity))
            return found;
    }
    if (item->contains(local) && solidAt(item, local, opacity))
        return item;
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if ((*child)->z() >= 0)
            continue;
        if (QQuickItem* found = topmostAt(*child, scenePoint, opacity))
            return found;
    }
    return nullptr;
}

bool related(const QQuickItem* a, const QQuickItem* b)
{
    return a == b || a->isAncestorOf(b) || b->isAncestorOf(a);
}

bool textMatches(const QQuickItem* item, const QString& text)
{
    if (item->property("text").toString().contains(text))
        return true;
    const auto children = item->childItems();
    return std::ranges::any_of(
        children, [&](const QQuickItem* child) { return child->isVisible() && textMatches(child, text); });
}

void collect(QQuickItem* item, const Look& look, QList<QQuickItem*>& found)
{
    if (!item->isVisible())
        return;
    const QString name = nameOf(item);
    const bool named = look.name.endsWith(u'*') ? name.startsWith(look.name.chopped(1)) : name == look.name;
    // Anything by its text: the text itself, not everything around it.
    const bool anything = look.name == u"*";
    const bool worded = look.text.isEmpty()
        || (anything ? item->property("text").toString() == look.text : textMatches(item, look.text));
    if (named && worded)
        found.append(item);
    for (QQuickItem* child : item->childItems())
        collect(child, look, found);
}

QString slug(const QString& text)
{
    static const QRegularExpression notWord(QStringLiteral("[^a-z0-9]+"));
    return text.toLower().replace(notWord, QStringLiteral("-")).remove(QRegularExpression(QStringLiteral("^-|-$")));
}

QString lookText(const Look& look)
{
    if (look.text.isEmpty())
        return u'"' + look.name + u'"';
    return u'"' + look.name + u"\" with \"" + look.text + u'"';
}

// The part of the window that shows the item: the window cut down by every
// clipping ancestor; `cutter` is set to the last ancestor that cut it.
QRectF areaShowing(const QQuickItem* item, const QQuickItem** cutter)
{
    QRectF shown(QPointF(0, 0), item->window()->size());
    for (const QQuickItem* up = item->parentItem(); up; up = up->parentItem()) {
        if (up->clip()) {
            const QRectF clipped = shown.intersected(sceneRect(up));
            if (clipped != shown && cutter)
                *cutter = up;
            shown = clipped;
        }
    }
    return shown;
}

// The time input events are stamped with.
const QElapsedTimer& eventClock()
{
    static QElapsedTimer clock = [] {
        QElapsedTimer started;
        started.start();
        return started;
    }();
    return clock;
}

// The nearest scrolling view around the item, if any.
QQuickItem* flickableAround(const QQuickItem* item)
{
    for (QQuickItem* up = item->parentItem(); up; up = up->parentItem()) {
        if (up->inherits("QQuickFlickable"))
            return up;
    }
    return nullptr;
}

} // namespace

Person::Person(QQuickWindow& window)
    : m_window(window)
{ }

void Person::onRoad(const QString& road)
{
    m_road = road;
    m_step.clear();
}

void Person::step(const QString& step)
{
    m_step = step;
}

QString Person::where() const
{
    return m_step.isEmpty() ? m_road : m_road + u" › " + m_step;
}

std::optional<QString> Person::hiddenBecause(QQuickItem* item)
{
    if (!item)
        return QStringLiteral("is not there");
    if (!item->isVisible())
        return QStringLiteral("is hidden");
    qreal opacity = 1;
    for (const QQuickItem* up = item; up; up = up->parentItem())
        opacity *= up->opacity();
    if (opacity <= 0.01)
        return QStringLiteral("is fully transparent");
    if (item->width() <= 0 || item->height() <= 0)
        return QStringLiteral("has no size (%1×%2)").arg(item->width()).arg(item->height());
    QQuickWindow* window = item->window();
    if (!window)
        return QStringLiteral("is in no window");
    const QRectF rect = sceneRect(item);
    const QRectF windowRect(QPointF(0, 0), window->size());
    const auto show = [](const QRectF& r) {
        return QStringLiteral("(%1,%2 %3×%4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    };
    // What shows it: the window, cut down by every clipping ancestor. An
    // item larger than that (a long page in its scroll view) is seen in
    // part; anything else must show whole.
    const QQuickItem* cutter = nullptr;
    const QRectF shownArea = areaShowing(item, &cutter);
    const bool larger = rect.width() > shownArea.width() + tolerance || rect.height() > shownArea.height() + tolerance;
    if (larger ? !rect.intersects(shownArea) : !within(rect, shownArea)) {
        if (!within(rect, windowRect) && (larger ? !rect.intersects(windowRect) : true))
            return QStringLiteral("lies outside the window %1 in %2").arg(show(rect), show(windowRect));
        return QStringLiteral("is cut off by %1 %2 at %3")
            .arg(cutter ? describe(cutter) : QStringLiteral("the window"), show(shownArea), show(rect));
    }
    // A large item (a calendar's column) is partly under its own cards;
    // where it is clicked is checked at the click.
    if (larger)
        return std::nullopt;
    const QPointF middle = rect.center();
    QQuickItem* top = topmostAt(window->contentItem(), middle);
    if (top && !related(top, item)) {
        QString chain;
        for (const QQuickItem* up = top->parentItem(); up && chain.count(u'<') < 3; up = up->parentItem())
            chain += u" < " + describe(up);
        return QStringLiteral("is covered by %1 %2%3").arg(describe(top), show(sceneRect(top)), chain);
    }
    return std::nullopt;
}

QQuickItem* Person::find(const Look& look) const
{
    QList<QQuickItem*> found;
    collect(m_window.contentItem(), look, found);
    if (look.nth >= 0)
        return found.value(look.nth);
    // The one a person sees, else the one nearest to being seen (shown and
    // not see-through), whose reason then explains the failure.
    QQuickItem* nearest = nullptr;
    bool nearestFaded = true;
    for (QQuickItem* item : std::as_const(found)) {
        const std::optional<QString> why = hiddenBecause(item);
        if (!why)
            return item;
        const bool faded = why->startsWith(u"is hidden") || why->startsWith(u"is fully transparent");
        if (!nearest || (nearestFaded && !faded)) {
            nearest = item;
            nearestFaded = faded;
        }
    }
    return nearest;
}

int Person::count(const Look& look) const
{
    QList<QQuickItem*> found;
    collect(m_window.contentItem(), look, found);
    return int(std::ranges::count_if(found, [](QQuickItem* item) { return !hiddenBecause(item); }));
}

bool Person::sees(const Look& look, std::chrono::milliseconds timeout)
{
    const auto seen = [&] {
        QQuickItem* item = find(look);
        return item && !hiddenBecause(item);
    };
    return seen() || (timeout.count() > 0 && test::waitUntil(seen, timeout));
}

bool Person::scrollIntoView(QQuickItem* item, std::optional<QPointF> at)
{
    QQuickItem* view = item ? flickableAround(item) : nullptr;
    if (!view)
        return false;
    // The part that must show: the whole item, or the point to click.
    const auto target
        = [&] { return at ? QRectF(item->mapToScene(*at) - QPointF(2, 2), QSizeF(4, 4)) : sceneRect(item); };
    const auto hidden = [&] { return at ? !within(target(), areaShowing(item, nullptr)) : bool(hiddenBecause(item)); };
    // The wheel leaves the view gliding on: what shows counts once it rests,
    // or a click meant for one line lands on the next.
    const auto resting = [&] { return !view->property("moving").toBool(); };
    for (int turn = 0; turn < 40; ++turn) {
        if (!hidden()) {
            test::waitUntil(resting, 3s);
            if (!hidden())
                return true;
        }
        const QRectF shown = areaShowing(item, nullptr);
        const QRectF rect = target();
        const int direction = rect.top() < shown.top() ? 1 : rect.bottom() > shown.bottom() ? -1 : 0;
        if (direction == 0)
            return false;
        const QRectF area = sceneRect(view).intersected(shown);
        // A turn of the wheel, stamped with the time it happens: Qt Quick
        // works a flick's speed out from the time between turns.
        QWheelEvent wheel(area.center(), m_window.mapToGlobal(area.center()), QPoint(), QPoint(0, 120 * direction),
            Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        wheel.setTimestamp(ulong(eventClock().elapsed()));
        QGuiApplication::sendEvent(&m_window, &wheel);
        wait(150ms);
    }
    return !hidden();
}

QQuickItem* Person::see(const Look& look, std::chrono::milliseconds timeout)
{
    // There but scrolled out of view: the person scrolls to it.
    const auto seen = [&] {
        QQuickItem* item = find(look);
        const std::optional<QString> why = hiddenBecause(item);
        if (why && item && (why->startsWith(u"is cut off") || why->startsWith(u"lies outside")))
            return scrollIntoView(item);
        return item && !why;
    };
    if (seen() || test::waitUntil(seen, timeout))
        return find(look);
    QQuickItem* item = find(look);
    blocked(lookText(look).toStdString() + ' '
        + hiddenBecause(item).value_or(QStringLiteral("is not there")).toStdString());
}

void Person::blocked(const std::string& why) const
{
    const std::string text = where().toStdString() + ": " + why;
    ADD_FAILURE() << text;
    throw RoadBlocked(text);
}

void Person::seeGone(const Look& look, std::chrono::milliseconds timeout)
{
    if (!test::waitUntil([&] { return !sees(look); }, timeout))
        blocked(lookText(look).toStdString() + " is still shown");
}

void Person::seeInside(const Look& inner, const Look& outer)
{
    const QRectF in = sceneRect(see(inner));
    const QRectF out = sceneRect(see(outer));
    if (!within(in, out))
        blocked(lookText(inner).toStdString() + " sticks out of " + lookText(outer).toStdString());
}

void Person::seeApart(const Look& one, const Look& other)
{
    const QRectF a = sceneRect(see(one)).adjusted(tolerance, tolerance, -tolerance, -tolerance);
    const QRectF b = sceneRect(see(other)).adjusted(tolerance, tolerance, -tolerance, -tolerance);
    if (a.intersects(b))
        blocked(lookText(one).toStdString() + " is drawn over " + lookText(other).toStdString());
}

QString Person::read(const Look& look)
{
    return see(look)->property("text").toString();
}

void Person::click(const Look& look, std::optional<QPointF> at)
{
    click(see(look), at);
}

void Person::rightClick(const Look& look)
{
    click(see(look), std::nullopt, Qt::RightButton);
}

void Person::click(QQuickItem* item, std::optional<QPointF> at, Qt::MouseButton button)
{
    // A press on a view still gliding from the wheel only stops it: a person
    // clicks what has come to rest.
    for (const QQuickItem* up = item ? flickableAround(item) : nullptr; up; up = flickableAround(up))
        test::waitUntil([&] { return !up->property("moving").toBool(); }, 3s);
    if (item && at && !within(QRectF(item->mapToScene(*at), QSizeF(1, 1)), areaShowing(item, nullptr))
        && !scrollIntoView(item, at))
        blocked("cannot scroll to the point to click in " + describe(item).toStdString());
    if (const auto why = hiddenBecause(item))
        blocked("cannot click " + (item ? describe(item).toStdString() : std::string()) + ", it " + why->toStdString());
    // A disabled control takes the click and does nothing: a person sees
    // nothing happen.
    if (!item->isEnabled())
        blocked("cannot click " + describe(item).toStdString() + ", it is disabled");
    const QPoint point = item->mapToScene(at.value_or(QPointF(item->width() / 2, item->height() / 2))).toPoint();
    if (at) {
        QQuickItem* top = topmostAt(m_window.contentItem(), point);
        if (top && !related(top, item))
            blocked("cannot click " + describe(item).toStdString() + " there, " + describe(top).toStdString()
                + " lies over it");
    }
    QTest::mouseMove(&m_window, point);
    QTest::mousePress(&m_window, button, {}, point);
    QTest::mouseRelease(&m_window, button, {}, point, 40);
    wait(150ms);
}

void Person::scrollTo(const Look& within, const Look& look, int maxTurns)
{
    QQuickItem* list = see(within);
    for (int turn = 0; turn < maxTurns && !sees(look); ++turn) {
        const QPointF point = sceneRect(list).center();
        QWheelEvent wheel(point, m_window.mapToGlobal(point), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
            Qt::NoScrollPhase, false);
        wheel.setTimestamp(ulong(eventClock().elapsed()));
        QGuiApplication::sendEvent(&m_window, &wheel);
        wait(120ms);
    }
    see(look);
}

void Person::press(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(&m_window, key, modifiers);
    wait(100ms);
}

// What the app's event loop deletes once an event is handled: the tour
// drives the window from outside that loop, where a screen destroyed at a
// click stays (see-through, still holding controls the Tab key would reach).
namespace {

void settle()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

void Person::tab()
{
    settle();
    QTest::keyClick(&m_window, Qt::Key_Tab);
    wait(40ms);
}

void Person::shiftTab()
{
    settle();
    QTest::keyClick(&m_window, Qt::Key_Backtab, Qt::ShiftModifier);
    wait(40ms);
}

QQuickItem* Person::focused()
{
    // Why a person cannot see where the focus is, or nothing.
    const auto unseen = [this]() -> std::optional<std::string> {
        QQuickItem* item = m_window.activeFocusItem();
        if (!item || item == m_window.contentItem())
            return "nothing has the keyboard focus";
        const auto whole = [](const std::optional<QString>& why) {
            return !why || why->startsWith(u"is covered") || why->startsWith(u"is cut off");
        };
        if (const auto why = hiddenBecause(item); !whole(why))
            return "the focus is on " + describe(item).toStdString() + ", which " + why->toStdString();
        // A field shows where the focus is by its cursor.
        if (item->metaObject()->indexOfProperty("cursorVisible") >= 0)
            return std::nullopt;
        QList<QQuickItem*> rings;
        collect(item, { QStringLiteral("focusRing") }, rings);
        // A ring drawn round a control at the window's edge shows most of
        // itself, which is enough to see where the focus is.
        const QRectF window(QPointF(0, 0), m_window.size());
        const auto seenRing = [&](QQuickItem* ring) {
            const std::optional<QString> why = hiddenBecause(ring);
            if (!why || !why->startsWith(u"lies outside the window"))
                return whole(why);
            const QRectF rect = sceneRect(ring);
            const QRectF inside = rect.intersected(window);
            return inside.width() * inside.height() >= 0.75 * rect.width() * rect.height();
        };
        // Or the window's ring for controls that draw none, around it.
        QList<QQuickItem*> followers;
        collect(m_window.contentItem(), { QStringLiteral("focusFollower") }, followers);
        const bool followed = std::ranges::any_of(
            followers, [&](QQuickItem* follower) { return follower->property("target").value<QQuickItem*>() == item; });
        if (!followed && std::ranges::none_of(rings, seenRing))
            return "the focus is on " + describe(item).toStdString() + ", which shows no focus ring";
        return std::nullopt;
    };
    // What fades in is given the time to show.
    if (!test::waitUntil([&] { return !unseen(); }, 3s))
        blocked(unseen().value_or("the focus was lost"));
    return m_window.activeFocusItem();
}

QQuickItem* Person::keyTo(Qt::Key key, const Look& look, int most)
{
    const auto there = [&] {
        QQuickItem* item = m_window.activeFocusItem();
        if (!item)
            return false;
        if (look.nth >= 0)
            return item == find(look);
        QList<QQuickItem*> found;
        collect(item, look, found);
        return found.contains(item);
    };
    for (int presses = 0; presses < most && !there(); ++presses) {
        if (key == Qt::Key_Backtab)
            shiftTab();
        else if (key == Qt::Key_Tab)
            tab();
        else {
            settle();
            press(key);
        }
    }
    if (!there()) {
        QQuickItem* item = m_window.activeFocusItem();
        blocked(lookText(look).toStdString() + " never took the focus; it is on "
            + (item ? describe(item).toStdString() : std::string("nothing")));
    }
    return focused();
}

void Person::type(const QString& text)
{
    for (const QChar character : text) {
        if (character.unicode() >= 0x20 && character.unicode() < 0x7f)
            QTest::keyClick(&m_window, char(character.unicode()));
        else
            QTest::sendKeyEvent(QTest::Click, &m_window, Qt::Key_unknown, QString(character), Qt::NoModifier);
    }
    wait(100ms);
}

void Person::fill(const Look& field, const QString& text)
{
    QQuickItem* item = see(field);
    click(item);
    // A click that met the list still settling from the last scroll stops
    // the list instead of reaching the field: a person sees no caret and
    // clicks again before typing.
    const auto typingGoesThere = [&] {
        QQuickItem* focused = m_window.activeFocusItem();
        return focused && (focused == item || item->isAncestorOf(focused));
    };
    if (!typingGoesThere() && !test::waitUntil(typingGoesThere, 1s)) {
        click(see(field));
        if (!test::waitUntil(typingGoesThere, 1s))
            blocked(lookText(field).toStdString() + " takes no focus when clicked");
    }
    press(Qt::Key_A, Qt::ControlModifier);
    press(Qt::Key_Backspace);
    type(text);
}

void Person::wait(std::chrono::milliseconds duration)
{
    test::spin(duration);
}

void Person::waitFor(const std::function<bool()>& condition, const QString& what, std::chrono::milliseconds timeout)
{
    if (!test::waitUntil(condition, timeout))
        blocked(what.toStdString() + " did not happen");
}

void Person::picture(const QString& language)
{
    const QDir folder(test::screensDir() + QStringLiteral("/tour"));
    QDir().mkpath(folder.path());
    const QString name = QStringLiteral("%1-%2-%3-%4.png")
                             .arg(++m_pictures, 2, 10, QLatin1Char('0'))
                             .arg(slug(m_road), slug(m_step), language);
    const QImage frame = m_window.grabWindow();
    EXPECT_FALSE(frame.isNull()) << where().toStdString() << ": no picture";
    frame.save(folder.filePath(name));
}

} // namespace kirun::tour
