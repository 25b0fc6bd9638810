import QtQuick
import Kirun.Design
import Kirun.Call

// A guest's call has ended: with whom and how long, and "Close". Stands in
// until the guest's own after-call screen exists.
Column {
    id: ended
    objectName: "guestEnded"

    required property SummaryScreen summary
    property string hostName

    signal close

    spacing: 16
    topPadding: 120

    ManropeText {
        anchors.horizontalCenter: parent.horizontalCenter
        text: qsTranslate("Default", "Conversation ended")
        size: 28
        weight: Font.Bold
        color: Theme.ink
    }
    ManropeText {
        anchors.horizontalCenter: parent.horizontalCenter
        visible: ended.summary.hasPartner || ended.hostName.length > 0
        text: qsTranslate("Default", "with %1").arg(ended.summary.hasPartner ? ended.summary.partnerName : ended.hostName)
        size: 15
        color: Theme.muted
    }
    ManropeText {
        anchors.horizontalCenter: parent.horizontalCenter
        text: ended.summary.duration
        size: 24
        weight: Font.Bold
        color: Theme.ink
    }
    PrimaryButton {
        objectName: "guestClose"
        anchors.horizontalCenter: parent.horizontalCenter
        width: 200
        text: qsTranslate("Default", "Close")
        onClicked: ended.close()
    }
}
