import QtQuick
import Kirun
import Kirun.Design

// The terms checkbox of a guest's sign-up: the box, and a sentence whose two
// links open the terms of use and the privacy policy in the browser. A
// nudge turns the empty box peach and grows it for a moment.
Row {
    id: consent

    property bool accepted: false
    property bool nudge: false
    // The product's web address the two pages live under.
    property string webBase: AppModel.webBase

    readonly property color peach: Qt.rgba(255 / 255, 197 / 255, 138 / 255, 1)

    spacing: 6
    leftPadding: -6

    Item {
        id: box
        objectName: "consentBox"
        width: 36
        height: 36
        anchors.verticalCenter: parent.verticalCenter

        Accessible.role: Accessible.CheckBox
        Accessible.name: qsTranslate("Guest", "I accept the terms of use and the privacy policy")
        Accessible.description: consent.accepted ? qsTranslate("Guest", "Checked") : qsTranslate("Guest", "Not checked")
        Accessible.checked: consent.accepted
        Accessible.checkable: true
        Accessible.onPressAction: consent.accepted = !consent.accepted
        Accessible.onToggleAction: consent.accepted = !consent.accepted

        SymbolIcon {
            objectName: "consentSymbol"
            anchors.centerIn: parent
            name: consent.accepted ? "checkmark.square.fill" : "square"
            size: 22
            weight: Font.DemiBold
            color: consent.accepted ? Theme.accent : consent.nudge ? consent.peach : Qt.rgba(1, 1, 1, 0.75)
            scale: consent.nudge ? 1.25 : 1
            Behavior on scale {
                SpringAnimation {
                    spring: 4
                    damping: 0.4
                }
            }
        }
        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: consent.accepted = !consent.accepted
        }
    }

    Text {
        objectName: "consentSentence"
        width: Math.max(0, consent.width - box.width - consent.spacing + 6)
        anchors.verticalCenter: parent.verticalCenter
        // The sentence is written with Markdown links; drawn as styled text
        // so the links take the row's peach.
        textFormat: Text.StyledText
        wrapMode: Text.Wrap
        font.family: "Manrope"
        font.pixelSize: Design.manropeSize(12, Font.DemiBold)
        font.weight: Font.DemiBold
        color: Qt.rgba(1, 1, 1, 0.85)
        linkColor: consent.peach
        text: qsTranslate("Guest", "I accept the [terms of use](%1) and the [privacy policy](%2)")
            .arg(consent.webBase + "/terms").arg(consent.webBase + "/privacy")
            .replace(/\[([^\]]*)\]\(([^)]*)\)/g, '<a href="$2">$1</a>')
        onLinkActivated: link => Qt.openUrlExternally(link)
    }
}
