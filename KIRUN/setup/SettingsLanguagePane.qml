import QtQuick
import QtQuick.Layouts
import Kirun.Design
import Kirun.Setup

// The "Language and voice" tab: the spoken language, the voice's gender and
// the voice with its samples.
MacCardBox {
    id: pane

    required property ProfileModel profile
    required property SamplePlayer player

    MacCap { title: qsTranslate("Mac", "I speak") }
    LanguageGrid {
        Layout.fillWidth: true
        selection: pane.profile.lang
        onPicked: code => pane.profile.lang = code
    }
    MacCap {
        Layout.topMargin: 4
        title: qsTranslate("Mac", "Who voices my translation")
    }
    GenderSwitch {
        objectName: "genderSwitch"
        Layout.fillWidth: true
        selection: pane.profile.gender
        onPicked: gender => {
            // The sample stops before the voice list changes.
            pane.player.stop()
            pane.profile.pickGender(gender)
        }
    }
    TranslatorRow {
        objectName: "voiceRow"
        Layout.fillWidth: true
        voices: Design.voiceChoices(pane.profile.gender)
        selection: pane.profile.voice
        speaking: pane.profile.lang
        player: pane.player
        onPicked: id => pane.profile.voice = id
    }
    ManropeText {
        Layout.fillWidth: true
        text: qsTranslate("Mac", "This is how the other person hears you in translation. Click a translator to listen.")
        size: 12
        color: MacTheme.muted
        wrapMode: Text.Wrap
    }
}
