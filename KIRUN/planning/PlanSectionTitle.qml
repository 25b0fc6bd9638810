import QtQuick
import Kirun.Design

// A section title of the search panel: upper case, small and muted.
ManropeText {
    // The title as written; shown in capitals of the interface language.
    property string title
    text: Interface.upper(title)
    leftPadding: 14
    rightPadding: 14
    topPadding: 6
    bottomPadding: 2
    size: 11
    weight: Font.DemiBold
    color: Theme.muted
}
