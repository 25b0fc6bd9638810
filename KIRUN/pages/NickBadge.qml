import QtQuick
import QtQuick.Controls
import Kirun.Design
import Kirun.Pages

// What the nickname field says about its nickname.
Item {
    id: badge

    required property int state

    implicitWidth: state === MyPageModel.Checking ? 16 : label.implicitWidth
    implicitHeight: 20

    BusyIndicator {
        anchors.centerIn: parent
        width: 16
        height: 16
        visible: badge.state === MyPageModel.Checking
        running: visible
    }
    ManropeText {
        id: label
        objectName: "nickBadge"
        anchors.verticalCenter: parent.verticalCenter
        visible: badge.state !== MyPageModel.Checking
        size: 14
        weight: Font.DemiBold
        text: {
            switch (badge.state) {
            case MyPageModel.Mine:
                return qsTranslate("Mac", "your nickname")
            case MyPageModel.Free:
                return qsTranslate("Mac", "✓ free")
            case MyPageModel.Taken:
                return qsTranslate("Mac", "taken")
            case MyPageModel.Reserved:
                return qsTranslate("Mac", "reserved")
            case MyPageModel.Invalid:
                return qsTranslate("Mac", "not valid")
            default:
                return ""
            }
        }
        color: badge.state === MyPageModel.Mine ? MacTheme.muted
             : badge.state === MyPageModel.Free ? Theme.success : Theme.danger
    }
}
