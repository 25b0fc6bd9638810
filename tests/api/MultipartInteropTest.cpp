// Our picture-upload body read back by an independent multipart parser
// (Node's built-in Fetch implementation), as the service would read it.
#include "KirunKit/api/PageEndpoints.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryFile>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Checks with EXPECT because ASSERT cannot be used in a function that returns a value. After a
// failure the caller usually gets an empty array and stops at its own size check.
QJsonArray parsedByNode(const kirun::Endpoints::MultipartBody& multipart)
{
    QTemporaryFile file;
    EXPECT_TRUE(file.open());
    file.write(multipart.body);
    // Writes are buffered, so without this the other process could read a short file. The file is
    // removed on return, after the process has been waited for.
    file.flush();

    const QString node = QStandardPaths::findExecutable(u"node"_s);
    EXPECT_FALSE(node.isEmpty()) << "node is needed for this check";
    QProcess process;
    // The content type goes along because it alone tells the parser the boundary.
    process.start(node,
        { QStringLiteral(KIRUN_TEST_SOURCE_DIR "/tests/api/multipart-fields.mjs"), file.fileName(),
            multipart.contentType });
    EXPECT_TRUE(process.waitForFinished(30000));
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().constData();
    return QJsonDocument::fromJson(process.readAllStandardOutput()).array();
}

TEST(MultipartInterop, AnIndependentParserRecoversTheFileExactly)
{
    QByteArray noisy(4096, Qt::Uninitialized);
    // The fixed seed gives the same bytes on every run, so a failure can be repeated.
    QRandomGenerator generator(7);
    for (char& byte : noisy)
        byte = char(generator.bounded(256));
    // Bytes that look like the framing must come through untouched.
    noisy.insert(100, "\r\n--kirun-\r\n--\r\n\r\n");

    const struct
    {
        QByteArray picture;
        QString fileName;
    } cases[] = {
        { noisy, u"logo.jpg"_s },
        { QByteArray(), u"work.jpg"_s },
        { QByteArray("\xff\xd8\xff\xd9", 4), u"work.jpg"_s },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.picture.size());
        const auto multipart = kirun::Endpoints::multipartImage(c.picture, c.fileName);
        const QJsonArray fields = parsedByNode(multipart);
        // Has to stop here on failure, since the next line takes the first element.
        ASSERT_EQ(fields.size(), 1);
        const QJsonObject field = fields[0].toObject();
        EXPECT_EQ(field.value(u"name"_s), u"file"_s);
        EXPECT_EQ(field.value(u"filename"_s), c.fileName);
        EXPECT_EQ(field.value(u"type"_s), u"image/jpeg"_s);
        // The bytes come back as base64 because a JSON string cannot carry arbitrary binary data.
        EXPECT_EQ(QByteArray::fromBase64(field.value(u"base64"_s).toString().toLatin1()), c.picture);
    }
}

} // namespace
