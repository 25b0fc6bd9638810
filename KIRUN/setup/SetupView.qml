import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kirun.Design
import Kirun.Setup

// The first-run setup: the name, the spoken language and the voice people
// will hear the translation in, with samples; Continue saves them in one
// profile update. An onboarded answer takes the root view home.
Item {
    id: view

    // The root model (the `Kirun` module's AppModel).
    required property QtObject app
    readonly property alias model: setup
    readonly property alias player: samples
    property bool editingName: false

    readonly property string continueTitle: {
        switch (setup.missing) {
        case SetupModel.Name:
            return qsTranslate("Default", "Enter your name")
        case SetupModel.Language:
            return qsTranslate("Default", "Choose your language")
        case SetupModel.Voice:
            return qsTranslate("Default", "Choose a voice")
        default:
            return qsTranslate("Default", "Continue")
        }
    }

    function finishEditing() {
        editingName = false
        nameField.focus = false
    }
    function toggleEditing() {
        editingName = !editingName
        nameField.focus = editingName
        if (editingName)
            nameField.forceActiveFocus()
    }
    function pickGender(gender) {
        samples.stop()
        setup.pickGender(gender)
    }
    function submit() {
        samples.stop()
        finishEditing()
        setup.submit()
    }

    SetupModel {
        id: setup
        app: view.app
    }
    SamplePlayer {
        id: samples
    }
    Component.onDestruction: samples.stop()

    LightGlassBackground {
        anchors.fill: parent
    }

    ReadableScrollColumn {
        id: scroll
        anchors.fill: parent
        anchors.bottomMargin: footer.height - 24
        spacing: 14

        Item { width: 1; height: 8 }

        RowLayout {
            width: parent.width
            Layout.minimumHeight: 32
            Image {
                // The one lockup of the app, as the welcome screen shows it.
                source: "qrc:/qt/qml/Kirun/Welcome/images/Lockup.svg"
                sourceSize.height: 28
                Layout.preferredHeight: 28
                Layout.leftMargin: -4
                fillMode: Image.PreserveAspectFit
                Accessible.name: "KIRUN"
                Accessible.role: Accessible.Graphic
            }
            Item { Layout.fillWidth: true }
            ManropeText {
                text: qsTranslate("Default", "Step 2 of 2")
                size: 12
                weight: Font.DemiBold
                color: Theme.muted
            }
        }

        Column {
            width: parent.width
            spacing: 4
            ManropeText {
                width: parent.width
                text: qsTranslate("Default", "Almost done")
                size: 26
                weight: Font.Bold
                wrapMode: Text.Wrap
            }
            ManropeText {
                width: parent.width
                text: qsTranslate("Default", "Choose the language you speak and the voice people will hear in your translation.")
                size: 14
                color: Theme.muted
                wrapMode: Text.Wrap
            }
        }

        // The name card.
        Item {
            width: parent.width
            height: nameRow.implicitHeight + 20
            GlassSurface {
                anchors.fill: parent
                radius: 18
            }
            RowLayout {
                id: nameRow
                anchors.fill: parent
                anchors.leftMargin: 12
                anchors.rightMargin: 12
                anchors.topMargin: 10
                anchors.bottomMargin: 10
                spacing: 12

                Avatar {
                    objectName: "setupAvatar"
                    size: 42
                    name: setup.avatarName
                    photoUrl: setup.photoUrl
                }
                Column {
                    Layout.fillWidth: true
                    spacing: 2
                    TextField {
                        id: nameField
                        objectName: "nameField"
                        visible: view.editingName
                        width: parent.width
                        text: setup.name
                        placeholderText: qsTranslate("Default", "Your name")
                        Accessible.name: qsTranslate("Default", "Your name")
                        font: Design.manrope(17, Font.DemiBold)
                        color: Theme.ink
                        background: null
                        padding: 0
                        onTextEdited: setup.name = text
                        onAccepted: view.finishEditing()
                    }
                    ManropeText {
                        objectName: "nameLine"
                        visible: !view.editingName
                        width: parent.width
                        text: setup.name
                        size: 17
                        weight: Font.DemiBold
                        elide: Text.ElideRight
                        maximumLineCount: 1
                    }
                    ManropeText {
                        objectName: "accountLine"
                        visible: setup.accountLine.length > 0
                        width: parent.width
                        text: setup.accountLine
                        size: 12
                        color: Theme.muted
                        elide: Text.ElideRight
                        maximumLineCount: 1
                    }
                }
                AbstractButton {
                    id: editButton
                    objectName: "editNameButton"
                    Accessible.onPressAction: if (editButton.enabled) editButton.clicked()
                    implicitWidth: 44
                    implicitHeight: 44
                    Accessible.name: view.editingName ? qsTranslate("Default", "Done") : qsTranslate("Default", "Edit name")
                    background: Rectangle {
                        radius: 22
                        color: Theme.white
                        border.width: 1
                        border.color: Theme.line
                        FocusRing { control: editButton; cornerRadius: 22 }
                    }
                    contentItem: SymbolIcon {
                        name: view.editingName ? "checkmark" : "pencil"
                        size: 16
                        color: Theme.ink
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                    }
                    onClicked: view.toggleEditing()
                }
            }
        }

        GlassSection {
            width: parent.width
            title: QT_TRANSLATE_NOOP("Default", "I speak")
            LanguageGrid {
                width: parent.width
                selection: setup.lang
                onPicked: code => setup.lang = code
            }
        }

        GlassSection {
            width: parent.width
            title: QT_TRANSLATE_NOOP("Default", "Who voices your translation")
            trailing: QT_TRANSLATE_NOOP("Default", "tap to listen")
            Column {
                width: parent.width
                spacing: 10
                GenderSwitch {
                    width: parent.width
                    selection: setup.gender
                    onPicked: gender => view.pickGender(gender)
                }
                Column {
                    width: parent.width
                    spacing: 10
                    visible: opacity > 0
                    opacity: setup.gender !== "" ? 1 : 0
                    Behavior on opacity { NumberAnimation { duration: 200 } }
                    TranslatorRow {
                        objectName: "voiceRow"
                        width: parent.width
                        voices: Design.voiceChoices(setup.gender)
                        selection: setup.voice
                        speaking: setup.lang
                        player: samples
                        onPicked: id => setup.voice = id
                    }
                    ManropeText {
                        width: parent.width
                        text: qsTranslate("Default", "Your partner will hear you in this voice, in their own language.")
                        size: 12
                        color: Theme.muted
                        wrapMode: Text.Wrap
                    }
                }
            }
        }

        Text {
            objectName: "setupError"
            visible: setup.errorText !== ""
            width: parent.width
            text: setup.errorText
            font: Design.manrope(13, Font.Normal)
            color: "#ff3b30"
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
        }
        Item { width: 1; height: 16 }
    }

    // The footer: Continue over a fade of the column scrolling beneath it.
    Item {
        id: footer
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: footerColumn.implicitHeight + 18 + 6

        Rectangle {
            anchors.fill: parent
            gradient: Gradient {
                GradientStop { position: 0; color: Qt.rgba(1, 1, 1, 0) }
                GradientStop { position: 0.5; color: Qt.rgba(1, 1, 1, 0.92) }
                GradientStop { position: 1; color: Qt.rgba(1, 1, 1, 1) }
            }
        }
        Column {
            id: footerColumn
            anchors.horizontalCenter: parent.horizontalCenter
            y: 18
            // At most 560 wide, with 16 on each side when the window is narrower.
            width: Math.min(560, parent.width - 32)
            spacing: 6
            PrimaryButton {
                id: continueButton
                objectName: "continueButton"
                width: parent.width
                text: view.continueTitle
                enabled: setup.canSave
                opacity: enabled ? 1 : 0.55
                Behavior on opacity { NumberAnimation { duration: 200; easing.type: Easing.InOutQuad } }
                onClicked: view.submit()
            }
            ManropeText {
                width: parent.width
                text: qsTranslate("Default", "You can change your language and voice in your profile at any time.")
                size: 11
                color: Theme.muted
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
            }
        }
    }
}
