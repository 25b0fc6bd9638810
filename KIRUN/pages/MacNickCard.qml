// The QR sheet's component reads this file's ids, which the Qt 6.4 linter
// reports as unqualified.
// qmllint disable unqualified
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kirun.Design
import Kirun.Platform
import Kirun.Pages

// The page's address: the web host and "/@" before the nickname field, the
// nickname's state, and, while the field holds the stored nickname, copy,
// share and QR code.
ColumnLayout {
    id: card

    required property MyPageModel model
    required property string webHost
    required property MacModals modals
    property bool copied: false
    signal nickEdited(string text)

    spacing: 10

    MacCap {
        Layout.fillWidth: true
        title: qsTranslate("Mac", "Page address")
    }
    ManropeText {
        text: qsTranslate("Mac", "Nickname")
        size: 12
        weight: Font.Medium
        color: MacTheme.muted
    }
    Rectangle {
        Layout.fillWidth: true
        Layout.preferredHeight: 40
        radius: 14
        color: MacTheme.white
        RowLayout {
            // An address reads left to right in every language.
            LayoutMirroring.enabled: false
            LayoutMirroring.childrenInherit: true
            anchors.fill: parent
            anchors.leftMargin: 12
            anchors.rightMargin: 4
            spacing: 0
            ManropeText {
                text: card.webHost + "/@"
                size: 14
                color: MacTheme.muted
            }
            TextField {
                id: nickField
                objectName: "nickField"
                Accessible.name: qsTranslate("Mac", "Nickname")
                Layout.fillWidth: true
                leftPadding: 0
                text: card.model.nick
                font.family: "Manrope"
                font.pixelSize: 14
                color: MacTheme.ink
                horizontalAlignment: Text.AlignLeft
                background: null
                onTextEdited: card.nickEdited(text)
            }
            NickBadge {
                Layout.leftMargin: 10
                Layout.rightMargin: 10
                state: card.model.nickState
            }
            Rectangle {
                visible: card.model.linkReady
                Layout.preferredWidth: 1
                Layout.preferredHeight: 18
                color: MacTheme.line
            }
            LinkAction {
                objectName: "copyLink"
                visible: card.model.linkReady
                symbol: "doc.on.doc"
                Accessible.name: qsTranslate("Mac", "Copy link")
                onClicked: {
                    PageTools.copy(card.model.link)
                    card.copied = true
                }
            }
            LinkAction {
                objectName: "shareLink"
                Accessible.name: qsTranslate("Default", "Share")
                visible: card.model.linkReady
                symbol: "square.and.arrow.up"
                onClicked: share.popup()
                ShareMenu {
                    id: share
                    shareText: card.model.link
                }
            }
            LinkAction {
                objectName: "qrLink"
                visible: card.model.linkReady
                symbol: "qrcode"
                Accessible.name: qsTranslate("Mac", "QR code")
                onClicked: card.modals.present(qrComponent)
            }
        }
    }
    ManropeText {
        objectName: "nickRule"
        Layout.fillWidth: true
        text: card.copied ? qsTranslate("Mac", "Link copied")
                          : qsTranslate("Mac", "Latin letters, digits and _, from 5 to 32 characters, starts with a letter. You can change the nickname: the old address leads to the new one for 30 more days.")
        size: 12
        color: card.copied ? Theme.success : MacTheme.muted
        wrapMode: Text.Wrap
    }

    Component {
        id: qrComponent
        MacQRSheet {
            url: card.model.link
            nick: card.model.nick
            onDone: card.modals.dismiss()
        }
    }
}
