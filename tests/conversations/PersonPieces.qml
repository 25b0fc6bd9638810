import QtQuick
import QtQuick.Layouts
import Kirun.Design
import Kirun.Conversations

// The person pieces side by side, for the review pictures: titles of a
// person, a page chat and a guest, the translate card, both request notes
// and the invite note.
Rectangle {
    id: root

    property bool rightToLeft: false
    property var faces: []

    LayoutMirroring.enabled: rightToLeft
    LayoutMirroring.childrenInherit: true
    width: 460
    height: column.implicitHeight + 40
    color: Theme.fill

    ColumnLayout {
        id: column
        x: 20
        y: 20
        width: parent.width - 40
        spacing: 14
        Repeater {
            model: root.faces
            delegate: PersonTitle {
                required property var modelData
                person: modelData
                Layout.preferredWidth: 230
            }
        }
        CardCaption { text: qsTranslate("Default", "Write in your language") }
        TranslateCard {
            Layout.fillWidth: true
            mine: "English"
            theirs: "Français"
            name: "Lea Martin"
        }
        RequestChatNote {
            Layout.fillWidth: true
            incoming: true
            name: "Olu Adeyemi"
            canDecline: true
        }
        RequestChatNote {
            Layout.fillWidth: true
            incoming: false
            name: "Tomás Ruiz"
        }
        NoKIRUNYetNote {
            Layout.fillWidth: true
            name: "Guest Anna"
        }
    }
}
