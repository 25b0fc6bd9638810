import QtQuick
import Kirun

// The signed-in window's content: the shell with the selected section, and a
// call link opened by the person covering the whole window on the stage.
Item {
    id: home

    // The root model (phase, user, pendingRoom, homeNick, signOut()).
    required property var app
    property var languages: []
    property var saves
    property string tab: "calls"
    readonly property alias shell: shell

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
        user: home.app.user
        languages: home.languages
        saves: home.saves
        onTabChosen: tab => home.tab = tab
        onSignOutChosen: home.app.signOut()
    }

    MacCover {
        item: home.app.homeRoom || ""
        screen: Component {
            LinkRoomPlaceholder {}
        }
        onCloseRequested: home.app.pendingRoom = ""
        onDismissed: home.app.callsChanged()
    }
}
