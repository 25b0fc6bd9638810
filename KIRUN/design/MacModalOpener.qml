import QtQuick
import Kirun.Design

// Opens `content` as a card of `modals` while `isPresented` is true. The flag
// is the opener's own: set it to open the card; it turns false again however
// the card closes (backdrop, Escape, the card's closeWindow). Turning it false
// closes whatever card is open at that moment. Without a presenter it does
// nothing.
QtObject {
    id: opener

    property MacModals modals
    property Component content
    property bool isPresented: false

    function sync() {
        if (!modals)
            return
        if (isPresented)
            modals.present(content, () => opener.isPresented = false)
        else if (modals.isOpen)
            modals.dismiss()
    }

    onIsPresentedChanged: sync()
    Component.onCompleted: {
        if (isPresented)
            sync()
    }
}
