import QtQuick
import Kirun
import Kirun.Setup

// The signed-in window's content: the shell with the selected section, and a
// call link opened by the person covering the whole window on the stage.
Item {
    id: home

    // The root model (the account, homeRoom, homeNick, requestSignOut()).
    required property var app
    property var languages: []
    property var saves
    property alias tab: content.tab
    readonly property alias windowTitle: content.windowTitle
    readonly property alias shell: shell
    // The account as the shell shows it.
    readonly property var user: app.hasUser ? {
        "name": app.userName,
        "email": app.userEmail,
        "photoUrl": app.userPhotoUrl,
        "uiLang": app.userUiLang
    } : null

    // The link-room cover was closed: planned calls may have changed.
    signal linkRoomClosed

    HomeContent {
        id: content
    }
    onLinkRoomClosed: content.notify("kirunCallsChanged")

    // A nickname link opened while the window is shown brings the
    // conversations forward; one already waiting when it first shows does not.
    property string seenNick: app.homeNick || ""
    Connections {
        target: home.app
        ignoreUnknownSignals: true
        function onHomeNickChanged() {
            const nick = home.app.homeNick || "";
            if (nick !== "" && nick !== home.seenNick)
                home.tab = "conversations";
            home.seenNick = nick;
        }
    }

    MacShell {
        id: shell
        anchors.fill: parent
        tab: home.tab
        user: home.user
        languages: home.languages
        saves: home.saves
        sections: ({ "profile": profileSection })
        onTabChosen: tab => home.tab = tab
        onSignOutChosen: home.app.requestSignOut()
    }

    Component {
        id: profileSection
        MacProfile {
            // qmllint disable unqualified
            app: home.app
            // qmllint enable unqualified
        }
    }

    MacCover {
        item: home.app.homeRoom || ""
        screen: Component {
            LinkRoomPlaceholder {}
        }
        onCloseRequested: home.app.homeRoom = ""
        onDismissed: home.linkRoomClosed()
    }
}
