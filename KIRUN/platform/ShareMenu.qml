import QtQuick
import QtQuick.Controls
import Kirun.Platform

// The share control of the Linux desktop, which has no share sheet: a menu
// that copies `shareText` or puts it into a new e-mail. The control that
// opens it is the caller's:
//     MacPill { onClicked: share.popup() }
//     ShareMenu { id: share; shareText: page.link }
Menu {
    id: menu

    required property string shareText

    MenuItem {
        objectName: "shareCopy"
        Accessible.onPressAction: if (enabled) clicked()
        text: qsTranslate("Default", "Copy")
        onTriggered: ShareActions.copy(menu.shareText)
    }
    MenuItem {
        objectName: "shareEmail"
        Accessible.onPressAction: if (enabled) clicked()
        text: qsTranslate("Default", "Email…")
        onTriggered: ShareActions.email(menu.shareText)
    }
}
