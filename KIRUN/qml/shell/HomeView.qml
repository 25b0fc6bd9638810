import QtQuick
import Kirun
import Kirun.Guest

// The signed-in window's content: the shell with the selected section, and a
// call link opened by the person covering the whole window on the stage.
// Everything apart from drawing (the account's models, its realtime line,
// the badge, section switches) is the session's, made and ended with this
// content.
Item {
    id: home

    // The root model (the account, homeRoom, requestSignOut()).
    required property var app
    required property ShellLanguage language
    readonly property HomeSession session: content.session
    readonly property string windowTitle: content.session.windowTitle
    readonly property alias shell: shell
    // The account as the shell shows it.
    readonly property ShellAccount account: ShellAccount {
        name: home.app.hasUser ? home.app.userName : ""
        email: home.app.hasUser ? home.app.userEmail : ""
        photoUrl: home.app.hasUser ? home.app.userPhotoUrl : ""
        uiLang: home.app.hasUser ? home.app.userUiLang : ""
    }

    // The screen of a call link (tests put their own).
    property Component linkRoomScreen: Component {
        LinkRoomView {}
    }

    // The link-room cover was closed: planned calls may have changed.
    signal linkRoomClosed

    HomeContent {
        id: content
    }

    MacShell {
        id: shell
        anchors.fill: parent
        session: home.session
        account: home.account
        language: home.language
        onSignOutChosen: home.app.requestSignOut()
    }

    MacCover {
        item: home.app.homeRoom || ""
        screen: home.linkRoomScreen
        onCloseRequested: home.app.homeRoom = ""
        onDismissed: {
            home.session.linkRoomClosed();
            home.linkRoomClosed();
        }
    }
}
