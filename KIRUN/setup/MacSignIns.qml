// Repeater delegates read the enclosing section by its id, which the
// Qt 6.4 linter reports as unqualified.
// qmllint disable unqualified
import QtQuick
import QtQuick.Layouts
import Kirun.Design
import Kirun.Setup

// The Sign-ins section: the three sign-in methods and whether each leads to
// this account, the method this device last used, and linking LinkedIn.
ColumnLayout {
    id: section

    required property QtObject app
    readonly property alias model: signIns

    spacing: 12

    SignInsModel {
        id: signIns
        app: section.app
    }

    MacCap { title: qsTranslate("Mac", "Sign-ins") }
    ManropeText {
        Layout.fillWidth: true
        text: qsTranslate("Mac", "You can link several sign-ins to one account. If one stops working, sign in with another: each leads to the same account, with the same people and history.")
        size: 12
        color: MacTheme.muted
        wrapMode: Text.Wrap
    }
    ManropeText {
        objectName: "deviceLine"
        visible: signIns.deviceProvider !== ""
        text: qsTranslate("Mac", "This device signed in with %1").arg(signIns.deviceProvider)
        size: 14
        weight: Font.Medium
        color: MacTheme.ink
    }

    Rectangle {
        Layout.fillWidth: true
        implicitHeight: rows.implicitHeight
        radius: 14
        color: MacTheme.white

        Column {
            id: rows
            width: parent.width

            Repeater {
                model: signIns.rows

                Column {
                    id: row
                    required property var modelData
                    required property int index
                    objectName: "signIn_" + modelData.key
                    width: rows.width

                    RowLayout {
                        width: parent.width
                        height: Math.max(52, implicitHeight)
                        spacing: 12

                        Item {
                            Layout.leftMargin: 14
                            Layout.preferredWidth: 28
                            Layout.preferredHeight: 28
                            SymbolIcon {
                                anchors.centerIn: parent
                                visible: row.modelData.key === "apple"
                                name: "apple.logo"
                                size: 17
                                color: MacTheme.ink
                            }
                            Image {
                                anchors.fill: parent
                                anchors.margins: 5
                                visible: row.modelData.key === "google"
                                source: row.modelData.key === "google" ? "qrc:/qt/qml/Kirun/Design/images/GoogleG.svg" : ""
                                sourceSize.width: 36
                                sourceSize.height: 36
                            }
                            Rectangle {
                                anchors.centerIn: parent
                                visible: row.modelData.key === "linkedin"
                                width: 22
                                height: 22
                                radius: 5
                                color: Qt.rgba(10 / 255, 102 / 255, 194 / 255, 1)
                                ManropeText {
                                    anchors.centerIn: parent
                                    text: "in"
                                    size: 12
                                    weight: Font.Bold
                                    color: "white"
                                }
                            }
                        }
                        Column {
                            Layout.fillWidth: true
                            spacing: 1
                            ManropeText {
                                text: row.modelData.label
                                size: 14
                                weight: Font.DemiBold
                                color: MacTheme.ink
                            }
                            ManropeText {
                                objectName: "email"
                                visible: row.modelData.linked
                                width: parent.width
                                text: row.modelData.email
                                size: 12
                                color: MacTheme.muted
                                elide: Text.ElideRight
                            }
                        }
                        Row {
                            objectName: "linkedMark"
                            visible: row.modelData.linked
                            Layout.rightMargin: 14
                            spacing: 4
                            SymbolIcon {
                                anchors.verticalCenter: parent.verticalCenter
                                name: "checkmark"
                                size: 12
                                color: Theme.success
                            }
                            ManropeText {
                                text: qsTranslate("Mac", "Linked")
                                size: 12
                                weight: Font.DemiBold
                                color: Theme.success
                            }
                        }
                        ManropeText {
                            objectName: "notLinked"
                            visible: row.modelData.known && !row.modelData.linked && row.modelData.key !== "linkedin"
                            Layout.rightMargin: 14
                            text: qsTranslate("Mac", "Not linked")
                            size: 12
                            color: MacTheme.faint
                        }
                        // The list could not be loaded (offline): no claim
                        // either way, the reason shows under the list.
                        ManropeText {
                            objectName: "linkUnknown"
                            visible: !row.modelData.known && signIns.problem !== ""
                            Layout.rightMargin: 14
                            text: qsTranslate("Mac", "Unknown")
                            size: 12
                            color: MacTheme.faint
                        }
                        CompactInkButton {
                            objectName: "linkLinkedIn"
                            visible: row.modelData.known && !row.modelData.linked && row.modelData.key === "linkedin"
                            Layout.rightMargin: 14
                            text: qsTranslate("Mac", "Link")
                            onClicked: signIns.link()
                        }
                    }
                    Rectangle {
                        visible: row.modelData.key !== "linkedin"
                        width: parent.width
                        height: 1
                        color: MacTheme.divider
                    }
                }
            }
        }
    }

    ManropeText {
        objectName: "signInProblem"
        Layout.fillWidth: true
        visible: signIns.problem !== ""
        text: signIns.problem
        size: 12
        color: Theme.danger
        wrapMode: Text.Wrap
    }
}
