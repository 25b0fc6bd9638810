import QtQuick
import Kirun.Design

// A section title of the search panel: upper case, small and muted.
ManropeText {
    leftPadding: 14
    rightPadding: 14
    topPadding: 6
    bottomPadding: 2
    font.capitalization: Font.AllUppercase
    size: 11
    weight: Font.DemiBold
    color: Theme.muted
}
