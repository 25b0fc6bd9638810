// The design system's controls as a screen reader finds them: each in the
// accessibility tree with its role and a name, and its Press action doing
// exactly what a click does — so every screen built of them inherits both.
#include "AccessibilityAudit.h"
#include "Scene.h"

#include <QAccessible>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using kirun::test::AccessibilityFindings;
using kirun::test::accessibleOf;
using kirun::test::Scene;

// One of each, every click counted on the root by the control's name.
constexpr char controls[] = R"(
import QtQuick
import QtQuick.Layouts
import Kirun.Design
Rectangle {
    id: root
    property var clicks: ({})
    function count(name) { clicks[name] = (clicks[name] || 0) + 1; clicksChanged() }
    width: 520; height: 760; color: "white"
    ColumnLayout {
        width: 500
        PrimaryButton { objectName: "primary"; text: "Primary"; onClicked: root.count(objectName) }
        OutlineButton { objectName: "outline"; text: "Outline"; onClicked: root.count(objectName) }
        GlassButton { objectName: "glass"; text: "Glass"; onClicked: root.count(objectName) }
        OrangeButton { objectName: "orange"; text: "Orange"; onClicked: root.count(objectName) }
        MacPill { objectName: "pill"; text: "Pill"; onClicked: root.count(objectName) }
        CompactInkButton { objectName: "ink"; text: "Ink"; symbol: "plus"; onClicked: root.count(objectName) }
        MacRoundButton { objectName: "round"; symbol: "xmark"; label: "Close"; onClicked: root.count(objectName) }
        MacGlassSwitch {
            objectName: "segments"
            options: [{ value: 1, title: "Day" }, { value: 2, title: "Week" }]
            selection: 1
            onPicked: value => root.count("segments_" + value)
        }
        LanguageGrid {
            objectName: "languages"
            Layout.fillWidth: true
            onPicked: code => root.count("language_" + code)
        }
        ErrorNote { objectName: "error"; text: "It failed"; Layout.fillWidth: true; onRetry: root.count("error") }
        MacSearch { objectName: "search"; prompt: "Search" }
        PrimaryButton { objectName: "disabled"; text: "Disabled"; enabled: false; onClicked: root.count(objectName) }
    }
})";

class AccessibleControls : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { kirun::test::activateAccessibility(); }

    void SetUp() override
    {
        ASSERT_TRUE(kirun::test::accessibilityActive());
        ASSERT_TRUE(scene.showData(controls, {}, { 520, 760 }, QUrl(u"AccessibleControls.qml"_s)));
    }

    int clicks(const QString& name) const { return scene.root()->property("clicks").toMap().value(name).toInt(); }

    // Presses the named item as a screen reader does.
    void press(QStringView name) const
    {
        QAccessibleInterface* control = accessibleOf(&scene.need(name));
        ASSERT_NE(control, nullptr) << name.toString().toStdString();
        ASSERT_NE(control->actionInterface(), nullptr) << name.toString().toStdString();
        control->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    }

    Scene scene;
};

TEST_F(AccessibleControls, AreNamedAndPressable)
{
    const AccessibilityFindings findings = kirun::test::auditAccessibility(*scene.window());
    for (const auto& control : findings.unnamed)
        ADD_FAILURE() << "no name: " << control.describe().toStdString();
    for (const auto& control : findings.pressless)
        ADD_FAILURE() << "Press does nothing: " << control.describe().toStdString();
    // The buttons, two segments, the languages, the retry and the search field.
    EXPECT_GT(findings.interactive, 12);

    struct Named
    {
        const char16_t* objectName;
        QAccessible::Role role;
        QString name;
    };
    const Named named[] = {
        { u"primary", QAccessible::PushButton, u"Primary"_s },
        { u"round", QAccessible::PushButton, u"Close"_s },
        // A Qt Quick control keeps its own role whatever Accessible.role
        // says: a segment is a button with a checked state.
        { u"segments_1", QAccessible::PushButton, u"Week"_s },
        { u"language-de", QAccessible::PushButton, u"Deutsch"_s },
        { u"search", QAccessible::EditableText, u"Search"_s },
    };
    for (const Named& expected : named) {
        QQuickItem& item = scene.need(expected.objectName);
        QAccessibleInterface* control = accessibleOf(&item);
        if (expected.role == QAccessible::EditableText)
            control = accessibleOf(item.property("field").value<QObject*>());
        ASSERT_NE(control, nullptr) << QStringView(expected.objectName).toString().toStdString();
        EXPECT_EQ(control->role(), expected.role) << QStringView(expected.objectName).toString().toStdString();
        EXPECT_EQ(control->text(QAccessible::Name), expected.name)
            << QStringView(expected.objectName).toString().toStdString();
    }
    EXPECT_TRUE(accessibleOf(&scene.need(u"segments_0"))->state().checked);
    EXPECT_FALSE(accessibleOf(&scene.need(u"segments_1"))->state().checked);
}

TEST_F(AccessibleControls, PressDoesWhatAClickDoes)
{
    for (const char16_t* name : { u"primary", u"outline", u"glass", u"orange", u"pill", u"ink", u"round" }) {
        press(name);
        EXPECT_EQ(clicks(QStringView(name).toString()), 1) << QStringView(name).toString().toStdString();
    }
    press(u"segments_1");
    EXPECT_EQ(clicks(u"segments_2"_s), 1);
    press(u"language-fr");
    EXPECT_EQ(clicks(u"language_fr"_s), 1);
    // The retry sits inside the note; it is the one button there.
    QAccessibleInterface* note = nullptr;
    for (QQuickItem* child : scene.need(u"error").findChildren<QQuickItem*>()) {
        if (QAccessibleInterface* control = accessibleOf(child); control && control->role() == QAccessible::PushButton)
            note = control;
    }
    ASSERT_NE(note, nullptr);
    note->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(clicks(u"error"_s), 1);
    // A disabled button ignores it, as it ignores a click.
    press(u"disabled");
    EXPECT_EQ(clicks(u"disabled"_s), 0);
}

} // namespace
