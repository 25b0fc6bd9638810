// Repeater delegates read the row's properties by id, which the Qt 6.4
// linter reports as unqualified.
// qmllint disable unqualified
import QtQuick
import QtQuick.Controls
import Kirun.Design
import Kirun.Pages

// The tabs of the account's pages over the section: the personal page with
// the user's picture, each company page with its logo and name, a kind badge,
// and "+ Add page" while there is room for another page.
Flow {
    id: pills

    required property PagesModel pages
    required property PageSection section

    spacing: 8

    Repeater {
        model: pills.pages ? pills.pages.pages : null
        delegate: AbstractButton {
            id: tab
            required property MyPageModel page
            readonly property bool selected: pills.pages.current === page
            objectName: "pageTab"
            Accessible.onPressAction: if (tab.enabled) tab.clicked()
            Accessible.selected: tab.selected
            Accessible.name: tab.page.isCompany ? tab.page.name : qsTranslate("Mac", "Personal")
            height: 34
            leftPadding: 5
            rightPadding: 7
            onClicked: pills.pages.selected = page.localID
            contentItem: Row {
                spacing: 8
                Avatar {
                    anchors.verticalCenter: parent.verticalCenter
                    size: 24
                    square: tab.page.isCompany
                    name: tab.page.isCompany ? tab.page.name : pills.section.userName
                    photoUrl: tab.page.isCompany ? tab.page.logoUrl : pills.section.userPhotoUrl
                }
                ManropeText {
                    anchors.verticalCenter: parent.verticalCenter
                    text: tab.page.isCompany ? tab.page.name : qsTranslate("Mac", "Personal")
                    size: 14
                    weight: Font.DemiBold
                    color: tab.selected ? "white" : MacTheme.ink
                    elide: Text.ElideRight
                    width: Math.min(implicitWidth, 220)
                }
                KindBadge {
                    anchors.verticalCenter: parent.verticalCenter
                    company: tab.page.isCompany
                    selected: tab.selected
                }
            }
            background: PillGlass {
                selected: tab.selected
            }
        }
    }

    AbstractButton {
        objectName: "addPage"
        Accessible.onPressAction: if (enabled) clicked()
        // The words without the sign before them.
        Accessible.name: qsTranslate("Mac", "+ Add page").replace(/^\+\s*/, "")
        Accessible.description: qsTranslate("Mac", "up to 5 pages")
        visible: pills.pages !== null && pills.pages.canAdd
        height: 34
        leftPadding: 14
        rightPadding: 14
        ToolTip.visible: hovered
        ToolTip.text: qsTranslate("Mac", "up to 5 pages")
        onClicked: pills.pages.asking = true
        contentItem: ManropeText {
            text: qsTranslate("Mac", "+ Add page")
            size: 14
            weight: Font.Medium
            color: MacTheme.ink
            verticalAlignment: Text.AlignVCenter
        }
        background: PillGlass {}
    }
}
