#pragma once

// What a screen reader finds in a window: the accessibility tree Qt builds
// for its items, walked in this process through QAccessible, and the
// controls in it a person could not use without seeing them — one that
// shows with no name, or a button whose Press action does nothing.
#include <QList>
#include <QString>

class QAccessibleInterface;
class QObject;
class QQuickWindow;

namespace kirun::test {

// Turns Qt's accessibility on in this process, as an assistive technology
// listening does: controls made from now on (and those already made) put
// themselves in the tree. Call it before the window is made.
void activateAccessibility();
// Whether controls now put themselves in the tree.
bool accessibilityActive();

struct AccessibleControl
{
    QString objectName;
    QString role;
    QString name;
    // The visible text of the item or inside it, to tell it apart.
    QString text;

    QString describe() const;
};

struct AccessibilityFindings
{
    // Visible interactive controls in the tree.
    int interactive = 0;
    // Those with no name, and headings and texts that read as nothing.
    QList<AccessibleControl> unnamed;
    // Button-like controls whose Press reaches nothing.
    QList<AccessibleControl> pressless;
    // Controls named with markup a screen reader would spell out.
    QList<AccessibleControl> marked;
    // What shows a pointing hand (a sighted person's sign of a control) with
    // no control of the tree on it or around it: a screen reader never
    // finds it.
    QList<AccessibleControl> missing;
    // objectNames of every visible item in the tree, in tree order.
    QStringList names;

    bool clean() const { return unnamed.isEmpty() && pressless.isEmpty() && marked.isEmpty() && missing.isEmpty(); }
    bool has(const QString& objectName) const { return names.contains(objectName); }
};

// The window's accessibility tree as text, one node a line, to read.
QString accessibilityTree(QQuickWindow& window);

// Walks the window's accessibility tree.
AccessibilityFindings auditAccessibility(QQuickWindow& window);

// Whether pressing through the accessible Press action reaches the item's
// own handler (a wired Accessible.onPressAction or the item's own
// accessiblePressAction()).
bool pressReachesHandler(QAccessibleInterface* control);

// The accessible interface of the item, or null.
QAccessibleInterface* accessibleOf(QObject* item);

} // namespace kirun::test
