#include "app/HomeContent.h"

#include <QGuiApplication>

namespace kirun::app {

HomeContent::HomeContent(QObject* parent)
    : QObject(parent)
{
    m_session = std::make_unique<HomeSession>(
        m_models, HomeSession::Hooks { {}, {}, [this](int count) { m_badge.setCount(count); } });
    connect(m_session.get(), &HomeSession::tabChanged, this, &HomeContent::tabChanged);
    connect(m_session.get(), &HomeSession::unreadChanged, this, &HomeContent::unreadChanged);
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (state == Qt::ApplicationActive)
            m_session->activated();
    });
}

HomeContent::~HomeContent()
{
    // Signed out (or gone): the launcher shows no count for nobody.
    m_badge.setCount(0);
}

QString HomeContent::tab() const
{
    return m_session->tab();
}

void HomeContent::setTab(const QString& tab)
{
    m_session->setTab(tab);
}

int HomeContent::unread() const
{
    return m_session->unread();
}

QString HomeContent::windowTitle() const
{
    return titleWithCount(QStringLiteral("KIRUN"), m_session->unread());
}

void HomeContent::notify(const QString& name)
{
    m_session->notify(name);
}

void HomeContent::componentComplete()
{
    m_session->start();
}

} // namespace kirun::app
