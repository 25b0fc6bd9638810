import QtQuick
import Kirun.Design

// The title over a section of the plan form.
ManropeText {
    size: 12
    weight: Font.Medium
    color: Theme.muted
}
