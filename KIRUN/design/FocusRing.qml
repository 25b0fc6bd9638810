import QtQuick
import QtQuick.Templates as T
import Kirun.Design

// The keyboard focus ring around a control's shape: shown only when focus
// came from the keyboard (the control's `visualFocus`), so mouse users never
// see it.
ItemFocusRing {
    property T.Control control

    visible: control !== null ? control.visualFocus : target !== null && target.activeFocus && keysUsed
}
