#pragma once

#include "KirunKit/shell/HomeSession.h"
#include "KirunKit/shell/HomeTab.h"

#include <QObject>
#include <QQmlEngine>
#include <QQmlParserStatus>

#include <memory>

namespace kirun::app {

struct HomeSessionForeign
{
    Q_GADGET
    QML_FOREIGN(kirun::HomeSession)
    QML_NAMED_ELEMENT(HomeSession)
    QML_UNCREATABLE("The signed-in content makes its session (HomeContent)")
};

namespace HomeTabForeign {
Q_NAMESPACE
QML_FOREIGN_NAMESPACE(kirun::HomeTabs)
QML_NAMED_ELEMENT(HomeTab)
} // namespace HomeTabForeign

// The signed-in content's session in QML: made with the content, started
// when it is shown, told when the app comes to the front, and destroyed
// with the content.
class HomeContent : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(kirun::HomeSession* session READ session CONSTANT)
public:
    explicit HomeContent(QObject* parent = nullptr);
    ~HomeContent() override;

    HomeSession* session() const { return m_session.get(); }

    void classBegin() override { }
    void componentComplete() override;

private:
    std::unique_ptr<HomeSession> m_session;
};

} // namespace kirun::app
