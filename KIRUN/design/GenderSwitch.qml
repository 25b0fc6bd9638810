// Repeater delegates read the enclosing control by its id, which the
// Qt 6.4 linter reports as unqualified.
// qmllint disable unqualified
import QtQuick
import Kirun.Design
import QtQuick.Templates as T

// The choice between a female ("f") and a male ("m") translation voice: two
// segments on a light capsule; a white pill slides to the chosen one.
// `selection` is "f", "m" or empty; a press emits picked(gender), also for
// the chosen segment.
Item {
    id: genderSwitch

    property string selection
    signal picked(string gender)

    readonly property var segments: [
        { gender: "f", title: QT_TRANSLATE_NOOP("Default", "Female voice") },
        { gender: "m", title: QT_TRANSLATE_NOOP("Default", "Male voice") }
    ]
    readonly property int selectedIndex: selection === "f" ? 0 : selection === "m" ? 1 : -1
    property bool _springNext: false

    implicitWidth: 320
    implicitHeight: 38 + 6

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: Theme.paper
        border.width: 1
        border.color: "#efefef"
    }

    Item {
        id: track
        anchors.fill: parent
        anchors.margins: 3

        Rectangle {
            id: pill
            readonly property Item target: genderSwitch.selectedIndex >= 0 && segmentRepeater.count > genderSwitch.selectedIndex ? segmentRepeater.itemAt(genderSwitch.selectedIndex) : null
            visible: target !== null
            x: target ? target.x : 0
            width: target ? target.width : 0
            height: track.height
            radius: height / 2
            color: Theme.white

            SoftShadow {
                anchors.fill: parent
                z: -1
                cornerRadius: pill.radius
                color: Qt.rgba(0, 0, 0, 0.1)
                blur: 2
                offsetY: 1
            }
            Behavior on x {
                enabled: genderSwitch._springNext
                SpringAnimation { spring: 5; damping: 0.45; epsilon: 0.25 }
            }
        }

        Row {
            anchors.fill: parent

            Repeater {
                id: segmentRepeater
                model: genderSwitch.segments

                T.AbstractButton {
                    id: segment
                    required property var modelData
                    required property int index
                    readonly property bool selected: index === genderSwitch.selectedIndex
                    objectName: "gender-" + modelData.gender

                    width: track.width / 2
                    height: track.height
                    Accessible.role: Accessible.RadioButton
                    Accessible.name: label.text
                    Accessible.checked: selected
                    Accessible.onPressAction: segment.clicked()
                    // A button resets its accessible checked state as it completes: bind it again after.
                    Component.onCompleted: Accessible.checked = Qt.binding(() => segment.selected)
                    contentItem: Item {}

                    ManropeText {
                        id: label
                        anchors.centerIn: parent
                        width: Math.min(implicitWidth, segment.width - 8)
                        text: qsTranslate("Default", segment.modelData.title)
                        size: 14
                        color: segment.selected ? Theme.ink : Theme.muted
                        elide: Text.ElideRight
                    }
                    FocusRing { control: segment }

                    onClicked: {
                        genderSwitch._springNext = true
                        genderSwitch.picked(modelData.gender)
                        Qt.callLater(() => genderSwitch._springNext = false)
                    }
                }
            }
        }
    }
}
