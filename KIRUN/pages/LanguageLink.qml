import QtQuick
import QtQuick.Controls
import Kirun.Design
import Kirun.Pages

// One language of the page as a small link capsule.
AbstractButton {
    id: link

    required property pageLanguageLink modelData
    readonly property string label: modelData.label
    readonly property string url: modelData.url

    objectName: "languageLink"
    Accessible.onPressAction: if (link.enabled) link.clicked()
    Accessible.name: link.label
    height: 28
    leftPadding: 10
    rightPadding: 10
    onClicked: PageTools.open(url)
    contentItem: ManropeText {
        text: link.label
        size: 12
        weight: Font.Medium
        color: MacTheme.ink
        verticalAlignment: Text.AlignVCenter
    }
    background: Rectangle {
        radius: 14
        color: MacTheme.white
        border.width: 1
        border.color: MacTheme.line
    }
}
