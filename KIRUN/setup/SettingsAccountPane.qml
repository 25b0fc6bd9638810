// The confirmation card is made by a component of this file and reads its
// ids, which the Qt 6.4 linter reports as unqualified.
// qmllint disable unqualified
import QtQuick
import QtQuick.Layouts
import Kirun.Design
import Kirun.Setup

// The "Account" tab: the linked sign-ins, signing out, deleting the account
// (confirmed in the window's modal card) and the legal pages.
ColumnLayout {
    id: pane

    required property QtObject app
    required property SettingsModel settings
    property MacModals macModals
    readonly property alias confirmDelete: confirmation.isPresented

    spacing: 16

    MacCardBox {
        Layout.fillWidth: true
        MacSignIns {
            Layout.fillWidth: true
            app: pane.app
        }
    }

    MacCardBox {
        Layout.fillWidth: true
        MacPill {
            objectName: "signOutButton"
            Layout.fillWidth: true
            ghost: true
            text: qsTranslate("Mac", "Sign out of the account")
            onClicked: pane.settings.signOut()
        }
        MacPill {
            objectName: "deleteButton"
            Layout.fillWidth: true
            ghost: true
            foreground: Theme.danger
            enabled: !pane.settings.deleting
            text: qsTranslate("Mac", "Delete account")
            onClicked: confirmation.isPresented = true
        }
        ManropeText {
            objectName: "deleteError"
            Layout.fillWidth: true
            visible: pane.settings.deleteError !== ""
            text: pane.settings.deleteError
            size: 12
            color: Theme.danger
            wrapMode: Text.Wrap
        }
        ManropeText {
            Layout.fillWidth: true
            text: qsTranslate("Mac", "Deleting erases the profile, people and history.")
            size: 12
            color: MacTheme.muted
            wrapMode: Text.Wrap
        }
        Row {
            spacing: 6
            ManropeText {
                text: "<u>" + qsTranslate("Mac", "Terms of use") + "</u>"
                Accessible.role: Accessible.Link
                Accessible.name: qsTranslate("Mac", "Terms of use")
                Accessible.onPressAction: Qt.openUrlExternally(pane.settings.webBase + "/terms")
                textFormat: Text.StyledText
                size: 12
                color: MacTheme.muted
                MouseArea {
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: Qt.openUrlExternally(pane.settings.webBase + "/terms")
                }
            }
            ManropeText { text: "·"; size: 12; color: MacTheme.muted }
            ManropeText {
                text: "<u>" + qsTranslate("Mac", "Privacy policy") + "</u>"
                Accessible.role: Accessible.Link
                Accessible.name: qsTranslate("Mac", "Privacy policy")
                Accessible.onPressAction: Qt.openUrlExternally(pane.settings.webBase + "/privacy")
                textFormat: Text.StyledText
                size: 12
                color: MacTheme.muted
                MouseArea {
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: Qt.openUrlExternally(pane.settings.webBase + "/privacy")
                }
            }
        }
    }

    MacModalOpener {
        id: confirmation
        modals: pane.macModals
        content: Component {
            DeleteAccountCard {
                onConfirmed: {
                    confirmation.isPresented = false
                    pane.settings.deleteAccount()
                }
                onCancelled: confirmation.isPresented = false
            }
        }
    }
}
