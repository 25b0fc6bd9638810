import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kirun.Design
import Kirun.Platform
import Kirun.Pages

// One work: its picture (picked from a file, uploaded at once), its title
// and two links, and a remove button.
Rectangle {
    id: card

    required property MyPageModel page
    required property string localID
    required property string title
    required property string url
    required property string url2
    required property string imageUrl
    required property string foundUrl

    objectName: "workCard"
    implicitHeight: Math.max(fields.implicitHeight, 80) + 24
    radius: 16
    color: MacTheme.white

    FilePicker {
        id: picker
        objectName: "workPicker"
        images: true
        title: qsTranslate("Pages", "Picture")
        onChosen: path => PagePictures.uploadWork(card.page, card.localID, path)
    }

    RowLayout {
        anchors.fill: parent
        anchors.margins: 12
        spacing: 12

        AbstractButton {
            id: pictureButton
            objectName: "workPicture"
            Accessible.onPressAction: if (pictureButton.enabled) pictureButton.clicked()
            Layout.alignment: Qt.AlignTop
            Layout.preferredWidth: 80
            Layout.preferredHeight: 80
            enabled: card.page.canSave && !picker.busy && !uploading
            readonly property bool uploading: PagePictures.revision >= 0 && PagePictures.isUploading(card.localID)
            Accessible.name: qsTranslate("Pages", "Picture")
            onClicked: picker.open()
            contentItem: WorkThumbnail {
                imageUrl: card.imageUrl
                foundUrl: card.foundUrl
                uploading: pictureButton.uploading
            }
            background: Item {}
            TapHandler {
                acceptedButtons: Qt.RightButton
                onTapped: {
                    if (card.imageUrl !== "")
                        pictureMenu.popup()
                }
            }
            Menu {
                id: pictureMenu
                MenuItem {
                    Accessible.onPressAction: if (enabled) clicked()
                    text: qsTranslate("Pages", "Remove picture")
                    onTriggered: card.page.requestRemoveWorkImage(card.localID)
                }
            }
        }

        ColumnLayout {
            id: fields
            Layout.fillWidth: true
            spacing: 0
            WorkField {
                objectName: "workTitle"
                Layout.fillWidth: true
                text: card.title
                placeholder: qsTranslate("Pages", "Title")
                weight: Font.DemiBold
                max: 60
                onEdited: text => card.page.setWorkTitle(card.localID, text)
            }
            Rectangle {
                Layout.fillWidth: true
                Layout.preferredHeight: 1
                color: Qt.rgba(Theme.ink.r, Theme.ink.g, Theme.ink.b, 0.08)
            }
            WorkField {
                objectName: "workUrl"
                Layout.fillWidth: true
                text: card.url
                placeholder: qsTranslate("Pages", "Link: App Store, Google Play or website")
                onEdited: text => card.page.setWorkUrl(card.localID, text)
            }
            Rectangle {
                Layout.fillWidth: true
                Layout.preferredHeight: 1
                color: Qt.rgba(Theme.ink.r, Theme.ink.g, Theme.ink.b, 0.08)
            }
            WorkField {
                objectName: "workUrl2"
                Layout.fillWidth: true
                text: card.url2
                placeholder: qsTranslate("Pages", "Second link, e.g. Google Play")
                onEdited: text => card.page.setWorkUrl2(card.localID, text)
            }
        }

        AbstractButton {
            Accessible.onPressAction: if (enabled) clicked()
            Layout.alignment: Qt.AlignTop
            Layout.topMargin: 10
            Layout.preferredWidth: 24
            Layout.preferredHeight: 24
            Accessible.name: qsTranslate("Mac", "Remove")
            onClicked: card.page.removeWork(card.localID)
            contentItem: SymbolIcon {
                name: "minus.circle.fill"
                size: 20
                color: Theme.faint
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
            background: Item {}
        }
    }
}
