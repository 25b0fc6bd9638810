import QtQuick
import QtQuick.Layouts
import Kirun.Design
import Kirun.Pages

// Who can find the page: search engines, the exact nickname in the app, and
// messages from people the user does not know yet.
ColumnLayout {
    id: card

    required property MyPageModel model
    signal save

    spacing: 12

    MacCap {
        Layout.fillWidth: true
        title: qsTranslate("Mac", "Who can find me")
    }
    MacToggleRow {
        objectName: "indexableRow"
        Layout.fillWidth: true
        title: qsTranslate("Mac", "Show in search engines")
        note: qsTranslate("Mac", "Google and other search engines will find the page")
        on: card.model.indexable
        onFlipped: on => {
            card.model.indexable = on
            card.save()
        }
    }
    MacToggleRow {
        objectName: "findableRow"
        Layout.fillWidth: true
        title: qsTranslate("Mac", "Find by nickname in the app")
        note: qsTranslate("Mac", "Only by the exact nickname: KIRUN has no lists of people")
        on: card.model.findable
        onFlipped: on => {
            card.model.findable = on
            card.save()
        }
    }
    MacToggleRow {
        objectName: "strangersRow"
        Layout.fillWidth: true
        title: qsTranslate("Mac", "Messages from strangers")
        note: qsTranslate("Mac", "They go to Requests until you answer")
        on: card.model.strangers
        onFlipped: on => {
            card.model.strangers = on
            card.save()
        }
    }
}
