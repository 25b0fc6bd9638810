#pragma once

#include "KirunKit/pages/EditorTiming.h"
#include "KirunKit/pages/MyPageModel.h"

#include <QObject>
#include <QPointer>

namespace kirun::pages {

// Keeps a page's translation state fresh while the service translates it:
// while the state is pending, the page is re-read every
// translationRereadGap seconds, also when a re-read shows no progress (a
// slow translation must not stall on "Translating…"). It stops when the
// state is no longer pending, or when the watch (the editor) goes.
class TranslationWatch : public QObject
{
    Q_OBJECT
    Q_PROPERTY(kirun::pages::MyPageModel* page READ page WRITE setPage NOTIFY pageChanged)

public:
    explicit TranslationWatch(QObject* parent = nullptr);

    MyPageModel* page() const { return m_page; }
    void setPage(MyPageModel* page);
    void setSleep(Sleep sleep) { m_sleep = std::move(sleep); }

Q_SIGNALS:
    void pageChanged();

private:
    static QCoro::Task<> watch(QPointer<TranslationWatch> self, QPointer<MyPageModel> page);
    void start();

    QPointer<MyPageModel> m_page;
    Sleep m_sleep = realSleep();
    bool m_running = false;
};

} // namespace kirun::pages
