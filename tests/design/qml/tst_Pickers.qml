import QtQuick
import QtTest
import Kirun.Design

// The setup pickers: language grid, gender switch and the voice row with its
// sample player.
Item {
    id: root
    width: 640
    height: 520

    QtObject {
        id: player
        property string playing
        property var calls: []
        // The real player's rule: the same id stops, another id starts.
        function toggle(url, id) {
            calls = calls.concat([{ url: url.toString(), id: id }])
            playing = playing === id ? "" : id
        }
    }

    LanguageGrid {
        id: grid
        width: 600
        property var picks: []
        onPicked: code => { picks = picks.concat([code]); selection = code }
    }

    GenderSwitch {
        id: gender
        y: 180
        width: 320
        property var picks: []
        onPicked: g => picks = picks.concat([g])
    }

    TranslatorRow {
        id: row
        y: 240
        width: 600
        voices: Design.voiceChoices("f")
        player: player
        onPicked: id => selection = id
    }

    TestCase {
        name: "Pickers"
        when: windowShown

        function cell(i) { return grid.children[i] }

        function test_gridShowsTwelveLanguagesInFourColumns() {
            compare(grid.languages.length, 12)
            compare(grid.languages[0].native, "English")
            compare(grid.languages[11].code, "ar")
            verify(cell(0).height >= 40)
            compare(cell(4).y, cell(0).y + cell(0).height + 6) // three rows of four
            compare(cell(3).y, cell(0).y)
        }

        function test_gridSelection() {
            grid.selection = ""
            for (let i = 0; i < 12; ++i)
                verify(!cell(i).selected)
            mouseClick(cell(0))
            compare(grid.picks, ["en"])
            verify(cell(0).selected)
            mouseClick(cell(0)) // the same code again
            compare(grid.picks, ["en", "en"])
            grid.selection = "EN" // not a catalog code
            for (let i = 0; i < 12; ++i)
                verify(!cell(i).selected)
            grid.picks = []
        }

        function test_genderSwitch() {
            gender.selection = ""
            compare(gender.selectedIndex, -1)
            const male = gender.children[1].children[1].children[1]
            mouseClick(male)
            compare(gender.picks, ["m"])
            gender.selection = "m"
            mouseClick(male)
            compare(gender.picks, ["m", "m"])
        }

        function voiceItem(i) { return row.children[1].children[i] }

        function test_voicePressChoosesAndPlaysTheSample() {
            compare(row.voices.map(v => v.id), ["marin", "coral", "sage", "shimmer", "alloy"])
            player.calls = []
            player.playing = ""
            row.speaking = "en"
            mouseClick(voiceItem(0))
            compare(row.selection, "marin")
            compare(player.playing, "marin")
            verify(player.calls[0].url.endsWith("/static/voices/marin-ru.m4a"), player.calls[0].url)
            verify(voiceItem(0).playing)
            // Another voice: chosen, the first sample stops, its own starts.
            row.speaking = "ar"
            mouseClick(voiceItem(1))
            compare(row.selection, "coral")
            compare(player.playing, "coral")
            verify(!voiceItem(0).playing)
            verify(player.calls[1].url.endsWith("/static/voices/coral-en.m4a"), player.calls[1].url)
            // The sounding voice again: it stays chosen and its sample stops.
            mouseClick(voiceItem(1))
            compare(row.selection, "coral")
            compare(player.playing, "")
            row.speaking = ""
            mouseClick(voiceItem(1))
            verify(player.calls[3].url.endsWith("/static/voices/coral-en.m4a"))
            compare(player.playing, "coral")
        }

        function test_emptyVoiceList() {
            const saved = row.voices
            row.voices = []
            compare(row.children[1].children.length, 1) // only the repeater
            verify(row.height > 0)
            row.voices = saved
        }
    }
}
