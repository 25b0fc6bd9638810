import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kirun.Design
import Kirun.Pages

// The floating bar while a page has unsaved changes: "Draft" for a page the
// service has not stored yet, else "There are unsaved changes", and the button
// that creates or updates it (off while the page cannot be saved).
Rectangle {
    id: bar

    property MyPageModel model
    signal save

    implicitWidth: row.implicitWidth + 16 + 8
    implicitHeight: 60
    radius: height / 2
    color: MacTheme.white
    border.width: 1
    border.color: MacTheme.line

    RowLayout {
        id: row
        x: 16
        anchors.verticalCenter: parent.verticalCenter
        spacing: 14
        Rectangle {
            width: 8
            height: 8
            radius: 4
            color: MacTheme.accent
        }
        ManropeText {
            objectName: "saveBarText"
            text: bar.model && bar.model.pageID === "" ? qsTranslate("Mac", "Draft")
                                                  : qsTranslate("Mac", "There are unsaved changes")
            size: 14
            weight: Font.Medium
            color: MacTheme.ink
        }
        BusyIndicator {
            visible: bar.model !== null && bar.model.saving
            running: visible
            Layout.preferredWidth: 18
            Layout.preferredHeight: 18
        }
        MacPill {
            objectName: "saveButton"
            enabled: bar.model !== null && bar.model.canSave
            text: bar.model && bar.model.pageID === "" ? qsTranslate("Mac", "Create page") : qsTranslate("Mac", "Update")
            onClicked: bar.save()
        }
    }
}
