import QtQuick
import Kirun.Design

// Draws the open card of a MacModals presenter over the whole window: a dimmed
// backdrop (a click on it dismisses), the card at its own size on a rounded
// white ground with a deep soft shadow, and Escape to dismiss. Lay it over
// the window's whole content (anchors.fill) and above it (z).
//
// A card closes itself with `CloseWindow.close()`: inside the layer that
// dismisses it (and runs its close action).
Item {
    id: layer

    property MacModals modals

    readonly property bool showing: modals !== null && modals.isOpen
    readonly property Item card: loader.item as Item

    visible: showing || opacity > 0
    opacity: 0
    enabled: showing

    // The layer fades in and out over 0.15 s; a card taken down stays
    // until it has faded.
    NumberAnimation {
        id: fade
        target: layer
        property: "opacity"
        duration: 150
        easing.type: Easing.OutQuad
        onFinished: {
            if (!layer.showing)
                loader.sourceComponent = undefined
        }
    }

    // The backdrop: also catches every click and wheel turn outside the card,
    // so nothing behind it reacts while a card is open.
    Rectangle {
        id: backdrop
        anchors.fill: parent
        color: Qt.rgba(0, 0, 0, 0.18)

        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.AllButtons
            hoverEnabled: true
            onClicked: layer.modals.dismiss()
            onWheel: wheel => wheel.accepted = true
        }
    }

    Item {
        id: frame
        anchors.centerIn: parent
        width: layer.card ? layer.card.implicitWidth : 0
        height: layer.card ? layer.card.implicitHeight : 0

        SoftShadow {
            anchors.fill: parent
            cornerRadius: 24
            color: Qt.rgba(0, 0, 0, 0.16)
            blur: 30
            offsetY: 16
            visible: loader.item !== null
        }

        Rectangle {
            id: ground
            anchors.fill: parent
            radius: 24
            // Snapshot pictures use the plain fill; otherwise the card is a
            // frosted white over a light material (no blur exists here, so
            // the material is its light tint).
            color: Design.isSnapshot ? Qt.rgba(1, 1, 1, 0.92) : Qt.rgba(0.985, 0.985, 0.99, 0.97)
            visible: loader.item !== null
            border.width: Design.isSnapshot ? 0 : 1
            border.color: Qt.rgba(1, 1, 1, 0.6)
        }

        // Clicks inside the card stay in the card.
        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.AllButtons
        }

        Loader {
            id: loader
            anchors.fill: parent
            focus: true
            CloseWindow.handler: function () {
                layer.modals.dismiss();
            }
            onLoaded: layer.focusCard()
        }
    }

    Shortcut {
        sequence: "Escape"
        enabled: layer.showing
        context: Qt.WindowShortcut
        onActivated: layer.modals.dismiss()
    }

    Connections {
        target: layer.modals
        function onContentChanged() { layer.reload() }
    }

    function reload() {
        const wanted = modals ? modals.content : null
        if (wanted === null) {
            // Keep the card while the layer fades out.
            return
        }
        if (focusBefore === null && !layer.holds(layer, Window.activeFocusItem))
            focusBefore = Window.activeFocusItem
        loader.sourceComponent = undefined
        loader.sourceComponent = wanted
    }

    // The keyboard focus: in the card's first field while it is open (on what
    // the card itself focuses, or on the card, whose own keys then work, when
    // it has no field), held inside the card, and back where it was once the
    // card has gone.
    property Item focusBefore: null
    function holds(outer: Item, item: Item): bool {
        for (let up = item; up; up = up.parent) {
            if (up === outer)
                return true
        }
        return false
    }
    function focusCard() {
        if (!layer.showing || !layer.card)
            return
        layer.card.forceActiveFocus(Qt.OtherFocusReason)
        if (Window.activeFocusItem !== layer.card)
            return
        const reason = KeyboardUse.active ? Qt.TabFocusReason : Qt.OtherFocusReason
        const field = layer.firstInCard(item => item.cursorVisible !== undefined)
        if (field)
            field.forceActiveFocus(reason)
    }
    // The first item of the card's Tab order that `wanted` accepts.
    function firstInCard(wanted: var): Item {
        let first = null
        for (let item = layer.card.nextItemInFocusChain(true); item && item !== first && layer.holds(layer.card, item);
             item = item.nextItemInFocusChain(true)) {
            if (first === null)
                first = item
            if (wanted(item))
                return item
        }
        return null
    }
    Connections {
        target: layer.Window.window
        enabled: layer.showing && loader.item !== null
        // Tab out of the card's last control comes round to its first; a
        // popup the card opens (in the window's overlay) keeps its focus.
        function onActiveFocusItemChanged() {
            const focused = layer.Window.activeFocusItem
            if (!layer.showing || !focused || layer.holds(layer, focused) || !layer.holds(layer.parent, focused))
                return
            refocus.restart()
        }
    }
    Timer {
        id: refocus
        interval: 0
        onTriggered: {
            const first = layer.showing && layer.card ? layer.firstInCard(() => true) : null
            if (first)
                first.forceActiveFocus(Qt.TabFocusReason)
        }
    }

    onShowingChanged: {
        if (!showing && focusBefore) {
            focusBefore.forceActiveFocus(KeyboardUse.active ? Qt.TabFocusReason : Qt.OtherFocusReason)
            focusBefore = null
        }
        fade.stop()
        fade.to = showing ? 1 : 0
        fade.start()
    }

    Component.onCompleted: {
        // A card already open when the layer appears is shown at once.
        opacity = showing ? 1 : 0
        reload()
    }
}
