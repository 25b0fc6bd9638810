#pragma once

#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

namespace kirun {

// Saves of the interface language chosen in the account menu, one at a time.
// Quick changes would otherwise overlap, and answers arriving out of order
// could leave the app on one language and the service on another. A choice
// made while a save runs waits for it; only the latest waiting choice is sent
// then, so the last choice is the last one the service applies and the last
// answer the app takes.
class LanguageSaves : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool saving READ saving NOTIFY savingChanged)
public:
    // Sends one choice and hands the returned account to the root model;
    // failures are its own business (the menu shows none).
    using Save = std::function<QCoro::Task<void>(QString code)>;

    explicit LanguageSaves(Save save, QObject* parent = nullptr);

    void choose(const QString& code);
    bool saving() const;

Q_SIGNALS:
    void savingChanged();

private:
    QCoro::Task<void> drain();

    Save m_save;
    std::optional<QString> m_waiting;
    bool m_saving = false;
};

} // namespace kirun
