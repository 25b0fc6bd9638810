import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kirun.Design
import Kirun.Platform
import Kirun.Pages

// A company page's logo (picked from a file and uploaded at once; right
// click removes it) and its name.
RowLayout {
    id: header

    required property MyPageModel model
    readonly property bool uploading: PagePictures.revision >= 0 && PagePictures.isUploading(model.localID)
    readonly property string logo: Design.avatarPhotoUrl(model.logoUrl)
    readonly property bool hasLogo: logo !== ""

    spacing: 14

    FilePicker {
        id: picker
        objectName: "logoPicker"
        images: true
        title: qsTranslate("Pages", "Picture")
        onChosen: path => PagePictures.uploadLogo(header.model, path)
    }

    Item {
        Layout.preferredWidth: 64
        Layout.preferredHeight: 64
        AbstractButton {
            objectName: "logoButton"
            Accessible.onPressAction: if (enabled) clicked()
            Accessible.name: qsTranslate("Default", "Choose a logo")
            anchors.fill: parent
            enabled: header.model.canSave && !picker.busy && !header.uploading
            onClicked: picker.open()
            contentItem: Rectangle {
                radius: 32
                color: Qt.rgba(Theme.ink.r, Theme.ink.g, Theme.ink.b, 0.06)
                clip: true
                // A logo address that is no web address shows the
                // placeholder; a logo that fails to load, the empty circle.
                RoundPhoto {
                    objectName: "logo"
                    anchors.fill: parent
                    radius: 32
                    visible: header.hasLogo
                    source: header.logo
                }
                SymbolIcon {
                    objectName: "logoPlaceholder"
                    anchors.centerIn: parent
                    visible: !header.hasLogo
                    name: "building.2"
                    size: 22
                    color: Theme.muted
                }
                BusyIndicator {
                    anchors.centerIn: parent
                    visible: header.uploading
                    running: visible
                }
            }
            background: Item {}
        }
        TapHandler {
            acceptedButtons: Qt.RightButton
            onTapped: {
                if (header.model.logoUrl !== "")
                    logoMenu.popup()
            }
        }
        Menu {
            id: logoMenu
            MenuItem {
                Accessible.onPressAction: if (enabled) clicked()
                text: qsTranslate("Default", "Remove logo")
                onTriggered: header.model.requestRemoveLogo()
            }
        }
    }
    ColumnLayout {
        Layout.fillWidth: true
        spacing: 4
        TextField {
            id: nameField
            objectName: "companyNameField"
            Accessible.name: qsTranslate("Default", "Company name")
            Layout.fillWidth: true
            leftPadding: 0
            placeholderText: qsTranslate("Default", "Company name")
            text: header.model.name
            font.family: "Manrope"
            font.pixelSize: 18
            font.weight: Font.Bold
            color: Theme.ink
            background: null
            onTextEdited: {
                const kept = Design.trimToLimit(nameField.text, 80)
                // Cut the way typing edits, not by assigning the text: an
                // assignment would end the binding, and the field would stop
                // showing the page (the trimmed text a save brings back).
                if (kept !== nameField.text)
                    nameField.remove(kept.length, nameField.text.length)
                header.model.name = kept
            }
        }
        ManropeText {
            text: qsTranslate("Default", "Tap the circle to add a logo")
            size: 12
            color: Theme.muted
        }
    }
}
