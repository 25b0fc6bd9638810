/*
 * Re-reads a page in a loop while its translation is pending. setPage() and each savedChanged of
 * the page lead to start(), and m_running keeps that to one loop at a time. The loop ends when the
 * page is swapped, and start() then serves the new one.
 */
#include "KirunKit/pages/TranslationWatch.h"

#include "KirunKit/core/Rewatch.h"

namespace kirun::pages {

namespace {

bool pending(const MyPageModel* page)
{
    return page && page->translation().state == Translation::State::Pending;
}

} // namespace

TranslationWatch::TranslationWatch(QObject* parent)
    : QObject(parent)
{ }

void TranslationWatch::setPage(MyPageModel* page)
{
    if (!rewatch(m_page, page, this,
            [this](MyPageModel* model) { connect(model, &MyPageModel::savedChanged, this, &TranslationWatch::start); }))
        return;
    Q_EMIT pageChanged();
    start();
}

void TranslationWatch::start()
{
    if (m_running || !pending(m_page))
        return;
    m_running = true;
    QCoro::connect(watch(this, m_page), this, [] {});
}

QCoro::Task<> TranslationWatch::watch(QPointer<TranslationWatch> self, QPointer<MyPageModel> page)
{
    while (self && self->m_page == page && pending(page)) {
        // Copied out first, so the wait doesn't depend on a member of a watch that may be
        // destroyed meanwhile.
        const Sleep sleep = self->m_sleep;
        co_await sleep(translationRereadGap);
        if (!self)
            co_return;
        if (self->m_page != page || !page)
            break;
        co_await page->refreshTranslations();
    }
    if (self) {
        self->m_running = false;
        self->start(); // another page may have come meanwhile
    }
}

} // namespace kirun::pages

#include "moc_TranslationWatch.cpp"
