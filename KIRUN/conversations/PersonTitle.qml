import QtQuick
import QtQuick.Layouts
import Kirun.Design
import Kirun.Conversations

// The title of a conversation: the avatar, the title, and under it the space
// badge and the person's language (with "without KIRUN" for a guest).
RowLayout {
    id: title

    property personFace person

    spacing: 10
    implicitWidth: 230
    Accessible.role: Accessible.Heading
    Accessible.name: person.title

    PersonAvatar {
        name: title.person.avatarName
        photoUrl: title.person.avatarUrl
        square: title.person.avatarSquare
        size: 40
    }
    ColumnLayout {
        Layout.fillWidth: true
        spacing: 2
        ManropeText {
            objectName: "personTitleText"
            Layout.fillWidth: true
            text: title.person.title
            size: 17
            weight: Font.DemiBold
            color: Theme.ink
            elide: Text.ElideRight
            maximumLineCount: 1
        }
        RowLayout {
            spacing: 6
            SpaceBadge {
                visible: title.person.badge >= 0
                kind: title.person.badge
                pageName: title.person.badgeName
            }
            ManropeText {
                objectName: "personSubtitle"
                Layout.fillWidth: true
                text: title.person.subtitle
                size: 12
                color: Theme.muted
                elide: Text.ElideRight
            }
        }
    }
}
