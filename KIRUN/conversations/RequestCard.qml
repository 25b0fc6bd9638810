import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kirun.Design
import Kirun.Conversations

// One message request: the sender (avatar, name, the page's badge, language,
// age, nickname, last text) as a button that answers, then "Answer" and
// "Decline", then "Block".
GlassSurface {
    id: card

    // A map of RequestsScreen.cards.
    property var card: ({})

    signal answered
    signal declined
    signal blockAsked

    objectName: "requestCard-" + card.card.id
    implicitHeight: column.implicitHeight + 28
    radius: 22

    ColumnLayout {
        id: column
        x: 14
        y: 14
        width: card.width - 28
        spacing: 12

        AbstractButton {
            Accessible.onPressAction: if (enabled) clicked()
            Accessible.name: card.card.name
            Layout.fillWidth: true
            onClicked: card.answered()
            contentItem: RowLayout {
                spacing: 12
                Avatar {
                    Layout.alignment: Qt.AlignTop
                    name: card.card.name
                    photoUrl: card.card.photoUrl
                    size: 46
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 3
                    RowLayout {
                        Layout.fillWidth: true
                        spacing: 6
                        ManropeText {
                            Layout.preferredWidth: implicitWidth
                            Layout.minimumWidth: 40
                            text: card.card.name
                            size: 15
                            weight: Font.DemiBold
                            color: Theme.ink
                            elide: Text.ElideRight
                        }
                        SpaceBadge {
                            visible: card.card.pageName !== ""
                            kind: 0
                            pageName: card.card.pageName
                        }
                        TextCapsule {
                            visible: card.card.lang !== ""
                            implicitHeight: 18
                            radius: 6
                            color: Qt.rgba(Theme.ink.r, Theme.ink.g, Theme.ink.b, 0.07)
                            text: card.card.lang
                            textSize: 10
                            textWeight: Font.DemiBold
                            textColor: Theme.ink
                        }
                        Item {
                            Layout.fillWidth: true
                            Layout.minimumWidth: 4
                        }
                        ManropeText {
                            text: card.card.age
                            size: 11
                            color: Theme.muted
                        }
                    }
                    ManropeText {
                        visible: card.card.nick !== ""
                        text: card.card.nick
                        size: 12
                        weight: Font.DemiBold
                        color: Theme.muted
                    }
                    ManropeText {
                        Layout.fillWidth: true
                        visible: card.card.lastText !== ""
                        text: card.card.lastText
                        size: 14
                        color: Theme.ink
                        wrapMode: Text.Wrap
                        maximumLineCount: 3
                        elide: Text.ElideRight
                    }
                }
            }
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: 10
            PrimaryButton {
                objectName: "answerRequest"
                Layout.fillWidth: true
                text: qsTranslate("Default", "Answer")
                onClicked: card.answered()
            }
            OutlineButton {
                objectName: "declineRequest"
                Layout.fillWidth: true
                text: qsTranslate("Default", "Decline")
                onClicked: card.declined()
            }
        }
        AbstractButton {
            objectName: "blockRequest"
            Accessible.onPressAction: if (enabled) clicked()
            Accessible.name: qsTranslate("Default", "Block")
            Layout.alignment: Qt.AlignHCenter
            onClicked: card.blockAsked()
            contentItem: Row {
                spacing: 6
                SymbolIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    name: "hand.raised"
                    size: 14
                    color: Theme.danger
                }
                ManropeText {
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTranslate("Default", "Block")
                    size: 14
                    weight: Font.DemiBold
                    color: Theme.danger
                }
            }
        }
    }
}
