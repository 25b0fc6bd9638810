import QtQuick
import QtQuick.Layouts
import Kirun.Design

// The live call screen's frame: the top note, the stage, an optional block
// under the stage, the controls and the line that says what the user hears.
// Two flexible spaces share the height that is left; nothing scrolls.
Rectangle {
    id: layout

    property Item topArea
    property Item stageArea
    property Item controlsArea
    property Item extraArea
    property string hear

    color: Theme.white

    ColumnLayout {
        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        anchors.topMargin: 12
        anchors.bottomMargin: 12
        spacing: 12

        CallSlot {
            Layout.fillWidth: true
            content: layout.topArea
        }
        Item {
            Layout.fillHeight: true
            Layout.minimumHeight: 8
        }
        CallSlot {
            Layout.fillWidth: true
            content: layout.stageArea
        }
        CallSlot {
            Layout.fillWidth: true
            visible: layout.extraArea !== null
            content: layout.extraArea
        }
        Item {
            Layout.fillHeight: true
            Layout.minimumHeight: 8
        }
        CallSlot {
            Layout.fillWidth: true
            content: layout.controlsArea
            centred: true
        }
        ManropeText {
            objectName: "hearLine"
            Layout.fillWidth: true
            text: layout.hear
            size: 12
            weight: Font.DemiBold
            color: CallTheme.slate
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }
    }
}
