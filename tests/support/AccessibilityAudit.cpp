#include "AccessibilityAudit.h"

#include <QAccessible>
#include <QCursor>
#include <QGuiApplication>
#include <QMetaEnum>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>

#include <dlfcn.h>

namespace kirun::test {

namespace {

// The roles a person acts on; a list row counts when it can be pressed.
bool interactive(QAccessibleInterface* control)
{
    switch (control->role()) {
    case QAccessible::PushButton:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::ComboBox:
    case QAccessible::EditableText:
    case QAccessible::PageTab:
    case QAccessible::Slider:
    case QAccessible::SpinBox:
    case QAccessible::MenuItem:
    case QAccessible::Link:
    case QAccessible::ButtonMenu:
    case QAccessible::ButtonDropDown:
        return true;
    case QAccessible::ListItem:
    case QAccessible::Cell:
        return control->actionInterface()
            && control->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction());
    default:
        return false;
    }
}

// The roles whose whole use is to be pressed (a field, a list or a slider is
// used otherwise).
bool pressable(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::PushButton:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::PageTab:
    case QAccessible::MenuItem:
    case QAccessible::Link:
    case QAccessible::ButtonMenu:
    case QAccessible::ButtonDropDown:
    case QAccessible::ListItem:
    case QAccessible::Cell:
        return true;
    default:
        return false;
    }
}

QString roleName(QAccessible::Role role)
{
    const QMetaEnum roles = QMetaEnum::fromType<QAccessible::Role>();
    const char* key = roles.valueToKey(role);
    return key ? QString::fromLatin1(key) : QString::number(role);
}

// The text a sighted person reads on the item: its own, else the first
// shown text inside it.
QString visibleText(QObject* object)
{
    const QString own = object->property("text").toString();
    if (!own.isEmpty())
        return own;
    auto* item = qobject_cast<QQuickItem*>(object);
    if (!item)
        return {};
    const QList<QQuickItem*> children = item->childItems();
    for (QQuickItem* child : children) {
        if (!child->isVisible())
            continue;
        if (const QString text = visibleText(child); !text.isEmpty())
            return text;
    }
    return {};
}

// The nearest objectName at or above the item, to find it by.
QString placeOf(QObject* object)
{
    for (auto* item = qobject_cast<QQuickItem*>(object); item; item = item->parentItem()) {
        if (!item->objectName().isEmpty())
            return item == object ? item->objectName() : QStringLiteral("in ") + item->objectName();
    }
    return object ? QString::fromLatin1(object->metaObject()->className()) : QString();
}

void walk(QAccessibleInterface* node, AccessibilityFindings& findings, int depth)
{
    // A cycle in a broken tree must not hang the test.
    if (!node || !node->isValid() || depth > 200)
        return;
    // A hidden item hides all it holds; an empty or zero-sized one (a
    // layout's holder) may still hold what shows.
    if (const auto* item = qobject_cast<const QQuickItem*>(node->object());
        item && (!item->isVisible() || qFuzzyIsNull(item->opacity())))
        return;
    const QAccessible::State state = node->state();
    const bool seen = !state.invisible && !state.offscreen;
    if (QObject* object = node->object(); seen && object && !object->objectName().isEmpty())
        findings.names.append(object->objectName());
    // A heading or a text read out as nothing is a gap in what is read.
    if (seen && (node->role() == QAccessible::Heading || node->role() == QAccessible::StaticText)
        && node->text(QAccessible::Name).trimmed().isEmpty()) {
        QObject* object = node->object();
        findings.unnamed.append(
            { placeOf(object), roleName(node->role()), {}, object ? visibleText(object).left(40) : QString() });
    }
    if (seen && interactive(node)) {
        ++findings.interactive;
        QObject* object = node->object();
        const AccessibleControl control { placeOf(object), roleName(node->role()), node->text(QAccessible::Name),
            object ? visibleText(object).left(40) : QString() };
        // Qt withholds a password field's name whatever it is given; its
        // prompt, the description, is what a screen reader says of it.
        const bool describedSecret = state.passwordEdit && !node->text(QAccessible::Description).trimmed().isEmpty();
        if (control.name.trimmed().isEmpty() && !describedSecret)
            findings.unnamed.append(control);
        static const QRegularExpression tag(QStringLiteral("<[a-zA-Z/][^>]*>"));
        if (control.name.contains(tag))
            findings.marked.append(control);
        if (pressable(node->role()) && !pressReachesHandler(node))
            findings.pressless.append(control);
    }
    // A combo box is the control: its text and list are parts of it.
    if (node->role() == QAccessible::ComboBox)
        return;
    for (int i = 0; i < node->childCount(); ++i)
        walk(node->child(i), findings, depth + 1);
}

// Whether the item or one around it is a control of the tree.
bool inTreeAsControl(QQuickItem* item, QQuickItem* top)
{
    for (; item && item != top; item = item->parentItem()) {
        QAccessibleInterface* node = QAccessible::queryAccessibleInterface(item);
        if (node && node->role() != QAccessible::Client && node->role() != QAccessible::NoRole && interactive(node))
            return true;
    }
    return false;
}

void findMissing(QQuickItem* item, QQuickItem* top, AccessibilityFindings& findings)
{
    if (!item->isVisible() || qFuzzyIsNull(item->opacity()))
        return;
    if (item->isEnabled() && item->cursor().shape() == Qt::PointingHandCursor && item->width() > 0 && item->height() > 0
        && !inTreeAsControl(item, top)) {
        findings.missing.append({ placeOf(item), QString::fromLatin1(item->metaObject()->className()), {},
            visibleText(item->parentItem() ? item->parentItem() : item).left(40) });
    }
    const QList<QQuickItem*> children = item->childItems();
    for (QQuickItem* child : children)
        findMissing(child, top, findings);
}

void dump(QAccessibleInterface* node, int depth, QString& out)
{
    if (!node || !node->isValid() || depth > 200)
        return;
    const QAccessible::State state = node->state();
    QObject* object = node->object();
    out += QString(static_cast<qsizetype>(depth) * 2, u' ') + roleName(node->role()) + u' ' + placeOf(object)
        + QStringLiteral(" \"") + node->text(QAccessible::Name) + u'"'
        + (state.invisible ? QStringLiteral(" invisible") : QString())
        + (state.offscreen ? QStringLiteral(" offscreen") : QString()) + u'\n';
    for (int i = 0; i < node->childCount(); ++i)
        dump(node->child(i), depth + 1, out);
}

} // namespace

QString accessibilityTree(QQuickWindow& window)
{
    QString out;
    dump(QAccessible::queryAccessibleInterface(&window), 0, out);
    return out;
}

void activateAccessibility()
{
    // Controls name themselves and join the tree only while
    // QAccessible::isActive(), which asks the platform's accessibility; the
    // offscreen platform keeps the generic one, switched on only by a
    // bridge an assistive technology wakes. Its two calls are exported
    // (Qt's platform headers are not installed), and the generic getter
    // reads no state of the integration it is called on.
    using Getter = void* (*)(const void*);
    using Switch = void (*)(void*, bool);
    const auto getter = reinterpret_cast<Getter>(dlsym(RTLD_DEFAULT, "_ZNK20QPlatformIntegration13accessibilityEv"));
    const auto setActive = reinterpret_cast<Switch>(dlsym(RTLD_DEFAULT, "_ZN22QPlatformAccessibility9setActiveEb"));
    if (getter && setActive && QGuiApplication::platformName() == u"offscreen") {
        if (void* platform = getter(nullptr))
            setActive(platform, true);
    }
    if (!QAccessible::isActive())
        QAccessible::setActive(true);
}

bool accessibilityActive()
{
    return QAccessible::isActive();
}

QString AccessibleControl::describe() const
{
    QString said = role + QStringLiteral(" ") + (objectName.isEmpty() ? QStringLiteral("(no objectName)") : objectName);
    if (!name.isEmpty())
        said += QStringLiteral(" named \"") + name + u'"';
    if (!text.isEmpty())
        said += QStringLiteral(" showing \"") + text + u'"';
    return said;
}

AccessibilityFindings auditAccessibility(QQuickWindow& window)
{
    AccessibilityFindings findings;
    walk(QAccessible::queryAccessibleInterface(&window), findings, 0);
    findMissing(window.contentItem(), window.contentItem(), findings);
    return findings;
}

bool pressReachesHandler(QAccessibleInterface* control)
{
    QObject* object = control->object();
    if (!object)
        return false;
    if (object->metaObject()->indexOfMethod("accessiblePressAction()") != -1)
        return true;
    QAccessibleActionInterface* actions = control->actionInterface();
    if (!actions)
        return false;
    // Qt lists Press once for these roles whether or not anything answers
    // it, and once more for a wired Accessible.onPressAction: only the
    // second says a handler is there.
    const QAccessible::Role role = control->role();
    const bool listedByRole = role == QAccessible::PushButton || role == QAccessible::Link
        || role == QAccessible::CheckBox || role == QAccessible::RadioButton;
    return actions->actionNames().count(QAccessibleActionInterface::pressAction()) > (listedByRole ? 1 : 0);
}

QAccessibleInterface* accessibleOf(QObject* item)
{
    return item ? QAccessible::queryAccessibleInterface(item) : nullptr;
}

} // namespace kirun::test
