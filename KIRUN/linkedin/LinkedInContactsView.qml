import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kirun
import Kirun.Design
import Kirun.History
import Kirun.LinkedIn

// The user's imported LinkedIn contacts in the conversations section's right
// pane. Each showing makes its model and loads it. Below the header: the
// problem line, the busy line, then the instructions while nothing is
// imported, or the saved-contacts note, "Download", "Update", the trash
// button, the search field and the contacts (those on KIRUN first), made as
// they scroll into view.
Item {
    id: view

    objectName: "linkedInContacts"

    // The root model the contacts model sends through.
    property QtObject app: AppModel
    property MacModals modals
    property LinkedInContactsModel model: null
    property string query: ""

    // "Write" on a contact on KIRUN: the host opens the conversation.
    signal write(linkedInPerson person)

    readonly property LinkedInContactList shown: LinkedInContactList {
        contacts: view.model
        query: view.query
    }
    readonly property LinkedInTools tools: LinkedInTools {}

    function choose() {
        if (view.model)
            view.tools.chooseExport(view.model)
    }
    // Each showing: the model is made once there is a root model, then loaded.
    function appear() {
        if (!view.model && view.app)
            view.model = contactsModel.createObject(view, { app: view.app })
        if (view.model)
            view.model.startLoad()
    }

    Component.onCompleted: appear()
    onAppChanged: appear()

    Component {
        id: contactsModel
        LinkedInContactsModel {}
    }

    LightGlassBackground {
        anchors.fill: parent
    }

    ListView {
        id: list
        objectName: "contactList"
        anchors.fill: parent
        leftMargin: 16
        rightMargin: 16
        topMargin: 8
        bottomMargin: 24
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: view.model && view.model.count > 0 ? view.shown : null
        ScrollBar.vertical: MacScrollBar {}

        section.property: "section"
        section.criteria: ViewSection.FullString

        // The list makes its header, rows, titles and footer from components of
        // this file that read its ids; Qt 6.4's ListView cannot make components
        // bound to their file, so the linter reports those reads as unqualified.
        // qmllint disable unqualified
        header: ColumnLayout {
            width: list.width - list.leftMargin - list.rightMargin
            spacing: 16
            // A line that comes or goes above the list (problem, busy, the
            // instructions) keeps the header in view: the list would keep its
            // first row in place and push the header off the top.
            onHeightChanged: list.contentY = list.originY - list.topMargin

            ColumnLayout {
                Layout.fillWidth: true
                spacing: 8
                ManropeText {
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignLeft
                    text: qsTranslate("LinkedIn", "My LinkedIn contacts")
                    size: 28
                    weight: Font.Bold
                    color: Theme.ink
                    wrapMode: Text.Wrap
                    Accessible.role: Accessible.Heading
                    Accessible.name: text
                }
                ManropeText {
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignLeft
                    text: qsTranslate("LinkedIn", "Save your whole LinkedIn network: names, companies, positions and emails. Free, without limits, and only you see it.")
                    size: 15
                    color: Theme.muted
                    wrapMode: Text.Wrap
                }
            }
            Item {
                objectName: "firstLoad"
                Layout.fillWidth: true
                Layout.preferredHeight: 120
                visible: view.model === null
                BusyIndicator {
                    anchors.centerIn: parent
                    running: parent.visible
                }
            }
            ManropeText {
                objectName: "problemLine"
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignLeft
                visible: view.model !== null && view.model.hasProblem
                text: view.model ? view.model.problemText : ""
                size: 13
                color: Theme.danger
                wrapMode: Text.Wrap
            }
            RowLayout {
                objectName: "busyLine"
                Layout.fillWidth: true
                visible: view.model !== null && view.model.busy
                spacing: 10
                BusyIndicator {
                    Layout.preferredWidth: 20
                    Layout.preferredHeight: 20
                    running: parent.visible
                }
                ManropeText {
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignLeft
                    text: qsTranslate("LinkedIn", "Saving your contacts…")
                    size: 14
                    color: Theme.muted
                    wrapMode: Text.Wrap
                }
            }
            LinkedInSteps {
                objectName: "steps"
                Layout.fillWidth: true
                visible: view.model !== null && view.model.loaded && view.model.count === 0
                enabled: view.model !== null && !view.model.busy
                onChoose: view.choose()
            }
            LinkedInSavedNote {
                objectName: "savedNote"
                Layout.fillWidth: true
                visible: view.model !== null && view.model.count > 0
                total: view.model ? view.model.count : 0
                kept: view.model && view.model.hasLastImport ? view.model.lastImportKept : 0
            }
            RowLayout {
                objectName: "actionRow"
                Layout.fillWidth: true
                visible: view.model !== null && view.model.count > 0
                spacing: 10
                ActionPill {
                    objectName: "download"
                    symbol: "arrow.down.doc"
                    text: qsTranslate("LinkedIn", "Download")
                    onClicked: view.tools.download(view.model)
                }
                ActionPill {
                    objectName: "update"
                    symbol: "arrow.triangle.2.circlepath"
                    text: qsTranslate("LinkedIn", "Update")
                    enabled: view.model !== null && !view.model.busy
                    onClicked: view.choose()
                }
                Item { Layout.fillWidth: true }
                AbstractButton {
                    id: trash
                    objectName: "deleteAll"
                    Accessible.onPressAction: if (trash.enabled) trash.clicked()
                    implicitWidth: 36
                    implicitHeight: 36
                    enabled: view.model !== null && !view.model.busy
                    opacity: enabled ? 1 : 0.4
                    Accessible.name: qsTranslate("LinkedIn", "Delete all")
                    background: Rectangle {
                        radius: width / 2
                        color: trash.down ? Theme.fill : Theme.white
                    }
                    contentItem: SymbolIcon {
                        name: "trash"
                        size: 15
                        color: Theme.danger
                    }
                    onClicked: confirmation.isPresented = true
                }
            }
            HistorySearchField {
                objectName: "search"
                Layout.fillWidth: true
                visible: view.model !== null && view.model.count > 0
                text: view.query
                onTextChanged: view.query = text
            }
        }

        section.delegate: ManropeText {
            required property string section
            width: list.width - list.leftMargin - list.rightMargin
            horizontalAlignment: Text.AlignLeft
            topPadding: section === "kirun" ? 20 : 28
            bottomPadding: 4
            text: Interface.upper(section === "kirun" ? qsTranslate("LinkedIn", "Already on KIRUN")
                                                      : qsTranslate("LinkedIn", "Invite to KIRUN"))
            size: 12
            weight: Font.DemiBold
            tracking: 1
            color: Theme.muted
        }

        delegate: LinkedInContactRow {
            width: ListView.view.width - ListView.view.leftMargin - ListView.view.rightMargin
            inviteLink: view.model ? view.model.inviteLink : ""
            onWrite: person => view.write(person)
        }

        footer: ManropeText {
            objectName: "nothingFound"
            width: list.width - list.leftMargin - list.rightMargin
            visible: view.model !== null && view.model.count > 0 && view.shown.count === 0
            topPadding: 36
            bottomPadding: 20
            horizontalAlignment: Text.AlignHCenter
            text: qsTranslate("LinkedIn", "Nothing found")
            size: 14
            color: Theme.muted
        }
        // qmllint enable unqualified
    }

    MacModalOpener {
        id: confirmation
        modals: view.modals
        // The window's modal layer makes the card from this component, outside
        // this file's context (Qt 6.4 refuses a bound component there), so the
        // linter reports the reads of this file's ids as unqualified.
        // qmllint disable unqualified
        content: Component {
            DeleteAllCard {
                onConfirmed: {
                    confirmation.isPresented = false
                    if (view.model)
                        view.model.startDeleteAll()
                }
                onCancelled: confirmation.isPresented = false
            }
        }
        // qmllint enable unqualified
    }
}
