import QtQuick
import Kirun.Design
import QtQuick.Layouts

// Every piece of the design system in its states, on the light backdrop.
// tests/design/GalleryTest.cpp photographs it (normal, snapshot, right-to-left
// Arabic and with a modal card open) into build/*/screens/gallery-*.png.
Item {
    id: gallery

    // Lay the page out right to left (for right-to-left interface languages).
    property bool rightToLeft: false
    // A fixed moment for the glow, so pictures are comparable; < 0 = live.
    property real glowTime: 20
    // Show a card of the modal presenter over the page.
    property bool showModal: false

    implicitWidth: 1280
    implicitHeight: 1120

    LayoutMirroring.enabled: rightToLeft
    LayoutMirroring.childrenInherit: true

    LightGlassBackground {
        anchors.fill: parent
        reduceMotion: gallery.glowTime >= 0 ? false : Motion.reduced
        time: gallery.glowTime >= 0 ? gallery.glowTime : Design.secondsSinceReference()
    }

    // A fake sample player: the "coral" sample is sounding.
    QtObject {
        id: player
        property string playing: "coral"
        function toggle(url, id) { playing = playing === id ? "" : id }
    }

    MacModals { id: modals }

    component Heading: ManropeText {
        size: 12
        weight: Font.ExtraBold
        tracking: 1
        color: Theme.faint
        Layout.topMargin: 10
    }
    component Caption: ManropeText {
        size: 11
        color: Theme.faint
    }
    component Card: Rectangle {
        id: card
        default property alias body: inner.data
        property real padding: 20
        Layout.fillWidth: true
        implicitHeight: inner.implicitHeight + 2 * padding
        radius: 20
        color: Qt.rgba(1, 1, 1, 0.72)
        border.width: 1
        border.color: Qt.rgba(0, 0, 0, 0.05)
        ColumnLayout {
            id: inner
            x: card.padding
            y: card.padding
            width: card.width - 2 * card.padding
            spacing: 12
        }
    }
    component Swatch: Column {
        property color swatch
        property string label
        spacing: 4
        Rectangle {
            width: 44; height: 28; radius: 8
            color: parent.swatch
            border.width: 1
            border.color: Qt.rgba(0, 0, 0, 0.06)
        }
        Caption { text: parent.label; width: 44; elide: Text.ElideRight; horizontalAlignment: Text.AlignHCenter }
    }

    RowLayout {
        anchors.fill: parent
        anchors.margins: 36
        spacing: 28

        // Column 1: type, palettes, buttons.
        ColumnLayout {
            Layout.preferredWidth: 380
            Layout.maximumWidth: 380
            Layout.alignment: Qt.AlignTop
            spacing: 14

            RowLayout {
                spacing: 10
                Rectangle {
                    width: 30; height: 30; radius: 9
                    color: Theme.accent
                    ManropeText { anchors.centerIn: parent; text: "K"; color: "white"; size: 17; weight: Font.ExtraBold }
                }
                ColumnLayout {
                    spacing: 0
                    ManropeText { text: "KIRUN design system"; size: 22; weight: Font.Bold }
                    Caption { text: gallery.rightToLeft ? "Interface: العربية · right to left" : (Design.isSnapshot ? "Snapshot look" : "Desktop look") }
                }
            }

            Heading { text: "TYPE · MANROPE" }
            Card {
                Repeater {
                    model: [ [28, Font.Bold, "Conversations"], [22, Font.Bold, "Plan a call"], [17, Font.DemiBold, "Translator voice"],
                             [14, Font.Medium, "Speak in your own language."], [12, Font.Normal, "Texts snap onto six sizes"], [11, Font.Normal, "11 · 12 · 14 · 17 · 22 · 28"] ]
                    RowLayout {
                        id: sizeRow
                        required property var modelData
                        Layout.fillWidth: true
                        Caption { text: Design.manropeSize(sizeRow.modelData[0], sizeRow.modelData[1]); Layout.preferredWidth: 22 }
                        ManropeText { text: sizeRow.modelData[2]; size: sizeRow.modelData[0]; weight: sizeRow.modelData[1]; Layout.fillWidth: true; elide: Text.ElideRight }
                    }
                }
                ManropeText { text: "UPPER CAPTION, TRACKED"; size: 12; weight: Font.ExtraBold; tracking: 1; color: Theme.muted }
            }

            Heading { text: "PALETTES" }
            Card {
                Flow {
                    Layout.fillWidth: true
                    spacing: 6
                    Swatch { swatch: Theme.ink; label: "ink" }
                    Swatch { swatch: Theme.muted; label: "muted" }
                    Swatch { swatch: Theme.faint; label: "faint" }
                    Swatch { swatch: Theme.line; label: "line" }
                    Swatch { swatch: Theme.fill; label: "fill" }
                    Swatch { swatch: Theme.paper; label: "paper" }
                    Swatch { swatch: Theme.accent; label: "accent" }
                    Swatch { swatch: Theme.accentDeep; label: "deep" }
                    Swatch { swatch: Theme.glow; label: "glow" }
                    Swatch { swatch: Theme.navy; label: "navy" }
                    Swatch { swatch: Theme.success; label: "success" }
                    Swatch { swatch: Theme.danger; label: "danger" }
                    Swatch { swatch: MacTheme.selection; label: "select" }
                    Swatch { swatch: MacTheme.divider; label: "divider" }
                }
            }

            Heading { text: "BUTTONS" }
            Card {
                RowLayout {
                    spacing: 10
                    PrimaryButton { text: "Continue" }
                    OutlineButton { text: "Not now" }
                }
                RowLayout {
                    spacing: 10
                    PrimaryButton { text: "Pressed"; down: true }
                    OutlineButton { text: "Pressed"; down: true }
                    PrimaryButton { text: "Disabled"; enabled: false }
                }
                Rectangle {
                    Layout.fillWidth: true
                    implicitHeight: 82
                    radius: 16
                    color: Theme.navy
                    RowLayout {
                        anchors.fill: parent
                        anchors.margins: 16
                        spacing: 10
                        GlassButton { text: "Create account" }
                        GlassButton { text: "Pressed"; down: true }
                    }
                }
            }
        }

        // Column 2: desktop controls, switches and pickers.
        ColumnLayout {
            Layout.preferredWidth: 430
            Layout.maximumWidth: 430
            Layout.alignment: Qt.AlignTop
            spacing: 14

            Heading { text: "DESKTOP CONTROLS" }
            Card {
                RowLayout {
                    spacing: 8
                    MacPill { text: "New call" }
                    MacPill { text: "Share"; ghost: true }
                    MacPill { text: "Copy"; small: true }
                    MacPill { text: "Edit"; small: true; ghost: true }
                }
                RowLayout {
                    spacing: 8
                    MacSearch { prompt: "Search"; Layout.fillWidth: true }
                    MacRoundButton { symbol: "plus"; label: "New" }
                    MacRoundButton { symbol: "square.and.arrow.up"; label: "Share" }
                    MacRoundButton { symbol: "ellipsis"; label: "More" }
                }
                MacSearch { prompt: "Search"; text: "Anna"; Layout.fillWidth: true }
            }

            Heading { text: "GLASS SWITCH" }
            Card {
                MacGlassSwitch {
                    options: [ { value: "list", title: "List" }, { value: "week", title: "Week" }, { value: "month", title: "Month" } ]
                    selection: "week"
                    itemWidth: 80
                }
                MacGlassSwitch {
                    options: [ { value: 0, title: "Upcoming" }, { value: 1, title: "Past" } ]
                    selection: 0
                }
                RowLayout {
                    spacing: 12
                    Caption { text: "A value that matches no option:" }
                    MacGlassSwitch {
                        options: [ { value: 0, title: "Day" }, { value: 1, title: "Week" } ]
                        selection: 7
                    }
                }
            }

            Heading { text: "SETUP PICKERS" }
            Card {
                GlassSection {
                    Layout.fillWidth: true
                    title: "I speak"
                    LanguageGrid { width: parent.width; selection: "ru" }
                }
                GlassSection {
                    Layout.fillWidth: true
                    title: "Translator voice"
                    trailing: "tap to listen"
                    ColumnLayout {
                        width: parent.width
                        spacing: 10
                        GenderSwitch { Layout.fillWidth: true; selection: "f" }
                        TranslatorRow {
                            Layout.fillWidth: true
                            voices: Design.voiceChoices("f")
                            selection: "marin"
                            speaking: "ru"
                            player: player
                        }
                        GenderSwitch { Layout.fillWidth: true; selection: "" }
                    }
                }
            }
        }

        // Column 3: about field, error note, day titles, icons.
        ColumnLayout {
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignTop
            spacing: 14

            Heading { text: "ABOUT FIELD" }
            Card {
                padding: 8
                AboutField {
                    Layout.fillWidth: true
                    max: 120
                    text: "Interpreter and **voice coach** 🇺🇦 🇩🇪. Calls in English, Deutsch and Українська 👩🏽‍💻"
                }
                Rectangle { Layout.fillWidth: true; height: 1; color: Theme.line }
                AboutField { Layout.fillWidth: true; max: 500 }
            }

            Heading { text: "ERROR NOTE" }
            ErrorNote {
                Layout.fillWidth: true
                text: "The service did not answer. Your notes are safe."
            }

            Heading { text: "DAY TITLES · " + Interface.localeID }
            Card {
                RowLayout {
                    spacing: 16
                    ManropeText { text: Interface.dayTitle(new Date(), true, false); size: 14; weight: Font.DemiBold }
                    ManropeText { text: Interface.dayTitle(new Date(), false, true); size: 14; weight: Font.DemiBold }
                    ManropeText { text: Interface.dayTitle(new Date(2026, 4, 3, 15, 0)); size: 14; weight: Font.DemiBold }
                }
            }

            Heading { text: "SYMBOLS" }
            Card {
                Flow {
                    Layout.fillWidth: true
                    spacing: 10
                    Repeater {
                        model: [ "calendar", "message", "globe.europe.africa", "gearshape", "magnifyingglass", "play.fill",
                                 "speaker.wave.2.fill", "phone.fill", "phone.down.fill", "mic.fill", "mic.slash.fill", "link",
                                 "square.and.arrow.up", "trash", "checkmark", "xmark", "plus", "wifi.exclamationmark",
                                 "clock", "person.fill", "doc.on.doc", "qrcode.viewfinder", "chevron.right", "ellipsis" ]
                        Rectangle {
                            required property string modelData
                            width: 34; height: 34; radius: 10
                            color: MacTheme.fill
                            SymbolIcon { anchors.centerIn: parent; name: parent.modelData; size: 15; color: MacTheme.ink }
                        }
                    }
                }
            }

            Heading { text: "MODAL CARD" }
            MacPill {
                text: "Open a card"
                ghost: true
                onClicked: modals.present(sampleCard)
            }
        }
    }

    Component {
        id: sampleCard
        Item {
            implicitWidth: 420
            implicitHeight: cardColumn.implicitHeight + 56
            ColumnLayout {
                id: cardColumn
                x: 28; y: 28
                width: parent.width - 56
                spacing: 14
                RowLayout {
                    Layout.fillWidth: true
                    ManropeText { text: "Call link"; size: 22; weight: Font.Bold; Layout.fillWidth: true }
                    MacRoundButton { symbol: "xmark"; label: "Close"; onClicked: CloseWindow.close() }
                }
                ManropeText {
                    Layout.fillWidth: true
                    text: "Anyone with the link can join as a guest and speak in their own language."
                    size: 14
                    color: Theme.muted
                    wrapMode: Text.Wrap
                }
                Rectangle {
                    Layout.fillWidth: true
                    implicitHeight: 44
                    radius: 22
                    color: MacTheme.fill
                    ManropeText { anchors.centerIn: parent; text: "kirun.app/c/abcdefghjk"; size: 14; weight: Font.Medium }
                }
                RowLayout {
                    spacing: 10
                    OutlineButton { text: "Share" }
                    PrimaryButton { text: "Copy link" }
                }
            }
        }
    }

    MacModalLayer {
        anchors.fill: parent
        modals: modals
    }

    Component.onCompleted: {
        if (showModal)
            modals.present(sampleCard)
    }
}
