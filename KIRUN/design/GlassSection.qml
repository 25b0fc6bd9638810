import QtQuick
import Kirun.Design

// A titled section of the setup and settings screens: a small upper-case
// title (a key of the default string table), an optional hint at the end of
// the title row, and the caller's content below.
Column {
    id: section

    property string title
    property string trailing
    default property alias content: body.data

    spacing: 8

    Item {
        width: section.width
        height: Math.max(titleText.implicitHeight, hint.implicitHeight)

        ManropeText {
            id: titleText
            anchors.left: parent.left
            anchors.right: hint.left
            anchors.rightMargin: 8
            text: Interface.upper(qsTranslate("Default", section.title))
            size: 12
            weight: Font.DemiBold
            tracking: 1
            color: Theme.muted
            elide: Text.ElideRight
            horizontalAlignment: Text.AlignLeft // mirrored in right-to-left layouts
        }
        ManropeText {
            id: hint
            anchors.right: parent.right
            anchors.baseline: titleText.baseline
            text: section.trailing.length > 0 ? qsTranslate("Default", section.trailing) : ""
            size: 11
            color: Theme.muted
            visible: section.trailing.length > 0
        }
    }

    Item {
        id: body
        width: section.width
        implicitHeight: childrenRect.height
        height: implicitHeight
    }
}
