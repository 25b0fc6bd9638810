import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kirun.Design
import Kirun.Call
import Kirun.Guest

// What a guest sees when the call ends: with whom and how long, what the end
// means for the link, and the offer of an account signed in with this room
// as the invitation. Nothing of a guest's call is kept, so no transcript.
Item {
    id: view
    objectName: "guestAfterCall"

    // What the call window knows as the call ends.
    // The ended call's model, else its summary (as tests give it).
    property QtObject callModel: null
    property var summary
    property string hostName
    property string hostLang
    property string myLang
    property string roomID
    property CallMaker maker: null
    property GuestSeams seams: null
    property bool reduceMotion: false

    readonly property GuestAfterCallModel model: GuestText.afterCall(maker, callModel, summary, hostName, hostLang, myLang, roomID)
    readonly property string displayName: GuestText.displayName(model)
    readonly property string languageLine: GuestText.languageLine(model.myLang, model.hostLang)
    readonly property bool hostEnded: model.hostEnded

    signal close

    Rectangle {
        anchors.fill: parent
        color: Qt.rgba(6 / 255, 10 / 255, 20 / 255, 1)
    }
    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.rgba(245 / 255, 128 / 255, 15 / 255, 0.18) }
            GradientStop { position: 0.45; color: "transparent" }
            GradientStop { position: 1; color: Qt.rgba(10 / 255, 102 / 255, 194 / 255, 0.22) }
        }
    }

    Flickable {
        id: scroll
        anchors.fill: parent
        contentHeight: column.implicitHeight + 32
        clip: true
        ScrollBar.vertical: ScrollBar {}

        ColumnLayout {
            id: column
            // Centred in a wide window, as the call window's stage is.
            x: Math.max(16, (scroll.width - width) / 2)
            y: 8
            width: Math.min(scroll.width - 32, 560)
            spacing: 20

            RowLayout {
                Layout.fillWidth: true
                Rectangle {
                    implicitWidth: badge.implicitWidth + 24
                    implicitHeight: 30
                    radius: 15
                    color: Qt.rgba(1, 1, 1, 0.1)
                    border.color: Qt.rgba(1, 1, 1, 0.2)
                    ManropeText {
                        id: badge
                        anchors.centerIn: parent
                        text: qsTranslate("Guest", "Conversation ended")
                        size: 13
                        weight: Font.Bold
                        color: Qt.rgba(1, 1, 1, 0.8)
                    }
                }
                Item { Layout.fillWidth: true }
                AbstractButton {
                    objectName: "afterCallClose"
                    Accessible.onPressAction: if (enabled) clicked()
                    Accessible.name: qsTranslate("Guest", "Close")
                    Layout.minimumHeight: 44
                    onClicked: view.close()
                    contentItem: ManropeText {
                        text: qsTranslate("Guest", "Close")
                        size: 15
                        weight: Font.Bold
                        color: Qt.rgba(1, 1, 1, 0.85)
                        verticalAlignment: Text.AlignVCenter
                    }
                }
            }

            RowLayout {
                Layout.fillWidth: true
                spacing: 14
                Rectangle {
                    width: 52
                    height: 52
                    radius: 26
                    gradient: Gradient {
                        GradientStop { position: 0; color: Theme.accent }
                        GradientStop { position: 1; color: Qt.rgba(255 / 255, 179 / 255, 92 / 255, 1) }
                    }
                    ManropeText {
                        anchors.centerIn: parent
                        text: Design.avatarInitial(view.displayName)
                        size: 20
                        weight: Font.ExtraBold
                        color: Theme.navy
                    }
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 2
                    ManropeText {
                        text: qsTranslate("Guest", "Your conversation partner")
                        size: 13
                        weight: Font.DemiBold
                        color: Qt.rgba(1, 1, 1, 0.7)
                    }
                    ManropeText {
                        objectName: "afterCallName"
                        Layout.fillWidth: true
                        text: view.displayName
                        horizontalAlignment: Text.AlignLeft
                        size: 22
                        weight: Font.ExtraBold
                        color: "white"
                        elide: Text.ElideRight
                    }
                    ManropeText {
                        objectName: "afterCallLanguages"
                        visible: view.languageLine.length > 0
                        text: view.languageLine
                        size: 14
                        weight: Font.DemiBold
                        color: Qt.rgba(1, 1, 1, 0.7)
                    }
                }
            }

            Rectangle {
                Layout.fillWidth: true
                implicitHeight: tile.implicitHeight + 28
                radius: 20
                color: Qt.rgba(14 / 255, 24 / 255, 46 / 255, 0.5)
                border.color: Qt.rgba(1, 1, 1, 0.24)
                // A layout, anchored: both mirror in a right-to-left language.
                ColumnLayout {
                    id: tile
                    anchors.left: parent.left
                    anchors.leftMargin: 16
                    anchors.top: parent.top
                    anchors.topMargin: 14
                    spacing: 2
                    ManropeText {
                        objectName: "afterCallDuration"
                        text: GuestText.duration(view.model.seconds)
                        size: 26
                        weight: Font.ExtraBold
                        color: "white"
                    }
                    ManropeText {
                        text: qsTranslate("Guest", "duration")
                        size: 12
                        weight: Font.Bold
                        color: Qt.rgba(1, 1, 1, 0.65)
                    }
                }
            }

            RowLayout {
                Layout.fillWidth: true
                spacing: 8
                SymbolIcon {
                    objectName: "afterCallEndSymbol"
                    Layout.alignment: Qt.AlignTop
                    Layout.topMargin: 2
                    name: view.hostEnded ? "link.badge.plus" : "link"
                    size: 13
                    weight: Font.Bold
                    color: Qt.rgba(1, 1, 1, 0.6)
                }
                ManropeText {
                    objectName: "afterCallEndText"
                    Layout.fillWidth: true
                    text: view.hostEnded
                        ? qsTranslate("Guest", "Nothing was recorded. The conversation has ended for both of you: this link no longer works, the next conversation needs a new one.")
                        : qsTranslate("Guest", "Nothing was recorded. This link works for 5 more minutes: you can go back into the conversation.")
                    size: 13
                    weight: Font.DemiBold
                    color: Qt.rgba(1, 1, 1, 0.7)
                    wrapMode: Text.Wrap
                }
            }

            Rectangle {
                objectName: "afterCallCard"
                Layout.fillWidth: true
                implicitHeight: card.implicitHeight + 44
                radius: 30
                color: Qt.rgba(14 / 255, 24 / 255, 46 / 255, 0.5)
                border.color: Qt.rgba(1, 1, 1, 0.24)
                enabled: !view.model.busy
                ColumnLayout {
                    id: card
                    x: 18
                    y: 22
                    width: parent.width - 36
                    spacing: 14
                    ManropeText {
                        Layout.fillWidth: true
                        text: qsTranslate("Guest", "Call anyone yourself, each in their own language")
                        size: 24
                        weight: Font.ExtraBold
                        color: "white"
                        wrapMode: Text.Wrap
                    }
                    RowLayout {
                        spacing: 10
                        SymbolIcon {
                            name: "checkmark"
                            size: 13
                            weight: Font.ExtraBold
                            color: Qt.rgba(45 / 255, 183 / 255, 131 / 255, 1)
                        }
                        ManropeText {
                            text: qsTranslate("Guest", "12 languages, translation in a living voice")
                            size: 14
                            weight: Font.DemiBold
                            color: Qt.rgba(1, 1, 1, 0.86)
                        }
                    }
                    GuestSignUpButtons {
                        objectName: "afterCallSignUp"
                        Layout.fillWidth: true
                        afterCall: view.model
                        seams: view.seams
                    }
                }
            }
        }
    }
}
