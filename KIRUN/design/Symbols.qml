pragma Singleton
import QtQuick

// The one table from the symbol names the screens use to glyphs of the
// bundled icon font (Material Icons). Changing the icon set touches only this
// file. An unknown name draws nothing.
QtObject {
    readonly property string fontFamily: "Material Icons"

    readonly property var glyphs: ({
        "apple.logo": "\uea80",
        "archivebox": "\ue149",
        "arrow.counterclockwise": "\ue166",
        "arrow.down.doc": "\ue2c4",
        "arrow.left.arrow.right": "\ue915",
        "arrow.triangle.2.circlepath": "\ue627",
        "arrow.up": "\ue5d8",
        "arrow.up.right.square": "\ue89e",
        "briefcase": "\ue8f9",
        "bubble.left": "\ue0cb",
        "bubble.left.and.bubble.right": "\ue0bf",
        "building.2": "\ue7ee",
        "calendar": "\ue935",
        "calendar.badge.plus": "\ue878",
        "checkmark": "\ue5ca",
        "checkmark.circle.fill": "\ue86c",
        "checkmark.seal.fill": "\uef76",
        "checkmark.square.fill": "\ue834",
        "chevron.backward": "\ue5cb",
        "chevron.down": "\ue5cf",
        "chevron.left": "\ue5cb",
        "chevron.right": "\ue5cc",
        "chevron.up.chevron.down": "\ue5d7",
        "clock": "\ue8b5",
        "doc.badge.plus": "\ue89c",
        "doc.on.doc": "\ue14d",
        "doc.text": "\ue873",
        "doc.text.magnifyingglass": "\ue880",
        "ellipsis": "\ue5d3",
        "exclamationmark.arrow.triangle.2.circlepath": "\ue629",
        "exclamationmark.bubble": "\ue87f",
        "gearshape": "\ue8b8",
        "globe": "\ue894",
        "globe.europe.africa": "\ue80b",
        "hand.raised": "\ue769",
        "link": "\ue157",
        "link.badge.plus": "\ue178",
        "lock.shield": "\ue32a",
        "magnifyingglass": "\ue8b6",
        "message": "\ue0b7",
        "mic": "\ue02a",
        "mic.fill": "\ue029",
        "mic.slash.fill": "\ue02b",
        "minus.circle.fill": "\ue15c",
        "nosign": "\ue14b",
        "pause.fill": "\ue034",
        "pencil": "\ue3c9",
        "person": "\ue7ff",
        "person.2.fill": "\ue7fb",
        "person.crop.circle.badge.questionmark": "\uf106",
        "person.fill": "\ue7fd",
        "phone.down.fill": "\ue0b1",
        "phone.fill": "\ue0b0",
        "photo.badge.plus": "\ue43e",
        "play.fill": "\ue037",
        "plus": "\ue145",
        "qrcode": "\uef6b",
        "qrcode.viewfinder": "\uf206",
        "speaker.wave.2.fill": "\ue050",
        "square": "\ue835",
        "square.and.arrow.up": "\ue6b8",
        "text.alignleft": "\ue236",
        "trash": "\ue872",
        "trash.slash": "\ue92b",
        "tray": "\ue156",
        "tray.and.arrow.up": "\uf09b",
        "waveform": "\ue1b8",
        "wifi.exclamationmark": "\uf063",
        "xmark": "\ue5cd",
        "xmark.circle.fill": "\ue5c9"
    })

    function glyph(name) {
        const found = glyphs[name]
        return found === undefined ? "" : found
    }
}
