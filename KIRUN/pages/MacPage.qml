// Blocks made by this file's components (the editor's Loader, the modal
// card) read its ids, which the Qt 6.4 linter reports as unqualified.
// qmllint disable unqualified
import QtQuick
import QtQuick.Controls
import Kirun
import Kirun.Design
import Kirun.Pages

// The page section of the signed-in window: the tabs of the account's pages,
// the editor of the chosen page, the error line under it, the save bar while
// the page has unsaved changes, and the new company page panel. The shell
// makes it anew at every visit, so its pages and any unsaved edits go with it.
Item {
    id: section

    required property HomeSession session
    required property MacModals modals

    readonly property PageSection state: pageSection
    readonly property PagesModel pages: pageSection.pages
    readonly property MyPageModel current: pages ? pages.current : null
    readonly property bool showsEditor: pages !== null && pages.loaded && current !== null

    objectName: "macPage"

    PageSection {
        id: pageSection
        session: section.session
    }

    // A click on an empty place ends text editing.
    MouseArea {
        anchors.fill: parent
        onClicked: section.forceActiveFocus()
    }

    MacScroll {
        id: scroll
        objectName: "pageScroll"
        anchors.fill: parent
        contentMargin: 10
        spacing: 18

        // Room for the tabs floating above: one row takes 60, and when
        // long page names wrap them onto a second row the editor moves
        // down with them instead of lying under them.
        Item {
            width: parent.width
            height: Math.max(60, pills.y + pills.height + 12) - 18
        }
        Loader {
            objectName: "pageEditorLoader"
            width: parent.width
            active: section.showsEditor
            visible: active
            // A new editor for every page: its state starts anew.
            sourceComponent: section.showsEditor ? editorComponent : null
            property string pageKey: section.current ? section.current.localID : ""
            onPageKeyChanged: {
                if (active) {
                    active = false
                    active = Qt.binding(() => section.showsEditor)
                }
            }
        }
        // Until the pages are read a spinner; a failed read says why and
        // offers "Try again" instead of spinning on.
        Item {
            width: parent.width
            height: 200
            visible: !section.showsEditor && !pageError.visible
            BusyIndicator {
                objectName: "pageSpinner"
                anchors.centerIn: parent
                running: parent.visible
            }
        }
        ErrorNote {
            id: pageError
            objectName: "pageLoadError"
            // On the leading side: a scrolling column does not mirror.
            x: section.LayoutMirroring.enabled ? parent.width - width : 0
            width: Math.min(parent.width, 520)
            visible: !section.showsEditor && text !== ""
            text: section.pages ? section.pages.errorText : ""
            onRetry: section.pages.retry()
        }
        ManropeText {
            objectName: "pageProblem"
            width: parent.width
            visible: section.pages !== null && section.pages.problem !== ""
            text: section.pages ? section.pages.problem : ""
            size: 12
            color: Theme.danger
            wrapMode: Text.Wrap
        }
        Item {
            width: parent.width
            height: 96
        }
    }

    Component {
        id: editorComponent
        MacPageEditor {
            pages: section.pages
            model: section.current
            modals: section.modals
            webHost: pageSection.webHost
        }
    }

    MacPagePills {
        id: pills
        objectName: "pagePills"
        x: 14
        y: 14
        width: parent.width - 28
        visible: section.pages !== null && section.pages.loaded && !pageError.visible
        pages: section.pages
        section: pageSection
    }

    MacSaveBar {
        id: saveBar
        objectName: "saveBar"
        anchors.horizontalCenter: parent.horizontalCenter
        readonly property bool wanted: section.current !== null && section.current.hasChanges
        y: wanted ? parent.height - height - 18 : parent.height + 8
        opacity: wanted ? 1 : 0
        visible: opacity > 0
        model: section.current
        onSave: {
            section.forceActiveFocus()
            pageSection.saveCurrent()
        }
        Behavior on y {
            NumberAnimation { duration: 200; easing.type: Easing.OutCubic }
        }
        Behavior on opacity {
            NumberAnimation { duration: 200; easing.type: Easing.OutCubic }
        }
    }

    // The flag and the opener follow each other by assignment: the opener
    // sets its own flag when the card closes, which would cut a binding to
    // the pages and leave "+ Add page" opening nothing the next time.
    MacModalOpener {
        id: newPageOpener
        modals: section.modals
        content: newPageComponent
        onIsPresentedChanged: {
            if (section.pages && section.pages.asking !== isPresented)
                section.pages.asking = isPresented
        }
    }
    Connections {
        target: section.pages
        function onAskingChanged() {
            newPageOpener.isPresented = section.pages.asking
        }
    }
    Component {
        id: newPageComponent
        MacNewPage {
            onCreate: name => section.pages.create(name)
            onClose: section.modals.dismiss()
        }
    }

    Component.onCompleted: pageSection.appear()
}
