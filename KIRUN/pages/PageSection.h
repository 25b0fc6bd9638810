#pragma once

#include "KirunKit/pages/PagesModel.h"
#include "KirunKit/shell/HomeSession.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace kirun::app {

// The page section's state: the account's pages, made once for the session
// the section is shown in and dropped with the section (coming back starts
// anew, unsaved edits included).
class PageSection : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    // The HomeSession the section is shown in (typed as QObject: the session's
    // QML type belongs to the app's module).
    Q_PROPERTY(QObject* session READ sessionObject WRITE setSessionObject NOTIFY pagesChanged)
    Q_PROPERTY(kirun::pages::PagesModel* pages READ pages NOTIFY pagesChanged)
    // The "up to N" numbers and limits the views apply.
    Q_PROPERTY(int maxTags READ maxTags CONSTANT)
    Q_PROPERTY(int maxLinks READ maxLinks CONSTANT)
    Q_PROPERTY(int maxWorks READ maxWorks CONSTANT)
    Q_PROPERTY(QString webHost READ webHost CONSTANT)
    // The signed-in person, for the personal page's tab.
    Q_PROPERTY(QString userName READ userName NOTIFY userChanged)
    Q_PROPERTY(QString userPhotoUrl READ userPhotoUrl NOTIFY userChanged)

public:
    using QObject::QObject;

    HomeSession* session() const { return m_session; }
    void setSession(HomeSession* session);
    QObject* sessionObject() const { return m_session; }
    void setSessionObject(QObject* session) { setSession(qobject_cast<HomeSession*>(session)); }
    pages::PagesModel* pages() const { return m_pages.get(); }
    int maxTags() const { return pages::MyPageModel::maxTags; }
    int maxLinks() const { return pages::MyPageModel::maxLinks; }
    int maxWorks() const { return pages::MyPageModel::maxWorks; }
    QString webHost() const;
    QString userName() const;
    QString userPhotoUrl() const;

    // Each showing: reads the pages again, unless the chosen page has edits.
    Q_INVOKABLE void appear();
    // The save bar: saves the chosen page; the outcome lands in the error line.
    Q_INVOKABLE void saveCurrent();

Q_SIGNALS:
    void pagesChanged();
    void userChanged();

private:
    QPointer<HomeSession> m_session;
    std::unique_ptr<pages::PagesModel> m_pages;
};

} // namespace kirun::app
