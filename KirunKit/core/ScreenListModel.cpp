#include "KirunKit/core/ScreenListModel.h"

#include "KirunKit/client/APIError.h"

#include <QCoreApplication>

namespace kirun {

namespace {

// How a load ended, handed back without touching the model.
struct Outcome
{
    std::function<void()> apply; // set when it succeeded
    QString errorText; // set when it failed
};

QCoro::Task<Outcome> outcomeOf(QCoro::Task<std::function<void()>> load)
{
    Outcome outcome;
    try {
        outcome.apply = co_await std::move(load);
    } catch (const APIError& error) {
        // A cancelled load leaves both empty: it shows nothing.
        outcome.errorText = error.userMessage();
    } catch (const std::exception&) {
        outcome.errorText = QCoreApplication::translate("Default", "Something went wrong. Please try again.");
    }
    co_return outcome;
}

} // namespace

ScreenListModel::ScreenListModel(QObject* parent)
    : QAbstractListModel(parent)
{ }

void ScreenListModel::reload()
{
    const quint64 generation = ++m_generation;
    if (m_state != LoadState::Loading)
        m_beforeLoad = m_state;
    setState(LoadState::Loading);
    // The callback runs only while the model lives.
    QCoro::connect(outcomeOf(load()), this, [this, generation](Outcome outcome) {
        if (generation != m_generation)
            return; // a newer load counts
        if (outcome.apply) {
            outcome.apply();
            setErrorText(QString());
            setState(LoadState::Ready);
        } else if (!outcome.errorText.isEmpty()) {
            setErrorText(outcome.errorText);
            setState(LoadState::Failed);
        } else {
            // Cancelled: back to where it was before, without a word.
            setState(m_beforeLoad);
        }
    });
}

void ScreenListModel::reset()
{
    ++m_generation;
    clearRows();
    setErrorText(QString());
    setState(LoadState::Idle);
}

void ScreenListModel::setState(LoadState state)
{
    if (state == m_state)
        return;
    m_state = state;
    Q_EMIT stateChanged();
}

void ScreenListModel::setErrorText(const QString& text)
{
    if (text == m_errorText)
        return;
    m_errorText = text;
    Q_EMIT errorTextChanged();
}

} // namespace kirun

#include "moc_ScreenListModel.cpp"
