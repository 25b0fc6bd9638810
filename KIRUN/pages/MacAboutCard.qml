import QtQuick
import QtQuick.Layouts
import Kirun.Design
import Kirun.Pages

// What the page says: the one-line headline, the about text, the place and
// the tags (skills of a person, services of a company).
ColumnLayout {
    id: card

    required property MyPageModel model
    readonly property string heading: model.isCompany ? qsTranslate("Mac", "About the company")
                                                      : qsTranslate("Mac", "About me")

    spacing: 12

    RowLayout {
        Layout.fillWidth: true
        ManropeText {
            objectName: "aboutHeading"
            text: Interface.upper(card.model.sourceLanguageName !== "" ? card.heading + " · " + card.model.sourceLanguageName
                                                                       : card.heading)
            size: 11
            weight: Font.Medium
            tracking: 0.3
            color: MacTheme.muted
        }
        Item {
            Layout.fillWidth: true
        }
        ManropeText {
            text: qsTranslate("Mac", "We translate into the other 11 languages ourselves")
            size: 12
            color: MacTheme.muted
        }
    }
    MacField {
        objectName: "lineField"
        Layout.fillWidth: true
        label: card.model.isCompany ? qsTranslate("Mac", "What the company does")
                                    : qsTranslate("Mac", "Who I am, in one line")
        text: card.model.line
        max: 80
        onEdited: text => card.model.line = text
    }
    ColumnLayout {
        Layout.fillWidth: true
        spacing: 5
        ManropeText {
            text: card.heading
            size: 12
            weight: Font.Medium
            color: MacTheme.muted
        }
        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: about.implicitHeight + 16
            radius: 14
            color: MacTheme.white
            AboutField {
                id: about
                objectName: "aboutField"
                x: 12
                y: 8
                width: parent.width - 24
                max: 1000
                text: card.model.about
                onTextChanged: card.model.about = text
            }
        }
    }
    MacField {
        objectName: "placeField"
        Layout.fillWidth: true
        label: qsTranslate("Mac", "City or country")
        text: card.model.place
        max: 60
        onEdited: text => card.model.place = text
    }
    ColumnLayout {
        Layout.fillWidth: true
        spacing: 5
        ManropeText {
            text: card.model.isCompany ? qsTranslate("Mac", "Services · up to 10")
                                       : qsTranslate("Mac", "Skills · up to 10")
            size: 12
            weight: Font.Medium
            color: MacTheme.muted
        }
        TagsEditor {
            Layout.fillWidth: true
            model: card.model
        }
    }
}
