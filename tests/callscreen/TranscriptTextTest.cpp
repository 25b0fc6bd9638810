// Transcript lines, the plain text, its file name and its file, the dates
// and the name split checked against Node's Intl and Unicode classes.
#include "KirunKit/callscreen/TranscriptText.h"

#include "KirunKit/callscreen/TranscriptFile.h"
#include "KirunKit/design/DateWords.h"
#include "KirunKit/design/InterfaceLocale.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>

using namespace Qt::StringLiterals;
using namespace kirun;
using namespace kirun::callscreen;

namespace {

// Builds a turn with a fresh random id, so expectations can't depend on ids. The speaker id
// follows `isMe`, and the last member keeps its default value.
TranscriptTurn turn(bool isMe, QString name, QString text, QString original)
{
    return { QUuid::createUuid(), isMe ? u"me-1"_s : u"p-1"_s, std::move(name), isMe, std::move(text),
        std::move(original), {} };
}

// The expected headers and "hears" lines are English, so the shared interface language is set
// again before each test.
class TranscriptText : public ::testing::Test
{
protected:
    void SetUp() override { InterfaceLocale::instance().setLocaleID(u"en"_s); }
};

TEST_F(TranscriptText, TurnLinesByWhoSpoke)
{
    // For the person's own turn the original is the main line and the translation goes below as
    // what the partner hears; for the partner's turn the order is reversed. When one of the two is
    // blank the other becomes the main line and there is no second line. When both are blank the
    // main line is empty, not absent. No-break, ideographic and em spaces count as blank too.
    const std::optional<QString> anna = u"Anna"_s;
    const struct
    {
        TranscriptTurn turn;
        std::optional<QString> partner;
        TurnLines lines;
    } rows[] = {
        { turn(true, u"Me"_s, u"Hallo"_s, u"Hello"_s), anna, { u"Hello"_s, u"Anna hears: Hallo"_s } },
        { turn(true, u"Me"_s, u"Hallo"_s, u"Hello"_s), std::nullopt, { u"Hello"_s, u" hears: Hallo"_s } },
        { turn(true, u"Me"_s, u"Hallo"_s, u""_s), anna, { u"Hallo"_s, std::nullopt } },
        { turn(true, u"Me"_s, u""_s, u"Hello"_s), anna, { u"Hello"_s, std::nullopt } },
        { turn(false, u"Anna"_s, u"How are you?"_s, u"Wie geht's?"_s), anna, { u"How are you?"_s, u"Wie geht's?"_s } },
        { turn(false, u"Anna"_s, u"How are you?"_s, u""_s), anna, { u"How are you?"_s, std::nullopt } },
        { turn(false, u"Anna"_s, u""_s, u"Wie geht's?"_s), anna, { u"Wie geht's?"_s, std::nullopt } },
        { turn(false, u"Anna"_s, u" \t\u00a0"_s, u"\u3000 "_s), anna, { u""_s, std::nullopt } },
        // Only horizontal space is trimmed; line breaks stay.
        { turn(false, u"Anna"_s, u"\t\nHi\n "_s, u" Hallo\u2003"_s), anna, { u"\nHi\n"_s, u"Hallo"_s } },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.lines.main.toStdString());
        EXPECT_EQ(turnLines(row.turn, row.partner), row.lines);
    }
}

TEST_F(TranscriptText, PlainTextIsExact)
{
    // The start is given in local time because the header shows the local wall clock, so 3:04 PM
    // is expected in any time zone.
    const QDateTime start(QDate(2025, 3, 12), QTime(15, 4), Qt::LocalTime);
    const QString header = u"KIRUN · Anna · March 12, 2025 at 3:04\u202fPM"_s;
    // With no turns the header and the empty line after it are still written.
    EXPECT_EQ(plainTranscript({}, u"Anna"_s, start), header + u"\n\n");
    // A missing partner leaves an empty place between the two separators; neither dot is dropped.
    EXPECT_EQ(plainTranscript({}, std::nullopt, start), u"KIRUN ·  · March 12, 2025 at 3:04\u202fPM\n\n"_s);

    // The person's own turn carries the name "Ann" but must print as "You", so the label comes
    // from `isMe` and not from the name.
    const QList<TranscriptTurn> turns { turn(true, u"Ann"_s, u"Hallo"_s, u"Hello"_s),
        turn(false, u"Anna"_s, u"How are you?"_s, u"Wie geht's?"_s) };
    const QString text = plainTranscript(turns, u"Anna"_s, start);
    EXPECT_EQ(text, header + u"\n\nYou: Hello\n    Anna hears: Hallo\nAnna: How are you?\n    Wie geht's?\n"_s);
    // Two line ends close the header and the empty line, and each of the two turns adds two lines:
    // 2 + 2 × 2 = 6. The text therefore ends with a line break.
    EXPECT_EQ(text.count(u'\n'), 6);

    // Without a start the present moment is used.
    const QDateTime now(QDate(2026, 1, 2), QTime(9, 30), Qt::LocalTime);
    EXPECT_EQ(plainTranscript({}, u"A"_s, std::nullopt, now), u"KIRUN · A · January 2, 2026 at 9:30\u202fAM\n\n"_s);
}

// Node's answers: {dates: [...], names: [...]}.
QJsonObject askNode(const QJsonArray& dates, const QStringList& names)
{
    // An empty object is the answer when node is not found or doesn't start, and callers take it
    // as the sign to leave out the comparison. Output that isn't valid JSON also ends as an empty
    // object.
    const QString node = QStandardPaths::findExecutable(u"node"_s);
    if (node.isEmpty())
        return {};
    QProcess oracle;
    oracle.start(node, { QStringLiteral(KIRUN_TEST_SOURCE_DIR "/tests/callscreen/node-oracle.mjs") });
    if (!oracle.waitForStarted())
        return {};
    oracle.write(QJsonDocument(QJsonObject { { u"dates"_s, dates }, { u"names"_s, QJsonArray::fromStringList(names) } })
                     .toJson());
    // Closing the channel marks the end of the input; a script that reads until then would
    // otherwise wait until the time limit below.
    oracle.closeWriteChannel();
    oracle.waitForFinished(20000);
    return QJsonDocument::fromJson(oracle.readAllStandardOutput()).object();
}

TEST_F(TranscriptText, HeaderDatesAgreeWithNodeUpToKnownDifferences)
{
    const QDate date(2025, 3, 12);
    const QTime time(15, 4);
    // Our formatter takes a bare date and time, while Node needs an instant. Building it in UTC
    // ties the instant to the same 15:04 whatever the machine's time zone. The value is far below
    // 2^53, so passing it as a double in JSON loses nothing.
    const qint64 millis = QDateTime(date, time, QTimeZone::utc()).toMSecsSinceEpoch();
    // What ICU 72 writes, and how Node's newer ICU writes the same: Node puts
    // a plain space where ICU 72 has U+202F, and Arabic now defaults to
    // Latin digits where ICU 72 uses Arabic-Indic ones.
    const struct
    {
        const char* locale;
        QString ours;
        QString nodeForm;
    } rows[] = {
        { "en", u"March 12, 2025 at 3:04\u202fPM"_s, u"March 12, 2025 at 3:04 PM"_s },
        { "de", u"12. März 2025 um 15:04"_s, u"12. März 2025 um 15:04"_s },
        { "ru", u"12 марта 2025\u202fг. в 15:04"_s, u"12 марта 2025 г. в 15:04"_s },
        { "ar", u"١٢ مارس ٢٠٢٥ في ٣:٠٤ م"_s, u"12 مارس 2025 في 3:04 م"_s },
    };
    QJsonArray asked;
    for (const auto& row : rows)
        asked.append(QJsonArray { QString::fromLatin1(row.locale), double(millis) });
    const QJsonObject node = askNode(asked, {});
    // Node's answers are matched by position, so `asked` must be filled in the order of the rows.
    for (qsizetype i = 0; i < qsizetype(std::size(rows)); ++i) {
        const auto& row = rows[i];
        SCOPED_TRACE(row.locale);
        EXPECT_EQ(DateWords::longDateShortTime(date, time, QString::fromLatin1(row.locale)), row.ours);
        if (!node.isEmpty()) {
            EXPECT_EQ(node[u"dates"_s].toArray().at(i).toString(), row.nodeForm);
        }
    }
    // The skip comes after the loop so that our own strings are checked on machines without node
    // as well.
    if (node.isEmpty())
        GTEST_SKIP() << "node is not installed: only our side was checked";
}

TEST_F(TranscriptText, FileNamesSplitLikeUnicodeLettersMarksAndDigits)
{
    // A late local hour makes the choice of day visible: in a zone five hours behind UTC, 23:30 is
    // already 13 March in UTC, yet the file name must say the 12th.
    const QDateTime start(QDate(2025, 3, 12), QTime(23, 30), Qt::LocalTime);
    const struct
    {
        std::optional<QString> partner;
        // Runs of letters, marks and digits are joined by single hyphens, and whatever lies
        // between or around them is dropped: " -Zoë_9- " becomes "Zoë-9". Slashes and dots go the
        // same way, so a name such as "../etc/passwd" can't add a folder to the path. A missing
        // partner becomes "call", but a name with nothing usable leaves an empty part and so two
        // hyphens in a row. Characters outside the 16-bit range are judged whole: the digit 𝟙
        // stays, the emoji goes.
        QString file;
    } rows[] = {
        { u"Anna Maria"_s, u"kirun-Anna-Maria-2025-03-12.txt"_s },
        { u"Jean-Luc  O'Neil"_s, u"kirun-Jean-Luc-O-Neil-2025-03-12.txt"_s },
        { u"José Müller"_s, u"kirun-José-Müller-2025-03-12.txt"_s },
        { std::nullopt, u"kirun-call-2025-03-12.txt"_s },
        { u"!!!"_s, u"kirun--2025-03-12.txt"_s },
        { u""_s, u"kirun--2025-03-12.txt"_s },
        { u" -Zoë_9- "_s, u"kirun-Zoë-9-2025-03-12.txt"_s },
        { u"e\u0301cole"_s, u"kirun-e\u0301cole-2025-03-12.txt"_s },
        { u"محمد علي"_s, u"kirun-محمد-علي-2025-03-12.txt"_s },
        { u"😀 Ann 𝟙"_s, u"kirun-Ann-𝟙-2025-03-12.txt"_s },
        { u"../etc/passwd"_s, u"kirun-etc-passwd-2025-03-12.txt"_s },
    };
    QStringList names;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.file.toStdString());
        EXPECT_EQ(exportFileName(row.partner, start), row.file);
        // The row without a partner has nothing to send to Node, so `names` is one shorter than
        // the table and has its own indexes.
        if (row.partner)
            names.append(*row.partner);
    }
    // The same split by Node's /[\p{L}\p{M}\p{N}]+/gu.
    const QJsonObject node = askNode({}, names);
    if (node.isEmpty())
        GTEST_SKIP() << "node is not installed";
    const QJsonArray parts = node[u"names"_s].toArray();
    // A fatal check, because the loop below reads `parts` by the indexes of `names`.
    ASSERT_EQ(parts.size(), names.size());
    for (qsizetype i = 0; i < names.size(); ++i)
        EXPECT_EQ(exportFileName(names[i], start), u"kirun-" + parts[i].toString() + u"-2025-03-12.txt") << i;
    // Without a start: the day of `now`.
    EXPECT_EQ(exportFileName(u"A"_s, std::nullopt, QDateTime(QDate(2026, 1, 2), QTime(0, 5), Qt::LocalTime)),
        u"kirun-A-2026-01-02.txt"_s);
}

TEST_F(TranscriptText, TheFileHoldsExactlyTheTextOrNothing)
{
    QTemporaryDir dir;
    // Accented and Japanese characters in both text and file name make a wrong encoding show up in
    // the byte comparison.
    const QString text = u"KIRUN · Zoë · x\n\nYou: 日本\n"_s;
    const QString path = dir.filePath(u"kirun-Zoë-2025-03-12.txt"_s);
    // `std::nullopt` means success; a failure returns the message meant for the person.
    EXPECT_EQ(writeTranscript(path, text), std::nullopt);
    QFile written(path);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), text.toUtf8()); // UTF-8, no byte-order mark
    // The same QFile object is opened again below, and opening fails while it is still open.
    written.close();

    // An existing file is replaced whole.
    EXPECT_EQ(writeTranscript(path, u"short\n"_s), std::nullopt);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), QByteArray("short\n"));
    written.close();

    // A target that cannot be replaced (a folder is in the way): the text is
    // written beside it first, then the move fails; nothing is left behind.
    const QString folder = dir.filePath(u"in-the-way"_s);
    ASSERT_TRUE(QDir().mkpath(folder));
    const std::optional<QString> error = writeTranscript(folder, text);
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(*error, u"The text could not be saved."_s);
    // Hidden entries are listed too, so a leftover temporary file whose name starts with a dot
    // would be noticed. The list is sorted by name, which fixes the order expected here.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
        (QStringList { u"in-the-way"_s, u"kirun-Zoë-2025-03-12.txt"_s }));
    EXPECT_TRUE(QDir(folder).isEmpty());
    // A folder that cannot hold files (its parent is a file).
    EXPECT_TRUE(writeTranscript(path + u"/t.txt", text).has_value());
    EXPECT_TRUE(writeTranscript(QString(), text).has_value());
    // A missing folder is an error; it is not created on the way.
    EXPECT_TRUE(writeTranscript(dir.filePath(u"missing/t.txt"_s), text).has_value());
}

// The disk takes only the first few kilobytes of the new text (a full disk,
// or the app killed mid-write): the person's previous file is still whole
// and nothing half-written is left beside it.
TEST_F(TranscriptText, AWriteCutOffMidwayLeavesThePreviousFileWhole)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"kirun-Lea-2025-03-12.txt"_s);
    const QByteArray previous = "KIRUN · Lea\n\nYou: the earlier call\n";
    {
        // The inner scope closes the file, so the earlier text is on disk before the replacement
        // is tried.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(previous), previous.size());
    }
    // 17 bytes repeated 4096 times make 69,632 bytes, well beyond the 4096-byte limit set below,
    // so the write can't complete.
    const QString longer = QString(u"You: a long call\n"_s).repeated(4096);

    // Writes past the limit fail with EFBIG instead of killing the process.
    rlimit limit {};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &limit), 0);
    const rlimit before = limit;
    // Just the soft limit is lowered. The hard limit stays, which lets an ordinary process raise
    // the soft one again afterwards.
    limit.rlim_cur = 4096;
    const sighandler_t handler = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
    const std::optional<QString> error = writeTranscript(path, longer);
    // The limit and the signal handler belong to the whole process, so both are put back before
    // anything else is checked; otherwise later tests and a log file would be cut off too.
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &before), 0);
    std::signal(SIGXFSZ, handler);

    EXPECT_EQ(error, u"The text could not be saved."_s);
    QFile kept(path);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    // Comparing the bytes rules out both a shortened old file and the beginning of the new text.
    EXPECT_EQ(kept.readAll(), previous);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
        QStringList { u"kirun-Lea-2025-03-12.txt"_s });
}

TEST_F(TranscriptText, TheSaveDialogStartsInDownloads)
{
    // The expected folder is worked out the same way on each machine: the system's download
    // location or, if Qt can't determine one, the home folder.
    QString downloads = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
    if (downloads.isEmpty())
        downloads = QDir::homePath();
    EXPECT_EQ(proposedTranscriptPath(u"kirun-call-2025-03-12.txt"_s),
        QDir(downloads).filePath(u"kirun-call-2025-03-12.txt"_s));
}

} // namespace
