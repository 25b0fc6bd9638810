import QtQuick
import Kirun.Design

// The small heading above a group of cards in a conversation; `text` is
// already worded by the caller.
ManropeText {
    leftPadding: 4
    size: 13
    weight: Font.DemiBold
    color: Theme.muted
    Accessible.role: Accessible.Heading
    Accessible.name: text
}
