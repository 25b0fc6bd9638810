#pragma once

#include "KirunKit/pages/EditorTiming.h"
#include "KirunKit/pages/MyPageModel.h"

#include <QObject>
#include <QPointer>

namespace kirun::pages {

// Keeps a page's nickname clean and checked while someone types: every
// change is sanitised (the clean text written back), and only a pause of
// nickCheckDelay after the last change asks the model to check it. A check
// that has started runs on even when the editor goes.
class NickWatch : public QObject
{
    Q_OBJECT
    Q_PROPERTY(kirun::pages::MyPageModel* page READ page WRITE setPage NOTIFY pageChanged)

public:
    explicit NickWatch(QObject* parent = nullptr);

    MyPageModel* page() const { return m_page; }
    void setPage(MyPageModel* page);
    void setSleep(Sleep sleep) { m_sleep = std::move(sleep); }

    // The field's text changed: the page gets its clean form.
    Q_INVOKABLE void edited(const QString& text);

Q_SIGNALS:
    void pageChanged();

private:
    static QCoro::Task<> checkLater(QPointer<NickWatch> watch, QPointer<MyPageModel> page, quint64 generation);
    void nickChanged();

    QPointer<MyPageModel> m_page;
    QString m_seenNick;
    Sleep m_sleep = realSleep();
    quint64 m_generation = 0;
};

} // namespace kirun::pages
