import QtQuick
import Kirun.Design
import Kirun.Conversations

// One message row that slides aside while the times are revealed: the
// user's own rows by the whole reveal, received ones by a nudge, and the
// message's time fades in at the trailing edge.
Item {
    id: row

    default property alias content: holder.data
    property real reveal: 0
    property bool slides: false
    property string timeText

    readonly property bool rightToLeft: LayoutMirroring.enabled

    implicitWidth: parent ? parent.width : 300
    implicitHeight: holder.childrenRect.height

    Item {
        id: holder
        width: row.width
        height: childrenRect.height
        x: TimelineMath.contentOffset(row.reveal, row.slides, row.rightToLeft)
    }
    ManropeText {
        objectName: "timeLabel"
        anchors.verticalCenter: parent.verticalCenter
        x: (row.rightToLeft ? 0 : row.width - width) + TimelineMath.labelOffset(row.reveal, row.rightToLeft)
        text: row.timeText
        size: 11
        color: Theme.muted
        opacity: TimelineMath.labelOpacity(row.reveal)
        Accessible.ignored: true
    }
    // A row of the timeline: its note texts inside, its time told after them.
    Accessible.role: Accessible.ListItem
    Accessible.description: timeText
}
