/*
 * Ties the pages model to the session it was made from and passes on the signed-in person's data.
 * Setting a session replaces the model and then announces both changes. Without a session the
 * person's texts are empty, and loading and saving do nothing.
 */
#include "PageSection.h"

#include "KirunKit/app/AppModel.h"
#include "KirunKit/app/DeepLink.h"

namespace kirun::app {

void PageSection::setSession(HomeSession* session)
{
    if (session == m_session)
        return;
    m_session = session;
    m_pages = session ? std::make_unique<pages::PagesModel>(session->app()) : nullptr;
    if (session)
        connect(&session->app(), &AppModel::userChanged, this, &PageSection::userChanged);
    Q_EMIT pagesChanged();
    Q_EMIT userChanged();
}

QString PageSection::userName() const
{
    return m_session ? m_session->app().userName() : QString();
}

QString PageSection::userPhotoUrl() const
{
    return m_session ? m_session->app().userPhotoUrl() : QString();
}

QString PageSection::webHost() const
{
    return DeepLink::webHost();
}

void PageSection::appear()
{
    if (!m_pages)
        return;
    // Unsaved edits on the chosen page hold back the reload.
    if (const pages::MyPageModel* current = m_pages->current(); current && current->hasChanges())
        return;
    m_pages->requestLoad();
}

void PageSection::saveCurrent()
{
    if (m_pages && m_pages->current())
        m_pages->current()->requestSave();
}

} // namespace kirun::app

#include "moc_PageSection.cpp"
