import QtQuick
import QtQuick.Templates as T
import Kirun.Calls
import Kirun.Design
import Kirun.Platform

// The link of a call inline, under "Link to the call": the address without
// "https://", a copy button that says "Link copied" from the first copy on,
// and a share button (the app's share menu: copy, or a new e-mail) for a web
// address.
Column {
    id: panel

    property string url
    property bool copied: false

    spacing: 5

    ManropeText {
        width: panel.width
        text: qsTranslate("Mac", "Link to the call")
        size: 12
        weight: Font.Medium
        color: MacTheme.muted
    }
    Rectangle {
        width: panel.width
        height: 40
        radius: 14
        color: MacTheme.white

        Row {
            id: linkRow
            anchors.fill: parent
            anchors.leftMargin: 12
            anchors.rightMargin: 6
            spacing: 8
            TextEdit {
                objectName: "callLinkText"
                anchors.verticalCenter: parent.verticalCenter
                width: linkRow.width - copyButton.width - (share.visible ? share.width + 8 : 0) - 12
                readOnly: true
                selectByMouse: true
                text: CallsTools.linkText(panel.url)
                font.family: "Manrope"
                font.pixelSize: Design.manropeSize(14, Font.Medium)
                font.weight: Font.Medium
                color: MacTheme.ink
                wrapMode: TextEdit.NoWrap
                clip: true
            }
            T.AbstractButton {
                id: copyButton
                objectName: "copyLinkButton"
                Accessible.onPressAction: if (copyButton.enabled) copyButton.clicked()
                Accessible.name: copyLabel.text
                anchors.verticalCenter: parent.verticalCenter
                implicitWidth: copyLabel.implicitWidth + 24
                implicitHeight: 28
                contentItem: Item {}
                background: Rectangle {
                    radius: 14
                    color: MacTheme.fill
                }
                ManropeText {
                    id: copyLabel
                    objectName: "copyLinkLabel"
                    anchors.centerIn: parent
                    text: panel.copied ? qsTranslate("Mac", "Link copied") : qsTranslate("Mac", "Copy link")
                    size: 12
                    weight: Font.DemiBold
                    color: MacTheme.ink
                }
                onClicked: {
                    CallsTools.copy(panel.url)
                    panel.copied = true
                }
            }
            T.AbstractButton {
                id: share
                objectName: "shareLinkButton"
                Accessible.onPressAction: if (share.enabled) share.clicked()
                anchors.verticalCenter: parent.verticalCenter
                visible: CallsTools.isWebAddress(panel.url)
                implicitWidth: 28
                implicitHeight: 28
                Accessible.name: qsTranslate("Default", "Share")
                contentItem: SymbolIcon {
                    name: "square.and.arrow.up"
                    size: 13
                    color: MacTheme.ink
                }
                background: Rectangle {
                    radius: 14
                    color: MacTheme.fill
                }
                onClicked: shareMenu.popup()
                ShareMenu {
                    id: shareMenu
                    shareText: panel.url
                }
            }
        }
    }
}
