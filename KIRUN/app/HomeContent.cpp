/*
 * Creates the session over the app model and the section models at construction, starts it when
 * QML has finished setting the element's properties, and reports each later change to the active
 * application state.
 */
#include "app/HomeContent.h"

#include "KirunKit/app/AppInstance.h"
#include "app/HomeSections.h"

#include <QGuiApplication>

namespace kirun::app {

HomeContent::HomeContent(QObject* parent)
    : QObject(parent)
    , m_session(std::make_unique<HomeSession>(appModel(), homeModels()))
{
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (state == Qt::ApplicationActive)
            m_session->activated();
    });
}

HomeContent::~HomeContent() = default;

void HomeContent::componentComplete()
{
    m_session->start();
}

} // namespace kirun::app

#include "moc_HomeContent.cpp"
