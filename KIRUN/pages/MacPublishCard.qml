import QtQuick
import QtQuick.Layouts
import Kirun.Design
import Kirun.Pages

// Published or off, the page link while published, and how far the service
// has got with translating the page, with a link to each finished language.
ColumnLayout {
    id: card

    required property MyPageModel model
    readonly property bool linkShown: model.published && model.linkParses
    signal save

    spacing: 12

    MacToggleRow {
        objectName: "publishedRow"
        Layout.fillWidth: true
        title: card.model.published ? qsTranslate("Mac", "Page is published") : qsTranslate("Mac", "Page is off")
        note: card.model.published ? qsTranslate("Mac", "Turn it off and it disappears at once")
                                   : qsTranslate("Mac", "Nobody can open it by the link")
        on: card.model.published
        onFlipped: on => {
            card.model.published = on
            card.save()
        }
    }
    ManropeText {
        objectName: "pageLink"
        Accessible.role: Accessible.Link
        Accessible.name: text
        Accessible.onPressAction: PageTools.open(card.model.link)
        Layout.fillWidth: true
        visible: card.linkShown
        text: card.model.shownLink
        size: 17
        weight: Font.DemiBold
        color: MacTheme.ink
        elide: Text.ElideRight
        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: PageTools.open(card.model.link)
        }
    }
    Rectangle {
        visible: card.linkShown
        Layout.fillWidth: true
        Layout.preferredHeight: 1
        color: MacTheme.divider
    }
    RowLayout {
        visible: card.linkShown
        Layout.fillWidth: true
        spacing: 8
        Rectangle {
            width: 8
            height: 8
            radius: 4
            color: card.model.translationState === MyPageModel.Pending ? MacTheme.accent
                 : card.model.translationState === MyPageModel.Failed ? Theme.danger : Theme.success
        }
        ManropeText {
            objectName: "translationStatus"
            Layout.fillWidth: true
            text: card.model.translationState === MyPageModel.Pending ? qsTranslate("Mac", "Translating into 11 languages…")
                : card.model.translationState === MyPageModel.Failed
                  ? qsTranslate("Mac", "Some languages did not translate. We will try again on the next save.")
                  : qsTranslate("Mac", "Done: the page in 12 languages")
            size: 14
            weight: Font.DemiBold
            color: MacTheme.ink
            wrapMode: Text.Wrap
        }
    }
    ManropeText {
        readonly property bool done: card.model.translationState === MyPageModel.Ready
                                     || card.model.translationState === MyPageModel.None
        visible: card.linkShown && done
        Layout.fillWidth: true
        text: qsTranslate("Mac", "Open any language and see how people see it:")
        size: 12
        color: MacTheme.muted
        wrapMode: Text.Wrap
    }
    Flow {
        visible: card.linkShown && (card.model.translationState === MyPageModel.Ready
                                    || card.model.translationState === MyPageModel.None)
        Layout.fillWidth: true
        spacing: 6
        Repeater {
            model: card.model.languageLinks
            delegate: LanguageLink {}
        }
    }
}
