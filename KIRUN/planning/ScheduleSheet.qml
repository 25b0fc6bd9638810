import QtQuick
import QtQuick.Templates as T
import Kirun
import Kirun.Design
import Kirun.Planning

// "Schedule a call" in a conversation: the title and a close button above
// the plan form, which plans new calls only and reports no draft.
Rectangle {
    id: sheet

    property QtObject calls: null
    property QtObject people: null
    property QtObject busy: null
    property QtObject app: AppModel
    property var preset: null

    signal done(var link, var person)
    signal nowAsked(var person)

    color: Theme.white

    MacScroll {
        anchors.fill: parent
        Column {
            id: column
            x: 20
            width: sheet.width - 40
            spacing: 18
            topPadding: 20
            bottomPadding: 12

            Item {
                width: parent.width
                height: 44
                // Anchored to the leading side, so a right-to-left sheet puts
                // the title on the right and the close button on the left.
                ManropeText {
                    objectName: "sheetTitle"
                    anchors.left: parent.left
                    anchors.right: closeSheet.left
                    anchors.verticalCenter: parent.verticalCenter
                    elide: Text.ElideRight
                    text: qsTranslate("Default", "Schedule a call")
                    size: 24
                    weight: Font.Bold
                    color: Theme.ink
                }
                T.AbstractButton {
                    id: closeSheet
                    objectName: "closeSheet"
                    Accessible.onPressAction: if (closeSheet.enabled) closeSheet.clicked()
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    width: 44
                    height: 44
                    Accessible.name: qsTranslate("Default", "Close")
                    contentItem: Item {
                        Rectangle {
                            anchors.centerIn: parent
                            width: 36
                            height: 36
                            radius: 18
                            color: Qt.rgba(Theme.ink.r, Theme.ink.g, Theme.ink.b, 0.08)
                            SymbolIcon {
                                anchors.centerIn: parent
                                name: "xmark"
                                size: 14
                            }
                        }
                    }
                    onClicked: CloseWindow.close()
                }
            }
            ScheduleFields {
                objectName: "scheduleFields"
                width: parent.width
                calls: sheet.calls
                people: sheet.people
                busy: sheet.busy
                app: sheet.app
                preset: sheet.preset
                handsOverNow: true
                onDone: (link, person) => sheet.done(link, person)
                onNowAsked: person => sheet.nowAsked(person)
            }
        }
    }
}
