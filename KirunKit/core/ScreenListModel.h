#pragma once

#include "KirunKit/core/LoadState.h"

#include <QAbstractListModel>
#include <QCoro/QCoroTask>
#include <QList>
#include <QString>

#include <functional>

namespace kirun {

// The base of every list a screen shows: a QAbstractListModel with the
// load's state and error text, and `reload()`. Subclasses derive from
// ListModel<Row> (below), which keeps the rows; see
// KirunKit/history/CallListModel.h for one.
//
// One load at a time counts: a reload while one runs makes the running one's
// result count for nothing. A load that fails with an APIError shows the
// error's userMessage(); a cancelled one shows nothing; a model destroyed
// while its load runs is not touched when the load ends.
class ScreenListModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(kirun::LoadStates::LoadState state READ state NOTIFY stateChanged)
    Q_PROPERTY(QString errorText READ errorText NOTIFY errorTextChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    explicit ScreenListModel(QObject* parent = nullptr);

    LoadState state() const { return m_state; }
    QString errorText() const { return m_errorText; }
    int count() const { return rowCount(); }

    // Fetches the rows again.
    Q_INVOKABLE void reload();

Q_SIGNALS:
    void stateChanged();
    void errorTextChanged();
    void countChanged();

protected:
    // Fetches the rows and returns how to put them in; it is called only
    // while the model lives and the load is the latest one.
    virtual QCoro::Task<std::function<void()>> load() = 0;
    // Clears the rows and goes back to Idle (a dependency was unset).
    void reset();
    virtual void clearRows() = 0;

private:
    void setState(LoadState state);
    void setErrorText(const QString& text);

    LoadState m_state = LoadState::Idle;
    LoadState m_beforeLoad = LoadState::Idle; // where a cancelled load goes back to
    QString m_errorText;
    quint64 m_generation = 0;
};

// A screen list of `Row` values. A subclass names its roles, reads a role
// of a row, and fetches the rows:
//
//     class CallListModel : public KIRUN_LIST_MODEL(SavedCall)
//     {
//         Q_OBJECT
//         Q_PROPERTY(QString person … WRITE setPerson …) // the setter calls reload()
//     protected:
//         QCoro::Task<QList<SavedCall>> fetch() override; // may co_await, may throw APIError
//         QVariant data(const SavedCall& row, int role) const override;
//     };
template<typename Row> class ListModel : public ScreenListModel
{
public:
    using ScreenListModel::ScreenListModel;

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(m_rows.size()); }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
            return {};
        return data(m_rows.at(index.row()), role);
    }

    const QList<Row>& rows() const { return m_rows; }

protected:
    // The rows to show. It runs as a coroutine: pass the model as the
    // context of every request (AuthSession::send(request, this)) and touch
    // nothing of the model after an await.
    virtual QCoro::Task<QList<Row>> fetch() = 0;
    virtual QVariant data(const Row& row, int role) const = 0;

    void setRows(QList<Row> rows)
    {
        const bool countChanges = rows.size() != m_rows.size();
        beginResetModel();
        m_rows = std::move(rows);
        endResetModel();
        if (countChanges)
            Q_EMIT countChanged();
    }

private:
    QCoro::Task<std::function<void()>> load() final
    {
        // The rows are handed over by value: the model may be gone by the
        // time they arrive, and then nobody calls the function.
        QList<Row> rows = co_await fetch();
        co_return std::function<void()>([this, rows = std::move(rows)]() mutable { setRows(std::move(rows)); });
    }
    void clearRows() final { setRows({}); }

    QList<Row> m_rows;
};

} // namespace kirun

// The base a list model names: ListModel<Row>, which moc and the QML tools
// see as the ScreenListModel it is (it adds no meta-object of its own), so
// QML knows the list's state, errorText and count.
#ifdef Q_MOC_RUN
#define KIRUN_LIST_MODEL(Row) kirun::ScreenListModel
#else
#define KIRUN_LIST_MODEL(Row) kirun::ListModel<Row>
#endif
