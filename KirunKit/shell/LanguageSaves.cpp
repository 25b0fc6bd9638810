#include "KirunKit/shell/LanguageSaves.h"

#include <QPointer>

namespace kirun {

LanguageSaves::LanguageSaves(Save save, QObject* parent)
    : QObject(parent)
    , m_save(std::move(save))
{ }

bool LanguageSaves::saving() const
{
    return m_saving;
}

void LanguageSaves::choose(const QString& code)
{
    m_waiting = code;
    if (m_saving)
        return;
    m_saving = true;
    Q_EMIT savingChanged();
    // Nobody waits for the saves: the task runs to its end on its own.
    drain();
}

QCoro::Task<void> LanguageSaves::drain()
{
    // The owner may go while a save is on its way; its answer still reaches
    // the root model, but this object is not touched again.
    const QPointer<LanguageSaves> self(this);
    const Save save = m_save;
    while (self && self->m_waiting) {
        const QString code = *self->m_waiting;
        self->m_waiting.reset();
        if (save)
            co_await save(code);
    }
    if (!self)
        co_return;
    m_saving = false;
    Q_EMIT savingChanged();
}

} // namespace kirun

#include "moc_LanguageSaves.cpp"
