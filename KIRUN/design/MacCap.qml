import QtQuick
import QtQuick.Layouts
import Kirun.Design

// A section caption of the desktop panes: the title in capitals, small and
// grey, with an optional note at the trailing end. Callers pass translated
// texts.
RowLayout {
    id: cap

    property string title
    property string trailing

    Layout.fillWidth: true

    ManropeText {
        text: Interface.upper(cap.title)
        size: 11
        weight: Font.Medium
        tracking: 0.6
        color: MacTheme.muted
        Accessible.role: Accessible.Heading
        // The title as written: capitals would be spelled out.
        Accessible.name: cap.title
    }
    Item {
        Layout.fillWidth: true
    }
    ManropeText {
        visible: cap.trailing.length > 0
        text: cap.trailing
        size: 12
        color: MacTheme.muted
    }
}
