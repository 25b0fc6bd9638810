import QtQuick
import QtTest

// The Qt Quick Test harness itself: the app's fonts are loaded and a review
// picture can be written.
TestCase {
    id: testCase

    name: "Foundation"
    when: windowShown
    width: 320
    height: 120

    Rectangle {
        id: sample

        anchors.fill: parent
        color: "#f7f7f9"

        Text {
            anchors.centerIn: parent
            text: "Manrope"
            font.family: "Manrope"
            font.pixelSize: 28
        }
    }

    function test_manropeIsAvailable() {
        verify(Qt.fontFamilies().indexOf("Manrope") >= 0)
    }

    function test_pictureIsWritten() {
        let saved = false
        verify(sample.grabToImage(result => {
            saved = result.saveToFile(screens.path("qml-harness"))
        }))
        tryVerify(() => saved, 5000)
    }
}
