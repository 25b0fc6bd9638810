#pragma once

#include <QObject>
#include <QPointer>
#include <QUuid>
#include <QVariant>

#include <functional>
#include <optional>

namespace kirun {

// The full-window stage: at most one covering screen over the whole window.
// Whoever puts a screen up records an owner, a close action (which resets the
// owner's own item or flag) and a dismissal action; only that owner, or an
// anonymous close, takes the screen down, and the dismissal runs exactly once.
// The screen is whatever the view layer draws (a QML component); the stage
// only holds it.
class MacStage : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject* screen READ screen NOTIFY screenChanged)
    Q_PROPERTY(bool showing READ showing NOTIFY screenChanged)
    Q_PROPERTY(QVariant item READ item NOTIFY screenChanged)
    // Counts every screen put up, so a view rebuilds even when one cover puts
    // the same component up again for another item.
    Q_PROPERTY(int generation READ generation NOTIFY screenChanged)
public:
    explicit MacStage(QObject* parent = nullptr);

    // The one stage of the process.
    static MacStage& shared();

    QObject* screen() const;
    bool showing() const;
    QVariant item() const;
    int generation() const;
    std::optional<QUuid> owner() const;

    // Puts a screen up (replacing any other without running its dismissal).
    void show(QObject* screen, const QVariant& item, QUuid owner, std::function<void()> close,
        std::function<void()> onDismiss);

    // Takes the screen down when `owner` is empty or is the screen's owner.
    void dismiss(std::optional<QUuid> owner = std::nullopt);

    // The close action handed to the screen: the owner's close, then an
    // anonymous dismissal.
    Q_INVOKABLE void close();

Q_SIGNALS:
    void screenChanged();

private:
    void clear();

    QPointer<QObject> m_screen;
    QVariant m_item;
    std::optional<QUuid> m_owner;
    std::function<void()> m_close;
    std::function<void()> m_onDismiss;
    int m_generation = 0;
};

// The way a view puts a screen on the stage while an item (or a flag) is set.
// It watches one value, the item's key while on (true for a flag) and nothing
// while off, and acts on its first evaluation and on every change of that
// value by equality.
class MacCover
{
public:
    explicit MacCover(MacStage& stage = MacStage::shared());
    MacCover(const MacCover&) = delete;
    MacCover& operator=(const MacCover&) = delete;

    // Builds the screen when it is needed; nullptr means nothing to show.
    std::function<QObject*()> make;
    // Resets the cover's own item or flag (closing from inside the screen).
    std::function<void()> close;
    std::function<void()> onDismiss;

    // `key` invalid: a flag-driven cover.
    void update(bool on, const QVariant& key);

    QUuid identity() const;

private:
    MacStage& m_stage;
    QUuid m_me = QUuid::createUuid();
    bool m_evaluated = false;
    std::optional<QVariant> m_watched;
};

} // namespace kirun
