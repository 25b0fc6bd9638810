/*
 * Holds the section table behind the rail and serves it to QML as a flat list model. The constant
 * table is copied into one process-wide mutable list that all model instances read, so swapping
 * that list changes what each of them shows. Instances register on construction and leave on
 * destruction, which lets a swap reset them together. Titles are kept as source text and
 * translated when read, so a language change needs no rebuilding.
 */
#include "app/HomeSections.h"

#include "KirunKit/design/InterfaceLocale.h"
#include "KirunKit/people/PeopleModel.h"
#include "KirunKit/people/RequestsModel.h"
#include "KirunKit/scheduling/BusyCalendar.h"
#include "KirunKit/scheduling/CallsModel.h"

#include <QCoreApplication>
#include <QMetaEnum>

using namespace Qt::StringLiterals;

namespace kirun::app {

namespace {

// The "Mac" context marked here must equal the one given to translate() in data() and title();
// otherwise the lookup misses and the source text is shown.
const QList<HomeSection>& appSections()
{
    // One line per section, in rail order.
    static const QList<HomeSection> list {
        { HomeTab::Calls, QT_TRANSLATE_NOOP("Mac", "Calls"), u"calendar"_s,
            QUrl(u"qrc:/qt/qml/Kirun/Planning/PlanningCalls.qml"_s) },
        { HomeTab::Conversations, QT_TRANSLATE_NOOP("Mac", "Conversations"), u"message"_s,
            QUrl(u"qrc:/qt/qml/Kirun/Planning/PlanningPeople.qml"_s) },
        { HomeTab::Page, QT_TRANSLATE_NOOP("Mac", "Spaces"), u"globe.europe.africa"_s,
            QUrl(u"qrc:/qt/qml/Kirun/Pages/MacPage.qml"_s) },
        { HomeTab::Profile, QT_TRANSLATE_NOOP("Mac", "Settings"), u"gearshape"_s,
            QUrl(u"qrc:/qt/qml/Kirun/Setup/MacProfile.qml"_s) },
    };
    return list;
}

QList<HomeSection>& sections()
{
    static QList<HomeSection> list = appSections();
    return list;
}

QList<HomeSectionList*>& instances()
{
    static QList<HomeSectionList*> list;
    return list;
}

} // namespace

// Stays the app's own list even while replaceAll() has put other sections on show.
const QList<HomeSection>& homeSections()
{
    return appSections();
}

QList<SectionModelEntry> homeModels()
{
    // One line per model, in the order they are made.
    using Start = SectionModelEntry::Start;
    return {
        sectionModel<PeopleModel>(u"people"_s, Start::inTurn),
        sectionModel<RequestsModel>(u"requests"_s, Start::inTurn),
        sectionModel<CallsModel>(u"calls"_s, Start::alongside),
        sectionModel<BusyCalendar>(u"busy"_s, Start::alongside),
    };
}

HomeSectionList::HomeSectionList(QObject* parent)
    : QAbstractListModel(parent)
{
    instances().append(this);
    // Titles are worded anew in each interface language.
    connect(&InterfaceLocale::instance(), &InterfaceLocale::localeIDChanged, this, [this] {
        // The four app sections give rows 0 to 3. An empty list would make the last row -1, which
        // is no valid index, so nothing is sent.
        if (!sections().isEmpty())
            Q_EMIT dataChanged(index(0), index(int(sections().size()) - 1), { TitleRole });
    });
}

HomeSectionList::~HomeSectionList()
{
    instances().removeAll(this);
}

void HomeSectionList::replaceAll(const QList<HomeSection>& replacement)
{
    // All instances announce the reset while the old rows are still in place, because they read
    // the same list. Resetting them one by one would change rows under a model that had not
    // announced it.
    for (HomeSectionList* list : instances())
        list->beginResetModel();
    sections() = replacement;
    for (HomeSectionList* list : instances())
        list->endResetModel();
}

void HomeSectionList::restore()
{
    replaceAll(appSections());
}

int HomeSectionList::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(sections().size());
}

QVariant HomeSectionList::data(const QModelIndex& index, int role) const
{
    // Turns away an invalid index, a row past the end and another model's index, which keeps at()
    // below in range.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    const HomeSection& section = sections().at(index.row());
    switch (role) {
    case TabRole:
        return int(section.tab);
    case NameRole:
        // The enumerator's key in lower case, independent of the language: HomeTab::Page gives
        // "page" while its title is "Spaces".
        return QString::fromLatin1(QMetaEnum::fromType<HomeTab>().valueToKey(int(section.tab))).toLower();
    case TitleRole:
        return QCoreApplication::translate("Mac", section.title);
    case SymbolRole:
        return section.symbol;
    case ScreenRole:
        return section.screen;
    default:
        return {};
    }
}

QHash<int, QByteArray> HomeSectionList::roleNames() const
{
    return { { TabRole, "tab" }, { NameRole, "name" }, { TitleRole, "title" }, { SymbolRole, "symbol" },
        { ScreenRole, "screen" } };
}

// The first match wins. The pointer leads into the shared list, so it must not be kept across
// replaceAll().
const HomeSection* HomeSectionList::find(HomeTab tab) const
{
    for (const HomeSection& section : sections()) {
        if (section.tab == tab)
            return &section;
    }
    return nullptr;
}

QString HomeSectionList::title(HomeTab tab) const
{
    const HomeSection* section = find(tab);
    return section ? QCoreApplication::translate("Mac", section->title) : QString();
}

QUrl HomeSectionList::screen(HomeTab tab) const
{
    const HomeSection* section = find(tab);
    // Empty both for a tab that is not listed and for a section without a screen.
    return section ? section->screen : QUrl();
}

} // namespace kirun::app

#include "moc_HomeSections.cpp"
