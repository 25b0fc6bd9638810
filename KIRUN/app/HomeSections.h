#pragma once

#include "KirunKit/shell/HomeSession.h"
#include "KirunKit/shell/HomeTab.h"
#include "KirunKit/shell/SectionModel.h"

#include <QAbstractListModel>
#include <QList>
#include <QQmlEngine>
#include <QString>
#include <QUrl>

namespace kirun::app {

// One section of the signed-in window as the rail lists it.
struct HomeSection
{
    HomeTab tab;
    // A source text of string table "Mac".
    const char* title;
    // A name of the symbol table (Kirun.Design's Symbols).
    QString symbol;
    // The section's screen; empty while it has none (a placeholder shows
    // its title). The screen is made with two required properties:
    // `session` (HomeSession: its models, the selected tab) and `modals`
    // (the window's MacModals presenter).
    QUrl screen;
};

// The signed-in window's sections, in rail order. A feature with a section
// adds one line to the list in HomeSections.cpp.
const QList<HomeSection>& homeSections();
// The account's models, in the order they are made. A feature with a model
// of the account's data adds one line to the list in HomeSections.cpp.
QList<SectionModelEntry> homeModels();

// The sections for QML: what the rail draws and which screen a tab shows.
// Titles follow the interface language.
class HomeSectionList : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    enum Role { TabRole = Qt::UserRole + 1, NameRole, TitleRole, SymbolRole, ScreenRole };

    explicit HomeSectionList(QObject* parent = nullptr);
    ~HomeSectionList() override;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    Q_INVOKABLE QString title(kirun::HomeTabs::HomeTab tab) const;
    Q_INVOKABLE QUrl screen(kirun::HomeTabs::HomeTab tab) const;

    // Shows these sections in place of the app's list (tests); the rails
    // showing the list follow at once.
    static void replaceAll(const QList<HomeSection>& sections);
    static void restore();

private:
    const HomeSection* find(HomeTab tab) const;
};

} // namespace kirun::app
