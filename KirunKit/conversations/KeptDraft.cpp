/*
 * Delays draft saves for one conversation: follow() sets the place, change() restarts a
 * single-shot timer, and its expiry or flush() writes the latest text.
 */
#include "KirunKit/conversations/KeptDraft.h"

#include "KirunKit/history/LocalHistory.h"

namespace kirun {

KeptDraft::KeptDraft()
{
    m_timer.setSingleShot(true);
    m_timer.setInterval(pause);
    QObject::connect(&m_timer, &QTimer::timeout, [this] { write(); });
}

KeptDraft::~KeptDraft()
{
    flush();
}

void KeptDraft::follow(LocalHistory* store, const QString& chatKey)
{
    if (store == m_store && chatKey == m_chatKey)
        return;
    // Must run before the place changes: write() uses the stored store and key, so the old text
    // would otherwise land in the new chat.
    flush();
    m_store = store;
    m_chatKey = chatKey;
}

void KeptDraft::change(const QString& text)
{
    m_text = text;
    if (text.trimmed().isEmpty())
        write();
    else
        m_timer.start();
}

void KeptDraft::flush()
{
    // A running timer is the only mark of an unwritten change.
    if (m_timer.isActive())
        write();
}

QString KeptDraft::kept() const
{
    return m_store && !m_chatKey.isEmpty() ? m_store->draft(m_chatKey) : QString();
}

void KeptDraft::forget(LocalHistory* store, const QString& chatKey, const QString& text)
{
    // A newer draft differs from the sent text and stays.
    if (store && !chatKey.isEmpty() && store->draft(chatKey).trimmed() == text.trimmed())
        store->setDraft(chatKey, QString());
}

void KeptDraft::write()
{
    m_timer.stop();
    // A store that cannot write keeps the text in memory only, as before.
    if (m_store && !m_chatKey.isEmpty())
        m_store->setDraft(m_chatKey, m_text);
}

} // namespace kirun
