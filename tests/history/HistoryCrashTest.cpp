// A process killed in the middle of writing leaves a sound store that holds
// every write it had reported as done.
#include "HistoryFixture.h"

#include <QProcess>
#include <QSet>

using namespace Qt::StringLiterals;

namespace kirun::test {
namespace {

using LocalHistoryCrash = HistoryFixture;

TEST_F(LocalHistoryCrash, SurvivesAKillInTheMiddleOfWrites)
{
    // Kill points spread over the run; each round writes into the same store.
    const int killAfter[] = { 37, 260, 611 };
    QSet<QString> acknowledgedNotes;
    QList<QUuid> acknowledgedCalls;
    for (const int kill : killAfter) {
        QProcess writer;
        writer.start(QStringLiteral(KIRUN_HISTORY_WRITER),
            { dir.path(), account.toString(QUuid::WithoutBraces), QString::number(1000) });
        ASSERT_TRUE(writer.waitForStarted());
        int seen = 0;
        QByteArray pending;
        while (seen < kill && writer.state() == QProcess::Running) {
            writer.waitForReadyRead(5000);
            pending += writer.readAllStandardOutput();
            seen = int(pending.count('\n'));
        }
        writer.kill(); // SIGKILL: no chance to finish a write or close the file
        writer.waitForFinished();
        ASSERT_EQ(writer.exitStatus(), QProcess::CrashExit) << "killed before it could finish all 1000 writes";
        pending += writer.readAllStandardOutput();
        for (const QByteArray& line : pending.split('\n')) {
            if (line.startsWith("call "))
                acknowledgedCalls.append(QUuid::fromString(QString::fromLatin1(line.mid(5))));
            else if (!line.isEmpty())
                acknowledgedNotes.insert(QString::fromLatin1(line));
        }
        ASSERT_GE(acknowledgedNotes.size() + acknowledgedCalls.size(), kill);
    }

    LocalHistory* history = store();
    ASSERT_NE(history, nullptr) << "the store opens after the crashes";
    EXPECT_EQ(rowsOf(history, "PRAGMA integrity_check"), QStringList { u"ok"_s });
    EXPECT_EQ(rowsOf(history, "PRAGMA foreign_key_check"), QStringList {}) << "no line points at a missing call";

    QSet<QString> storedNotes;
    for (const auto& [person, n] : history->allNotes())
        storedNotes.insert(n.id);
    for (const QString& id : acknowledgedNotes)
        EXPECT_TRUE(storedNotes.contains(id)) << id.toStdString();
    for (const QUuid& id : acknowledgedCalls) {
        EXPECT_TRUE(history->call(id).has_value()) << id.toString().toStdString();
        EXPECT_EQ(history->lines(id).size(), 1) << "a call is kept whole";
    }
    // Nothing half-written: every stored call has its one line.
    EXPECT_EQ(
        rowsOf(history, "SELECT count(*) FROM calls WHERE id NOT IN (SELECT call FROM lines)"), QStringList { u"0"_s });
}

} // namespace
} // namespace kirun::test
