import QtQuick
import Kirun.Calls
import Kirun.Design

// The small line of timing under a call's name: the minutes left in the last
// hour, "already started", or their clock time and whether they have the
// app. `line` is one of CallsScreen's lines (or its next call).
ManropeText {
    property var line

    readonly property bool urgent: line !== undefined && line !== null && line.timingKind !== "detail"

    text: line ? line.timing : ""
    size: 12
    color: urgent ? Qt.rgba(192 / 255, 95 / 255, 0, 1) : MacTheme.muted
    elide: Text.ElideRight
    maximumLineCount: 1
}
