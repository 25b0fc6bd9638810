// The chosen export reaches the service exactly as it lies on disk: a real
// archive made by Python's zipfile and files that a text reader would
// change, each compared by SHA-256 on the stand-in.
#include "Features.h"
#include "KirunKit/api/LinkedInEndpoints.h"
#include "LinkedInFixture.h"

#include <QCryptographicHash>
#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>

using namespace Qt::StringLiterals;
using namespace kirun;
using namespace kirun::test;
using standin::Answer;

namespace {

class LinkedInImportTest : public LinkedInTest
{
protected:
    void SetUp() override
    {
        LinkedInTest::SetUp();
        server.answer("POST", "/linkedin/contacts", Answer::json(importAnswer));
        server.answer("GET", "/linkedin/contacts", Answer::json(twoContacts));
    }

    // Imports the file through the screen's entry and returns the body the
    // service received; empty when nothing was sent.
    QByteArray importedBody(const QString& path)
    {
        server.clearRequests();
        model->importFile(path);
        if (!waitUntil([&] { return server.count("GET", "/linkedin/contacts") == 1 && !model->busy(); },
                std::chrono::seconds(20)))
            return {};
        for (const auto& request : server.requests()) {
            if (request.method == "POST") {
                EXPECT_EQ(request.header("Content-Type"), "application/octet-stream");
                return request.body;
            }
        }
        return {};
    }

    QString write(const char* name, const QByteArray& bytes)
    {
        const QString path = dir.filePath(QString::fromLatin1(name));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    QTemporaryDir dir;
};

QByteArray sha256(const QByteArray& bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

TEST_F(LinkedInImportTest, ARealArchiveArrivesWithItsOwnHash)
{
    const QString archive = dir.filePath(u"Basic_LinkedInDataExport_12-16-2026.zip"_s);
    const QByteArray pythonHash = python("make_export.py", { archive, u"30000"_s }).trimmed();
    ASSERT_EQ(pythonHash.size(), 64);
    ASSERT_GT(QFileInfo(archive).size(), 2'000'000);

    const QByteArray body = importedBody(archive);
    EXPECT_EQ(sha256(body), pythonHash);
    EXPECT_EQ(model->lastImport(), (LinkedInImport { 3, 1, 2, 4 }));
    EXPECT_EQ(Endpoints::importLinkedInContacts(body).timeout, 120);
}

TEST_F(LinkedInImportTest, FilesATextReaderWouldChangeArriveByteForByte)
{
    const QByteArray header = "First Name,Last Name,URL,Email Address,Company,Position,Connected On";
    const struct
    {
        const char* name;
        QByteArray bytes;
    } files[] = {
        { "bom.csv", "\xEF\xBB\xBF" + header + "\nAnn,Lee,,,,,\n" },
        { "crlf.csv", header + "\r\nAnn,Lee,,,,,\r\n" },
        { "lone-cr.csv", header + "\rAnn,Lee,,,Acme\rLtd,,\r" },
        { "nul.csv", header + QByteArray("\nAnn\0Lee,,,,,,\n", 16) },
        { "invalid-utf8.csv", header + "\n\xC3\x28\xFF\xFE,Lee,,,,,\n" },
        { "quotes.csv", header + "\n\"Ann \"\"the\"\" Lee\",\"Line\nbreak\",,,\"a,b\",,\n" },
        { "utf16.txt",
            QByteArray("\xFF\xFE"
                       "F\0i\0r\0s\0t\0",
                12) },
    };
    for (const auto& file : files) {
        SCOPED_TRACE(file.name);
        const QByteArray body = importedBody(write(file.name, file.bytes));
        EXPECT_EQ(body.size(), file.bytes.size());
        EXPECT_EQ(sha256(body), sha256(file.bytes));
    }
}

TEST_F(LinkedInImportTest, AnEmptyOrUnreadableFileSendsNothing)
{
    const QString empty = write("empty.csv", QByteArray());
    // A pipe ("All files" offers one) would be waited on and read without
    // end: it is no export, and neither is a device.
    const QString pipe = dir.filePath(u"Connections.csv"_s);
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    // A file that is gone, and a folder, cannot be read.
    for (const QString& path : { empty, dir.filePath(u"missing.zip"_s), dir.path(), pipe, u"/dev/zero"_s }) {
        SCOPED_TRACE(path.toStdString());
        server.clearRequests();
        model->importFile(path);
        spin(std::chrono::milliseconds(100));
        EXPECT_TRUE(server.requests().empty());
        EXPECT_FALSE(model->busy());
        EXPECT_FALSE(model->problem());
    }
}

// The local stand-in takes the files LinkedIn writes: Connections.csv starts
// with LinkedIn's "Notes:" preamble before its header (older files start
// with the header). Anything else is not an export.
TEST_F(LinkedInImportTest, TheLocalStandInTakesConnectionsAsLinkedInWritesThem)
{
    standin::installFeatures(server);
    const QByteArray header = "First Name,Last Name,URL,Email Address,Company,Position,Connected On";
    const QByteArray preamble = "Notes:\r\n\"When exporting your connection data, you may notice that some of the "
                                "email addresses are missing. You will only see email addresses for connections "
                                "who have allowed their connections to see or download their email address.\"\r\n\r\n";
    const QByteArray row = "Ann,Lee,https://www.linkedin.com/in/ann,,Acme,CTO,01 Dec 2026\r\n";
    const struct
    {
        const char* name;
        QByteArray bytes;
        bool taken;
    } files[] = {
        { "Connections.csv", preamble + header + "\r\n" + row, true },
        { "with-bom.csv", "\xEF\xBB\xBF" + preamble + header + "\n" + row, true },
        { "header-first.csv", header + "\n" + row, true },
        { "notes-only.csv", preamble + "Ann,Lee\r\n", false },
        { "other.csv", "Name,Phone\n" + header + "\n" + row, false },
    };
    for (const auto& file : files) {
        SCOPED_TRACE(file.name);
        server.clearRequests();
        model = std::make_unique<LinkedInContactsModel>(*app);
        model->importFile(write(file.name, file.bytes));
        ASSERT_TRUE(waitUntil([&] { return server.count("POST", "/linkedin/contacts") == 1 && !model->busy(); }));
        EXPECT_EQ(model->lastImport().has_value(), file.taken);
        EXPECT_EQ(model->problem().has_value(), !file.taken);
        if (file.taken)
            EXPECT_GT(model->count(), 0);
        else
            EXPECT_TRUE(model->problemText().startsWith(u"This is not LinkedIn's export."_s))
                << model->problemText().toStdString();
    }
}

} // namespace
