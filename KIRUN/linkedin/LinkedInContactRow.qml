import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Kirun.Design
import Kirun.Platform
import Kirun.LinkedIn

// One imported contact: the avatar, the name, the headline (two lines at
// most) and the e-mail, then "Write" for a contact on KIRUN, "Invite" (the
// share menu with the invitation and the link) for another one while there
// is a link, or nothing.
Item {
    id: row

    required property string fullName
    required property string headline
    required property string email
    required property string photoUrl
    required property bool onKirun
    required property linkedInPerson person
    // The user's invitation link; empty when the service gave none.
    property string inviteLink

    signal write(linkedInPerson person)

    implicitHeight: Math.max(44, texts.implicitHeight) + 16

    RowLayout {
        anchors.fill: parent
        anchors.topMargin: 8
        anchors.bottomMargin: 8
        spacing: 12

        Avatar {
            name: row.fullName
            size: 44
            photoUrl: row.photoUrl
        }
        ColumnLayout {
            id: texts
            Layout.fillWidth: true
            Layout.minimumWidth: 0
            spacing: 2
            ManropeText {
                objectName: "contactName"
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignLeft
                text: row.fullName
                size: 15
                weight: Font.DemiBold
                color: Theme.ink
                elide: Text.ElideRight
                maximumLineCount: 1
            }
            ManropeText {
                objectName: "contactHeadline"
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignLeft
                visible: row.headline !== ""
                text: row.headline
                size: 13
                color: Theme.muted
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
            }
            ManropeText {
                objectName: "contactEmail"
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignLeft
                visible: row.email !== ""
                text: row.email
                size: 12
                color: Theme.muted
                elide: Text.ElideRight
                maximumLineCount: 1
            }
        }
        Item {
            Layout.minimumWidth: 8
            Layout.preferredWidth: 8
        }
        T.AbstractButton {
            id: writeButton
            objectName: "writeButton"
            Accessible.onPressAction: if (writeButton.enabled) writeButton.clicked()
            visible: row.onKirun
            text: qsTranslate("LinkedIn", "Write")
            implicitWidth: implicitContentWidth + 28
            implicitHeight: 34
            Accessible.name: text
            background: Rectangle {
                radius: height / 2
                color: Theme.ink
                opacity: writeButton.down ? 0.85 : 1
            }
            contentItem: ManropeText {
                text: writeButton.text
                size: 14
                weight: Font.DemiBold
                color: Theme.paper
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
            onClicked: row.write(row.person)
        }
        T.AbstractButton {
            id: inviteButton
            objectName: "inviteButton"
            Accessible.onPressAction: if (inviteButton.enabled) inviteButton.clicked()
            visible: !row.onKirun && row.inviteLink !== ""
            text: qsTranslate("LinkedIn", "Invite")
            implicitWidth: implicitContentWidth + 28
            implicitHeight: 34
            Accessible.name: text
            background: Rectangle {
                radius: height / 2
                color: inviteButton.down ? Theme.fill : "transparent"
                border.width: 1
                border.color: Theme.line
            }
            contentItem: ManropeText {
                text: inviteButton.text
                size: 14
                weight: Font.DemiBold
                color: Theme.ink
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
            onClicked: share.popup(inviteButton, 0, inviteButton.height)
        }
    }

    ShareMenu {
        id: share
        objectName: "inviteMenu"
        shareText: qsTranslate("Default", "Let's talk in KIRUN, with live translation") + "\n" + row.inviteLink
    }
}
