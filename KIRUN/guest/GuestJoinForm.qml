// The screens made inside components and delegates read the enclosing view
// by its id, which the Qt 6.4 linter reports as unqualified.
// qmllint disable unqualified
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kirun
import Kirun.Design
import Kirun.Setup
import Kirun.Guest

// The guest's join form: name, language, the translation voice (only when
// the two speak different languages), the room password (only when the room
// has one) and the consent to keep the text. Every value lives in the room
// model, so it survives a refused password; the join button names the
// first thing still missing.
Item {
    id: form

    property GuestJoinModel model: null
    property bool wrongPassword: false

    // The finished profile is handed to the flow.
    signal join
    signal close
    signal wrongPasswordCleared

    readonly property string hostText: model && model.hostName.length > 0 ? model.hostName : GuestText.organiser()
    readonly property color coral: Qt.rgba(255 / 255, 154 / 255, 143 / 255, 1)

    function pressJoin() {
        player.stop()
        if (form.model.canJoin)
            form.join()
    }

    SamplePlayer {
        id: player
    }
    Component.onDestruction: player.stop()

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.rgba(14 / 255, 42 / 255, 82 / 255, 1) }
            GradientStop { position: 0.5; color: Qt.rgba(8 / 255, 26 / 255, 51 / 255, 1) }
            GradientStop { position: 1; color: Qt.rgba(5 / 255, 14 / 255, 30 / 255, 1) }
        }
    }

    Flickable {
        id: scroll
        anchors.top: parent.top
        anchors.bottom: joinBar.top
        anchors.left: parent.left
        anchors.right: parent.right
        contentHeight: column.implicitHeight + 16
        clip: true
        ScrollBar.vertical: ScrollBar {}

        ColumnLayout {
            id: column
            x: 16
            width: scroll.width - 32
            spacing: 14

            RowLayout {
                Layout.fillWidth: true
                AbstractButton {
                    objectName: "joinCancel"
                    Accessible.onPressAction: if (enabled) clicked()
                    Accessible.name: qsTranslate("Guest", "Cancel")
                    Layout.minimumHeight: 44
                    onClicked: form.close()
                    contentItem: ManropeText {
                        text: qsTranslate("Guest", "Cancel")
                        size: 15
                        weight: Font.Bold
                        color: Qt.rgba(1, 1, 1, 0.85)
                        verticalAlignment: Text.AlignVCenter
                    }
                }
                Item { Layout.fillWidth: true }
                ManropeText {
                    text: "KIRUN"
                    size: 14
                    weight: Font.ExtraBold
                    color: Qt.rgba(1, 1, 1, 0.9)
                    Accessible.name: "KIRUN"
                }
            }

            // Who invites.
            RowLayout {
                Layout.fillWidth: true
                spacing: 12
                Rectangle {
                    width: 52
                    height: 52
                    radius: 26
                    color: "transparent"
                    border.width: 2
                    border.color: Qt.rgba(245 / 255, 128 / 255, 15 / 255, 0.6)
                    Rectangle {
                        anchors.centerIn: parent
                        width: 42
                        height: 42
                        radius: 21
                        color: "white"
                        ManropeText {
                            anchors.centerIn: parent
                            text: Design.avatarInitial(form.hostText)
                            size: 19
                            weight: Font.ExtraBold
                            color: Theme.navy
                        }
                    }
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 2
                    ManropeText {
                        objectName: "joinInvites"
                        Layout.fillWidth: true
                        text: qsTranslate("Guest", "%1 invites you to a conversation").arg(form.hostText)
                        size: 19
                        weight: Font.ExtraBold
                        color: "white"
                        wrapMode: Text.Wrap
                        maximumLineCount: 2
                    }
                    ManropeText {
                        objectName: "joinHostLanguage"
                        Layout.fillWidth: true
                        readonly property string hostNative: GuestText.nativeName(form.model.hostLang)
                        visible: form.model.hostLang.length > 0 && hostNative !== form.model.hostLang
                        text: qsTranslate("Guest", "Speaks %1 · no account is needed").arg(hostNative)
                        size: 13
                        weight: Font.DemiBold
                        color: Qt.rgba(1, 1, 1, 0.65)
                        wrapMode: Text.Wrap
                    }
                }
            }
            AbstractButton {
                objectName: "joinSignIn"
                Accessible.onPressAction: if (enabled) clicked()
                Accessible.name: qsTranslate("Guest", "Sign in")
                Accessible.description: qsTranslate("Guest", "Have an KIRUN account?")
                Layout.minimumHeight: 32
                onClicked: AppModel.chooseSignIn()
                contentItem: Row {
                    spacing: 4
                    ManropeText {
                        text: qsTranslate("Guest", "Have an KIRUN account?")
                        size: 13
                        weight: Font.Bold
                        color: Qt.rgba(1, 1, 1, 0.6)
                    }
                    ManropeText {
                        text: qsTranslate("Guest", "Sign in")
                        size: 13
                        weight: Font.Bold
                        color: Qt.rgba(255 / 255, 197 / 255, 138 / 255, 1)
                    }
                }
            }

            GuestField {
                objectName: "joinName"
                Layout.fillWidth: true
                placeholder: qsTranslate("Guest", "Your name")
                text: form.model.name
                onEdited: value => form.model.name = value
            }

            GuestSectionLabel {
                Layout.fillWidth: true
                title: qsTranslate("Guest", "Your language")
            }
            GridLayout {
                objectName: "joinLanguages"
                Layout.fillWidth: true
                columns: 4
                rowSpacing: 6
                columnSpacing: 6
                Repeater {
                    model: Design.languages()
                    delegate: AbstractButton {
                        id: cell
                        required property language modelData
                        readonly property bool selected: cell.modelData.code === form.model.lang
                        objectName: "language_" + cell.modelData.code
                        Accessible.onPressAction: if (cell.enabled) cell.clicked()
                        Layout.fillWidth: true
                        Layout.preferredWidth: 10
                        Layout.minimumHeight: 40
                        Accessible.name: cell.modelData.native
                        onClicked: form.model.lang = cell.modelData.code
                        background: Rectangle {
                            radius: 12
                            color: cell.selected ? "white" : Qt.rgba(1, 1, 1, 0.06)
                            border.width: cell.selected ? 2 : 1
                            border.color: cell.selected ? Theme.accent : Qt.rgba(1, 1, 1, 0.12)
                        }
                        contentItem: ManropeText {
                            text: cell.modelData.native
                            size: 13
                            weight: Font.Bold
                            color: cell.selected ? Theme.navy : "white"
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                            fontSizeMode: Text.HorizontalFit
                            minimumPixelSize: 9
                            leftPadding: 4
                            rightPadding: 4
                        }
                    }
                }
            }

            // No translation needed.
            Rectangle {
                objectName: "joinSameLanguage"
                Layout.fillWidth: true
                visible: form.model.sameLanguage
                implicitHeight: sameRow.implicitHeight + 28
                radius: 20
                color: Qt.rgba(15 / 255, 123 / 255, 108 / 255, 0.25)
                border.color: Qt.rgba(111 / 255, 224 / 255, 200 / 255, 0.4)
                RowLayout {
                    id: sameRow
                    anchors.fill: parent
                    anchors.margins: 14
                    spacing: 10
                    Rectangle {
                        width: 32
                        height: 32
                        radius: 16
                        color: Theme.success
                        SymbolIcon {
                            anchors.centerIn: parent
                            name: "checkmark"
                            size: 15
                            weight: Font.ExtraBold
                            color: "white"
                        }
                    }
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 1
                        ManropeText {
                            text: qsTranslate("Guest", "No translation needed")
                            size: 16
                            weight: Font.ExtraBold
                            color: "white"
                        }
                        ManropeText {
                            Layout.fillWidth: true
                            text: qsTranslate("Guest", "You and %1 speak the same language").arg(form.hostText)
                            size: 13
                            weight: Font.DemiBold
                            color: Qt.rgba(1, 1, 1, 0.75)
                            wrapMode: Text.Wrap
                        }
                    }
                }
            }

            // Who voices the translation.
            ColumnLayout {
                objectName: "joinVoices"
                Layout.fillWidth: true
                visible: !form.model.sameLanguage && form.model.lang.length > 0
                spacing: 8
                GuestSectionLabel {
                    Layout.fillWidth: true
                    title: qsTranslate("Guest", "Who voices your translation")
                    hint: qsTranslate("Guest", "tap to listen")
                }
                GenderSwitch {
                    Layout.alignment: Qt.AlignHCenter
                    selection: form.model.gender
                    onPicked: gender => {
                        player.stop()
                        form.model.pickGenderText(gender)
                    }
                }
                RowLayout {
                    Layout.fillWidth: true
                    spacing: 4
                    Repeater {
                        model: form.model.voiceChoices
                        delegate: AbstractButton {
                            id: tile
                            required property var modelData
                            readonly property bool selected: tile.modelData.id === form.model.voice
                            objectName: "voice_" + tile.modelData.id
                            Accessible.onPressAction: if (tile.enabled) tile.clicked()
                            Layout.fillWidth: true
                            Layout.preferredWidth: 10
                            topPadding: 8
                            bottomPadding: 6
                            Accessible.name: qsTranslate("Guest", "Voice %1, listen").arg(Design.voiceName(tile.modelData.id))
                            onClicked: {
                                form.model.voice = tile.modelData.id
                                player.toggle(GuestText.sampleUrl(tile.modelData.id, form.model.hostLang), tile.modelData.id)
                            }
                            background: Rectangle {
                                radius: 16
                                color: tile.selected ? Qt.rgba(245 / 255, 128 / 255, 15 / 255, 0.16) : "transparent"
                            }
                            contentItem: Column {
                                spacing: 5
                                VoicePortrait {
                                    anchors.horizontalCenter: parent.horizontalCenter
                                    voiceId: tile.modelData.id
                                    selected: tile.selected
                                    playing: player.playing === tile.modelData.id
                                }
                                ManropeText {
                                    anchors.horizontalCenter: parent.horizontalCenter
                                    text: Design.voiceName(tile.modelData.id)
                                    size: 12
                                    weight: Font.Bold
                                    color: tile.selected ? "white" : Qt.rgba(1, 1, 1, 0.75)
                                }
                            }
                        }
                    }
                }
            }

            // The room password.
            ColumnLayout {
                objectName: "joinPasswordBlock"
                Layout.fillWidth: true
                visible: form.model.needsPassword
                spacing: 6
                GuestField {
                    objectName: "joinPassword"
                    Layout.fillWidth: true
                    secret: true
                    placeholder: qsTranslate("Guest", "Room password")
                    text: form.model.password
                    outline: form.wrongPassword ? form.coral : Qt.rgba(1, 1, 1, 0.16)
                    outlineWidth: form.wrongPassword ? 2 : 1
                    onEdited: value => {
                        form.model.password = value
                        form.wrongPasswordCleared()
                    }
                }
                ManropeText {
                    objectName: "joinWrongPassword"
                    Layout.fillWidth: true
                    visible: form.wrongPassword
                    text: qsTranslate("Guest", "Wrong password. Check it with %1.").arg(form.hostText)
                    size: 13
                    weight: Font.DemiBold
                    color: form.coral
                    wrapMode: Text.Wrap
                }
            }

            // Keeping the text.
            Rectangle {
                Layout.fillWidth: true
                implicitHeight: Math.max(52, keepRow.implicitHeight + 16)
                radius: 14
                color: Qt.rgba(1, 1, 1, 0.07)
                RowLayout {
                    id: keepRow
                    anchors.fill: parent
                    anchors.leftMargin: 16
                    anchors.rightMargin: 16
                    ManropeText {
                        Layout.fillWidth: true
                        text: qsTranslate("Guest", "Allow %1 to keep the text of this conversation").arg(form.hostText)
                        size: 14
                        weight: Font.DemiBold
                        color: "white"
                        wrapMode: Text.Wrap
                    }
                    Switch {
                        objectName: "joinKeep"
                        Accessible.name: qsTranslate("Guest", "Allow %1 to keep the text of this conversation").arg(form.hostText)
                        Accessible.onPressAction: if (enabled) { toggle(); clicked() }
                        Accessible.onToggleAction: if (enabled) { toggle(); clicked() }
                        checked: form.model.allowKeeping
                        onToggled: form.model.allowKeeping = checked
                    }
                }
            }
        }
    }

    Rectangle {
        id: joinBar
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: joinButton.height + 16
        color: Qt.rgba(5 / 255, 14 / 255, 30 / 255, 0.9)
        Rectangle {
            width: parent.width
            height: 1
            color: Qt.rgba(1, 1, 1, 0.08)
        }
        OrangeButton {
            id: joinButton
            objectName: "joinButton"
            x: 16
            y: 10
            width: parent.width - 32
            text: form.model.joinTitle
            enabled: form.model.canJoin
            opacity: enabled ? 1 : 0.55
            Behavior on opacity {
                NumberAnimation {
                    duration: 200
                    easing.type: Easing.InOutQuad
                }
            }
            onClicked: form.pressJoin()
        }
    }
}
