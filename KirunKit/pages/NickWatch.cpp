#include "KirunKit/pages/NickWatch.h"

#include "KirunKit/app/NickRules.h"
#include "KirunKit/core/Rewatch.h"

namespace kirun::pages {

NickWatch::NickWatch(QObject* parent)
    : QObject(parent)
{ }

void NickWatch::setPage(MyPageModel* page)
{
    if (!rewatch(m_page, page, this,
            [this](MyPageModel* model) { connect(model, &MyPageModel::pageChanged, this, &NickWatch::nickChanged); }))
        return;
    // The watch runs on changes only, never for the nickname first shown.
    m_seenNick = page ? page->nick() : QString();
    Q_EMIT pageChanged();
}

void NickWatch::edited(const QString& text)
{
    if (m_page)
        m_page->setNick(text);
}

void NickWatch::nickChanged()
{
    const QString nick = m_page->nick();
    if (nick == m_seenNick)
        return;
    m_seenNick = nick;
    if (const QString clean = NickRules::sanitize(nick); clean != nick) {
        // The clean text is itself a change and comes back here.
        m_page->setNick(clean);
        return;
    }
    QCoro::connect(checkLater(this, m_page, ++m_generation), this, [] {});
}

QCoro::Task<> NickWatch::checkLater(QPointer<NickWatch> watch, QPointer<MyPageModel> page, quint64 generation)
{
    co_await watch->m_sleep(nickCheckDelay);
    // A later change started its own wait; this one is over.
    if (watch && watch->m_generation != generation)
        co_return;
    if (page)
        co_await page->checkNick();
}

} // namespace kirun::pages

#include "moc_NickWatch.cpp"
