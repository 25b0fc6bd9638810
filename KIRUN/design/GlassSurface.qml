import QtQuick
import Kirun.Design

// The white surface behind cards, rows and fields of the shared views. Its
// border and shadow are fully transparent in every look, so it shows as a
// plain white shape. `capsule` rounds it fully.
Rectangle {
    property bool capsule: false

    radius: capsule ? height / 2 : 0
    color: Theme.white
}
