import QtQuick
import QtTest
import Kirun.Design

// The avatar's letter, shape and type, the compact ink button and the card
// pieces of the desktop panes.
Item {
    id: root
    width: 400
    height: 300

    Avatar { id: round50; size: 50; name: "ann" }
    Avatar { id: square50; x: 60; size: 50; square: true; name: "ann" }
    Avatar { id: at42; x: 120; size: 42; name: "Ann" }
    Avatar { id: at34; x: 170; size: 34; name: "Ann" }
    Avatar { id: fileAddress; x: 210; size: 34; name: "Ann"; photoUrl: "file:///etc/hostname" }
    CompactInkButton { id: ink; y: 80; text: "Link LinkedIn" }
    MacCap { id: cap; y: 130; width: 300; title: "Sign-ins" }
    MacCap { id: capWithNote; y: 160; width: 300; title: "Works"; trailing: "2 / 6" }
    MacCardBox { id: card; y: 190; width: 300; ManropeText { text: "Inside" } }

    function findByName(item, name) {
        if (item.objectName === name)
            return item
        for (let i = 0; i < item.children.length; ++i) {
            const found = findByName(item.children[i], name)
            if (found)
                return found
        }
        return null
    }

    TestCase {
        name: "Avatar"
        when: windowShown

        function test_initial_data() {
            return [
                { tag: "lower-case a", name: "anna", initial: "A" },
                { tag: "sharp s", name: "ßen", initial: "SS" },
                { tag: "leading space", name: " Ann", initial: " " },
                { tag: "emoji", name: "👩🏽‍💻 Dev", initial: "👩🏽‍💻" },
                { tag: "combining accent", name: "e\u0301mile", initial: "E\u0301" },
                { tag: "empty", name: "", initial: "" },
                { tag: "Turkish i, not the locale's", name: "ipek", initial: "I" }
            ]
        }
        function test_initial(data) {
            compare(Design.avatarInitial(data.name), data.initial)
        }

        function test_shapeAndType() {
            compare(square50.cornerRadius, 14)
            compare(round50.cornerRadius, 25)
            compare(round50.width, 50)
            compare(round50.height, 50)
            compare(findByName(at42, "avatarInitial").font.pixelSize, 17)
            compare(findByName(at34, "avatarInitial").font.pixelSize, 14)
            compare(findByName(round50, "avatarInitial").text, "A")
        }

        function test_onlyWebPhotosLoad_data() {
            return [
                { tag: "https", address: "https://kirun.example/p.png", allowed: true },
                { tag: "http from this machine", address: "http://127.0.0.1:8080/p.png", allowed: true },
                { tag: "http elsewhere", address: "http://kirun.example/p.png", allowed: false },
                { tag: "local file", address: "file:///etc/hostname", allowed: false },
                { tag: "resource", address: "qrc:/qt/qml/Kirun/Design/portraits/Voice.svg", allowed: false },
                { tag: "no address", address: "", allowed: false },
                { tag: "not an address", address: "::::", allowed: false }
            ]
        }
        function test_onlyWebPhotosLoad(data) {
            compare(Design.avatarPhotoUrl(data.address).toString() !== "", data.allowed)
        }

        function test_aLocalFileKeepsTheLetter() {
            wait(50)
            verify(!fileAddress.photoShown)
            compare(findByName(fileAddress, "avatarInitial").text, "A")
        }

        function test_compactInkButton() {
            compare(ink.height, 36)
            compare(ink.leftPadding, 20)
            compare(ink.contentItem.font.weight, Font.DemiBold)
            compare(ink.contentItem.font.pixelSize, 14)
            ink.down = true
            compare(ink.background.opacity, 0.82)
            ink.down = undefined
        }

        function test_captionsAndCards() {
            compare(cap.children[0].text, "SIGN-INS")
            verify(!cap.children[2].visible)
            verify(capWithNote.children[2].visible)
            compare(capWithNote.children[2].text, "2 / 6")
            compare(card.radius, 20)
            compare(card.implicitHeight, card.children[0].implicitHeight + 32)
        }
    }
}
