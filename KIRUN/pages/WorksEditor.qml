// Repeater delegates read the editor by id, which the Qt 6.4 linter reports
// as unqualified.
// qmllint disable unqualified
import QtQuick
import QtQuick.Layouts
import Kirun.Design
import Kirun.Pages

// The page's works (projects of a company): a hint, one card per work and
// the add row while there is room for another.
ColumnLayout {
    id: editor

    required property MyPageModel model

    spacing: 10

    ManropeText {
        Layout.fillWidth: true
        text: qsTranslate("Pages", "Just paste a link to your app in the App Store or Google Play: its name, icon and screenshots will appear by themselves.")
        size: 13
        color: Theme.muted
        wrapMode: Text.Wrap
    }
    Repeater {
        model: editor.model.works
        delegate: WorkCard {
            Layout.fillWidth: true
            page: editor.model
        }
    }
    AddRow {
        objectName: "addWork"
        Layout.fillWidth: true
        visible: editor.model.works.count < 6
        title: editor.model.isCompany ? qsTranslate("Mac", "Add project") : qsTranslate("Mac", "Add work")
        onClicked: editor.model.addWork()
    }
}
