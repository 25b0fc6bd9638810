import QtQuick
import QtQuick.Layouts
import Kirun.Design

// The hint that both people write in their own languages: the two language
// names with a two-way arrow, "Write in your language" and who reads what.
Item {
    id: card

    property string mine
    property string theirs
    property string name

    implicitWidth: 320
    implicitHeight: surface.height

    GlassSurface {
        id: surface
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(320, card.width)
        height: column.implicitHeight + 28
        radius: 20
        Accessible.role: Accessible.StaticText
        Accessible.name: card.mine + " ↔ " + card.theirs + ". " + title.text + " " + line.text

        ColumnLayout {
            id: column
            x: 18
            y: 14
            width: surface.width - 36
            spacing: 8
            RowLayout {
                Layout.alignment: Qt.AlignHCenter
                spacing: 8
                LanguagePill { name: card.mine }
                SymbolIcon {
                    name: "arrow.left.arrow.right"
                    size: 13
                    weight: Font.Bold
                    color: Theme.muted
                }
                LanguagePill { name: card.theirs }
            }
            ManropeText {
                id: title
                Layout.alignment: Qt.AlignHCenter
                text: qsTranslate("Default", "Write in your language")
                size: 16
                weight: Font.DemiBold
                color: Theme.ink
            }
            ManropeText {
                id: line
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                text: qsTranslate("Default", "%1 reads it in theirs, and their replies reach you in yours.").arg(card.name)
                size: 13
                color: Theme.muted
                wrapMode: Text.Wrap
            }
        }
    }
}
