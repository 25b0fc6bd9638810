#include "KirunKit/shell/MacStage.h"

namespace kirun {

MacStage::MacStage(QObject* parent)
    : QObject(parent)
{ }

MacStage& MacStage::shared()
{
    static MacStage* stage = new MacStage; // lives as long as the process
    return *stage;
}

QObject* MacStage::screen() const
{
    return m_screen.data();
}

bool MacStage::showing() const
{
    return !m_screen.isNull();
}

QVariant MacStage::item() const
{
    return m_item;
}

int MacStage::generation() const
{
    return m_generation;
}

std::optional<QUuid> MacStage::owner() const
{
    return m_owner;
}

void MacStage::show(
    QObject* screen, const QVariant& item, QUuid owner, std::function<void()> close, std::function<void()> onDismiss)
{
    if (m_screen)
        disconnect(m_screen, &QObject::destroyed, this, nullptr);
    m_screen = screen;
    m_item = item;
    m_owner = owner;
    m_close = std::move(close);
    m_onDismiss = std::move(onDismiss);
    ++m_generation;
    // A screen whose owner goes away (the covered view was removed with the
    // content it belonged to) leaves the stage; its owner's actions would
    // reach a view that no longer exists, so none of them runs.
    if (screen) {
        connect(screen, &QObject::destroyed, this, [this] {
            clear();
            Q_EMIT screenChanged();
        });
    }
    Q_EMIT screenChanged();
}

void MacStage::dismiss(std::optional<QUuid> owner)
{
    if (!m_screen)
        return;
    if (owner && owner != m_owner)
        return;
    disconnect(m_screen, &QObject::destroyed, this, nullptr);
    // Every field is cleared before the dismissal runs, so it may put up a
    // screen of its own.
    const std::function<void()> onDismiss = std::move(m_onDismiss);
    clear();
    Q_EMIT screenChanged();
    if (onDismiss)
        onDismiss();
}

void MacStage::close()
{
    // Taken by value: the owner's close may change the stage.
    const std::function<void()> ownersClose = m_close;
    if (ownersClose)
        ownersClose();
    dismiss();
}

void MacStage::clear()
{
    m_screen = nullptr;
    m_item = QVariant();
    m_close = nullptr;
    m_owner.reset();
    m_onDismiss = nullptr;
}

MacCover::MacCover(MacStage& stage)
    : m_stage(stage)
{ }

QUuid MacCover::identity() const
{
    return m_me;
}

void MacCover::update(bool on, const QVariant& key)
{
    std::optional<QVariant> value;
    if (on)
        value = key.isValid() ? key : QVariant(true);
    if (m_evaluated && value == m_watched)
        return;
    m_evaluated = true;
    m_watched = value;

    if (!value) {
        m_stage.dismiss(m_me);
        return;
    }
    QObject* screen = make ? make() : nullptr;
    if (!screen) {
        m_stage.dismiss(m_me);
        return;
    }
    m_stage.show(screen, key, m_me, close, onDismiss);
}

} // namespace kirun

#include "moc_MacStage.cpp"
