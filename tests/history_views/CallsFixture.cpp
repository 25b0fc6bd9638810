// Stores with saved calls for the history views' tests: QML asks for a
// store holding a number of calls with one person and gets a real local
// history in a fresh folder.
#include "KirunKit/history/LocalHistory.h"

#include <QCoreApplication>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QTimeZone>

namespace {

class CallsFixture : public QObject
{
    Q_OBJECT
public:
    // A store with `count` calls with the person "p-1", newest first: one a
    // day back from 14 March 2026, 15:05 UTC, lasting 59 s, 60 s, 3599 s and
    // 754 s in turn, with a short, an empty, a very long and a short
    // transcript in turn.
    Q_INVOKABLE kirun::LocalHistory* storeWithCalls(int count)
    {
        kirun::LocalHistory* history = kirun::LocalHistory::forAccount(QUuid::createUuid(), m_dir.path());
        const QString previews[] = { QStringLiteral("Hallo, kannst du mich hören? Ja, sehr gut."), QString(),
            QStringLiteral("A very long preview that goes on and on about the plans for the week, the trip to "
                           "Berlin, the café by the river and everything else that was said"),
            QStringLiteral("Short one") };
        const qint64 seconds[] = { 59, 60, 3599, 754 };
        for (int i = 0; history && i < count; ++i) {
            const QDateTime start(QDate(2026, 3, 14 - i), QTime(15, 5), QTimeZone::utc());
            QList<kirun::SavedLine> lines;
            if (!previews[i % 4].isEmpty())
                lines.append({ QUuid::createUuid(), true, QStringLiteral("Anna"), previews[i % 4], start });
            history->saveCall(kirun::SavedCall(QUuid::createUuid(), QStringLiteral("abcdefghjk"), QStringLiteral("p-1"),
                QStringLiteral("Ben"), std::nullopt, start, seconds[i % 4], lines));
        }
        QQmlEngine::setObjectOwnership(history, QQmlEngine::CppOwnership);
        return history;
    }

    // Saves one more call, a month before the others.
    Q_INVOKABLE void addOlderCall(kirun::LocalHistory* history)
    {
        const QDateTime start(QDate(2026, 2, 1), QTime(9, 0), QTimeZone::utc());
        history->saveCall(kirun::SavedCall(QUuid::createUuid(), QStringLiteral("abcdefghjk"), QStringLiteral("p-1"),
            QStringLiteral("Ben"), std::nullopt, start, 120, {}));
    }

private:
    QTemporaryDir m_dir;
};

void registerFixture()
{
    qmlRegisterSingletonType<CallsFixture>(
        "HistoryTest", 1, 0, "CallsFixture", [](QQmlEngine*, QJSEngine*) { return new CallsFixture; });
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(registerFixture)

#include "CallsFixture.moc"
