import QtQuick
import Kirun

// The signed-in window's content as the app builds it: the shell with the
// rail, the section HomeSections.cpp registers for the session's tab (made
// with the session and the window's modal presenter) and the modal layer,
// filling the window and mirrored for right-to-left.
Item {
    id: host

    required property HomeSession session
    property bool rightToLeft: false
    readonly property MacShell shell: shell

    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    LayoutMirroring.enabled: rightToLeft
    LayoutMirroring.childrenInherit: true

    MacShell {
        id: shell
        anchors.fill: parent
        session: host.session
        account: ShellAccount {
            name: "Sam Rivera"
            email: "sam@example.com"
            uiLang: "en"
        }
        language: ShellLanguage {}
    }
}
