#pragma once

// The person at the window: finds what they look for by name, checks that it
// can really be seen (shown, sized, inside the window, not under something
// else), and clicks, presses and types through the window's own input, never
// by calling a model or a signal.
#include <QPointF>
#include <QQuickItem>
#include <QQuickWindow>
#include <QString>
#include <QStringList>

#include <chrono>
#include <functional>
#include <optional>
#include <stdexcept>

namespace kirun::tour {

using namespace std::chrono_literals;

// What the person looks for: an item's objectName (a name ending in "*"
// stands for every name that starts so), optionally the one whose text (its
// own or a text item's inside it) contains `text`. The name "*" with a text
// is whatever shows exactly that text (a menu's row, say).
struct Look
{
    QString name;
    QString text = {};
    // The nth of every such item in the scene's order (a cell of a grid),
    // seen or not yet; -1: whichever one shows.
    int nth = -1;
};

// What the person could not see or do: the road cannot go on. The failure
// is already reported; the road's test ends.
class RoadBlocked : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

class Person
{
public:
    explicit Person(QQuickWindow& window);

    QQuickWindow& window() const { return m_window; }

    // The road and step the person is on: named in failures and pictures.
    void onRoad(const QString& road);
    void step(const QString& step);
    QString where() const;

    // Waits for the item to be there and visible to a person (scrolling its
    // view to it when it lies beyond what shows); fails the test
    // (naming why: missing, hidden, empty, outside the window, covered) and
    // blocks the road when it does not come in time.
    QQuickItem* see(const Look& look, std::chrono::milliseconds timeout = 10s);
    // The same without failing: whether it came.
    bool sees(const Look& look, std::chrono::milliseconds timeout = 0ms);
    // How many such items are shown now.
    int count(const Look& look) const;
    // Waits until no item of that kind is visible; blocks the road otherwise.
    void seeGone(const Look& look, std::chrono::milliseconds timeout = 10s);
    // Sees both and checks that `inner` lies wholly inside `outer` (a card's
    // frame around its content, say); blocks the road otherwise.
    void seeInside(const Look& inner, const Look& outer);
    // Sees both and checks that they do not overlap (a box beside its label).
    void seeApart(const Look& one, const Look& other);
    // The item's text as shown (its "text" property).
    QString read(const Look& look);

    // Sees the item, then presses and releases the left button at its middle
    // (or at `at`, in its own coordinates).
    void click(const Look& look, std::optional<QPointF> at = std::nullopt);
    void click(QQuickItem* item, std::optional<QPointF> at = std::nullopt, Qt::MouseButton button = Qt::LeftButton);
    // The same with the right button (a context menu).
    void rightClick(const Look& look);
    // Scrolls the wheel over the item until `look` can be seen (a list or a
    // long page); fails the test when it never comes.
    void scrollTo(const Look& within, const Look& look, int maxTurns = 40);
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // The keyboard alone: Tab, Shift+Tab, and the item that has the keyboard
    // focus now, checked to show its focus ring (a field shows its cursor
    // instead); blocks the road when nothing has it or no ring shows.
    void tab();
    void shiftTab();
    QQuickItem* focused();
    // Presses `key` (Tab, Shift+Tab as Qt::Key_Backtab, an arrow) until the
    // focus is on `look`, at most `most` times; returns the focused item.
    QQuickItem* keyTo(Qt::Key key, const Look& look, int most = 60);
    void type(const QString& text);
    // Clicks into a field and replaces what it holds with `text`.
    void fill(const Look& field, const QString& text);

    // Lets the event loop run (animations, network) for a while.
    void wait(std::chrono::milliseconds duration);
    // Runs the event loop until `condition` holds; blocks the road, naming
    // `what`, when it does not in time.
    void waitFor(const std::function<bool()>& condition, const QString& what, std::chrono::milliseconds timeout = 10s);

    // Writes the window as <screens>/tour/NN-road-step-lang.png.
    void picture(const QString& language);

    // Why the item cannot be seen, or nothing when a person sees it whole.
    static std::optional<QString> hiddenBecause(QQuickItem* item);

private:
    QQuickItem* find(const Look& look) const;
    // Wheels the scrolling view around the item until it shows whole (or,
    // given, the point of it to click).
    bool scrollIntoView(QQuickItem* item, std::optional<QPointF> at = std::nullopt);
    [[noreturn]] void blocked(const std::string& why) const;

    QQuickWindow& m_window;
    QString m_road;
    QString m_step;
    int m_pictures = 0;
};

} // namespace kirun::tour
