// Repeater delegates read the enclosing control by its id, which the
// Qt 6.4 linter reports as unqualified.
// qmllint disable unqualified
import QtQuick
import Kirun.Design
import QtQuick.Templates as T

// The choice of the translation voice: a row of portraits on a white surface.
// Pressing a voice chooses it (picked(id)) and plays its sample through
// `player`, or stops the sample when it is the one sounding.
//
// `voices`: a list of voices (Design.voiceChoices(gender); every voice by
// default). `selection`: the chosen voice id. `speaking`: the language code
// the person speaks (decides the sample's language). `player`: the screen's
// sample player - any object with a `playing` property (the id of the voice
// sounding, empty when none) and a toggle(url, id) method.
Item {
    id: row

    // A list of voice values: QML 6.4 declares no typed list of them.
    property var voices: Design.voiceChoices("")
    property string selection
    property string speaking
    property QtObject player

    signal picked(string voiceId)

    implicitWidth: 480
    implicitHeight: strip.implicitHeight + 8

    GlassSurface {
        anchors.fill: parent
        radius: 20
    }

    Row {
        id: strip
        x: 4
        y: 4
        width: row.width - 8
        spacing: 2

        Repeater {
            model: row.voices

            T.AbstractButton {
                id: voiceItem

                required property voice modelData
                required property int index
                readonly property bool selected: row.selection.length > 0 && row.selection === modelData.id
                objectName: "voice-" + modelData.id
                readonly property bool playing: row.player !== null && row.player.playing === modelData.id

                width: row.voices.length > 0 ? (strip.width - strip.spacing * (row.voices.length - 1)) / row.voices.length : 0
                implicitHeight: 8 + 56 + 5 + name.implicitHeight + 6
                Accessible.role: Accessible.RadioButton
                Accessible.name: qsTranslate("Default", "Voice %1, listen").arg(name.text)
                Accessible.checked: selected
                Accessible.onPressAction: voiceItem.clicked()
                // A button resets its accessible checked state as it completes: bind it again after.
                Component.onCompleted: Accessible.checked = Qt.binding(() => voiceItem.selected)

                background: Rectangle {
                    radius: 16
                    color: voiceItem.selected ? Theme.fill : voiceItem.hovered ? Qt.rgba(0, 0, 0, 0.025) : "transparent"
                    FocusRing { control: voiceItem; cornerRadius: 16 }
                }
                contentItem: Item {}

                VoicePortrait {
                    id: portrait
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 8 + 3
                    voiceId: voiceItem.modelData.id
                    selected: voiceItem.selected
                    playing: voiceItem.playing
                }

                ManropeText {
                    id: name
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 8 + 56 + 5
                    width: Math.min(implicitWidth, voiceItem.width - 6)
                    text: Design.voiceName(voiceItem.modelData.id)
                    size: 12
                    weight: Font.DemiBold
                    opacity: voiceItem.selected ? 1 : 0.7
                    horizontalAlignment: Text.AlignHCenter
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: Math.floor(Design.manropeSize(12, Font.DemiBold) * 0.8)
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }

                onClicked: {
                    const id = modelData.id
                    row.picked(id)
                    if (row.player)
                        row.player.toggle(Design.sampleUrl(id, row.speaking), id)
                }
            }
        }
    }
}
