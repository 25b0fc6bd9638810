// A child process for the crash test: writes notes to a store one by one and
// prints the id of each note whose write returned success, so the parent
// knows what must survive a kill at any moment.
#include "KirunKit/history/LocalHistory.h"

#include <QCoreApplication>
#include <QTimeZone>

#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 4)
        return 2;
    auto* history = kirun::LocalHistory::forAccount(QUuid::fromString(args.at(2)), args.at(1));
    if (!history)
        return 3;
    const int count = args.at(3).toInt();
    for (int i = 0; i < count; ++i) {
        kirun::LocalNote note;
        note.id = QStringLiteral("note-%1").arg(i);
        note.text = QStringLiteral("written %1 ").arg(i).repeated(20);
        note.at = QDateTime::fromSecsSinceEpoch(1'700'000'000 + i, QTimeZone::utc());
        const QUuid callID = QUuid::createUuid();
        const bool ok = (i % 10 == 9)
            ? history->saveCall(kirun::SavedCall(callID, QStringLiteral("room"), QStringLiteral("p%1").arg(i % 7),
                QStringLiteral("Ana"), std::nullopt, note.at, i,
                { kirun::SavedLine { QUuid::createUuid(), false, QStringLiteral("Ana"), note.text, note.at } }))
            : history->insertNote(note, QStringLiteral("p%1").arg(i % 7));
        if (ok) {
            std::printf("%s\n",
                qPrintable(i % 10 == 9 ? QStringLiteral("call ") + callID.toString(QUuid::WithoutBraces) : note.id));
            std::fflush(stdout);
        }
    }
    return 0;
}
