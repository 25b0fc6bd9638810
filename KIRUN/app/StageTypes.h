#pragma once

// The full-window stage in QML: the shared stage and the covers that put
// screens on it (a screen closes itself with Kirun.Design's `CloseWindow`).
#include "KirunKit/shell/MacStage.h"

#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlParserStatus>

#include <memory>

namespace kirun::app {

struct MacStageForeign
{
    Q_GADGET
    QML_FOREIGN(kirun::MacStage)
    QML_NAMED_ELEMENT(MacStage)
    QML_SINGLETON
public:
    static kirun::MacStage* create(QQmlEngine*, QJSEngine*)
    {
        auto* stage = &kirun::MacStage::shared();
        QJSEngine::setObjectOwnership(stage, QJSEngine::CppOwnership);
        return stage;
    }
};

// Puts `screen` on the stage while `item` is set (an item cover: a different
// item replaces the screen) or while `isPresented` is true (a flag cover).
// Closing from inside the screen emits `closeRequested`, where the owner
// resets its item or flag; `dismissed` runs once when the screen goes.
// `screenSource`, the URL of the screen's QML, stands for `screen` and is
// loaded the first time the cover shows, so that a cover that never shows
// loads none of its screen's modules.
class MacCoverObject : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_NAMED_ELEMENT(MacCover)
    Q_PROPERTY(QVariant item READ item WRITE setItem NOTIFY itemChanged)
    Q_PROPERTY(bool isPresented READ isPresented WRITE setIsPresented NOTIFY isPresentedChanged)
    Q_PROPERTY(QQmlComponent* screen READ screen WRITE setScreen NOTIFY screenChanged)
    Q_PROPERTY(QUrl screenSource READ screenSource WRITE setScreenSource NOTIFY screenSourceChanged)
public:
    explicit MacCoverObject(QObject* parent = nullptr);

    QVariant item() const;
    void setItem(const QVariant& item);
    bool isPresented() const;
    void setIsPresented(bool presented);
    QQmlComponent* screen() const;
    void setScreen(QQmlComponent* screen);
    QUrl screenSource() const;
    void setScreenSource(const QUrl& source);

    void classBegin() override { }
    void componentComplete() override;

Q_SIGNALS:
    void itemChanged();
    void isPresentedChanged();
    void screenChanged();
    void screenSourceChanged();
    void closeRequested();
    void dismissed();

private:
    static bool isSet(const QVariant& item);
    void evaluate();
    // `screen`, or the screen loaded from `screenSource`.
    QObject* makeScreen();

    QVariant m_item;
    bool m_isPresented = false;
    QPointer<QQmlComponent> m_screen;
    QUrl m_screenSource;
    QQmlComponent* m_loadedScreen = nullptr; // a child, from m_screenSource
    bool m_complete = false;
    std::unique_ptr<kirun::MacCover> m_cover;
};

} // namespace kirun::app
