// The modal card's component reads this file's ids, which the Qt 6.4 linter
// reports as unqualified.
// qmllint disable unqualified
import QtQuick
import QtQuick.Layouts
import Kirun.Design
import Kirun.Pages

// The editor of one page: its cards in two columns (the page's content on
// the left, publication and discoverability on the right), "Delete page"
// with its confirmation, and the watches that keep the nickname checked and
// the translation state fresh while it lives.
RowLayout {
    id: editor

    required property PagesModel pages
    required property MyPageModel model
    required property MacModals modals
    required property string webHost

    objectName: "pageEditor"
    spacing: 10

    NickWatch {
        id: nickWatch
        page: editor.model
    }
    TranslationWatch {
        page: editor.model
    }

    ColumnLayout {
        Layout.fillWidth: true
        Layout.alignment: Qt.AlignTop
        spacing: 10

        MacCardBox {
            Layout.fillWidth: true
            visible: editor.model.isCompany && !editor.model.legacy
            CompanyHeader {
                Layout.fillWidth: true
                model: editor.model
            }
        }
        MacCardBox {
            Layout.fillWidth: true
            MacNickCard {
                Layout.fillWidth: true
                model: editor.model
                webHost: editor.webHost
                modals: editor.modals
                onNickEdited: text => nickWatch.edited(text)
            }
        }
        MacCardBox {
            Layout.fillWidth: true
            MacAboutCard {
                Layout.fillWidth: true
                model: editor.model
            }
        }
        MacCardBox {
            Layout.fillWidth: true
            MacCap {
                Layout.fillWidth: true
                title: editor.model.isCompany ? qsTranslate("Mac", "Projects") : qsTranslate("Mac", "Works")
                trailing: editor.model.works.count + " / 6"
            }
            WorksEditor {
                Layout.fillWidth: true
                model: editor.model
            }
        }
        MacCardBox {
            Layout.fillWidth: true
            MacCap {
                Layout.fillWidth: true
                title: qsTranslate("Mac", "Links")
                trailing: qsTranslate("Mac", "up to 5")
            }
            LinksEditor {
                Layout.fillWidth: true
                model: editor.model
            }
        }
        MacPill {
            objectName: "deletePage"
            // A legacy page the service holds cannot be deleted from here.
            visible: !(editor.model.legacy && editor.model.stored) && (editor.model.pageID !== "" || editor.model.hasChanges)
            ghost: true
            foreground: Theme.danger
            text: qsTranslate("Mac", "Delete page")
            onClicked: editor.modals.present(deleteComponent)
        }
    }

    ColumnLayout {
        Layout.preferredWidth: 300
        Layout.maximumWidth: 300
        Layout.alignment: Qt.AlignTop
        spacing: 10
        MacCardBox {
            Layout.fillWidth: true
            MacPublishCard {
                Layout.fillWidth: true
                model: editor.model
                onSave: editor.save()
            }
        }
        MacCardBox {
            Layout.fillWidth: true
            MacFindCard {
                Layout.fillWidth: true
                model: editor.model
                onSave: editor.save()
            }
        }
    }

    Component {
        id: deleteComponent
        DeletePageCard {
            onConfirmed: {
                editor.modals.dismiss()
                editor.pages.requestRemove(editor.model)
            }
            onCancelled: editor.modals.dismiss()
        }
    }

    // The switches' save: text editing ends, the page is saved (a page that
    // cannot be saved keeps the change unsaved; the save bar shows it).
    function save() {
        editor.forceActiveFocus()
        editor.model.requestSave()
    }
}
