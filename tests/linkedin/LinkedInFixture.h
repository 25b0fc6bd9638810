/*
 * Gives the LinkedIn tests a contacts model over a signed-in session, and the JSON bodies they
 * feed to the test server. contactJson builds one contact, listJson wraps contacts into a whole
 * list answer, and twoContacts and importAnswer are ready-made bodies. A test queues a body on the
 * server, runs a call on the model and compares what the model then holds, with idsOf reducing
 * contacts to their ids.
 */
#pragma once

// A signed-in app over the stand-in service and the LinkedIn contacts model.
#include "../client/SessionFixture.h"
#include "KirunKit/api/LinkedIn.h"
#include "KirunKit/app/AppModel.h"
#include "KirunKit/linkedin/LinkedInContactsModel.h"

#include <QProcess>
#include <QStandardPaths>

#include <memory>

namespace kirun {
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// LinkedInProblem, not in kirun::test.
inline void PrintTo(const LinkedInProblem& problem, std::ostream* out)
{
    *out << "Problem(" << int(problem.kind) << ", \"" << problem.message.toStdString() << "\")";
}
} // namespace kirun

namespace kirun::test {

// One contact as the service sends it; `account` names the matched account.
inline QByteArray contactJson(const char* id, const char* first, const char* last, const char* account = nullptr)
{
    // Values go in unescaped: a quote or backslash in an argument would break the JSON.
    QByteArray json = R"({"id":")" + QByteArray(id) + R"(","first_name":")" + first + R"(","last_name":")" + last
        + R"(","company":"Acme","position":"CTO","email":"","url":"https://www.linkedin.com/in/)" + id + "\"";
    // A null account leaves the key out altogether rather than sending an empty object.
    if (account)
        json += R"(,"on_kirun":{"id":")" + QByteArray(account) + R"(","name":")" + first + " " + last + "\"}";
    return json + "}";
}

inline QByteArray listJson(const QByteArrayList& contacts, const char* invite = "https://kirun.app/i/ann",
    const char* importedAt = "2026-12-01T09:00:00Z")
{
    return R"({"imported_at":")" + QByteArray(importedAt) + R"(","invite_url":")" + invite + R"(","contacts":[)"
        + contacts.join(',') + "]}";
}

inline const QByteArray twoContacts
    = listJson({ contactJson("c1", "Ann", "Lee", "U1"), contactJson("c2", "Bo", "Berg") });
inline const QByteArray importAnswer = R"({"added":3,"updated":1,"kept":2,"total":4})";

inline QStringList idsOf(const QList<LinkedInContact>& contacts)
{
    QStringList ids;
    for (const LinkedInContact& c : contacts)
        ids.append(c.id);
    return ids;
}

class LinkedInTest : public SessionTest
{
protected:
    void SetUp() override
    {
        SessionTest::SetUp();
        storePair(oldPair);
        app = std::make_unique<AppModel>(*session);
        model = std::make_unique<LinkedInContactsModel>(*app);
    }

    // Loads twoContacts into the model.
    void loadTwo()
    {
        server.answerOnce("GET", "/linkedin/contacts", standin::Answer::json(twoContacts));
        run(model->load());
        ASSERT_EQ(model->contacts().size(), 2);
    }

    // Declared before model so that it is destroyed after it; the model is built on this object.
    std::unique_ptr<AppModel> app;
    std::unique_ptr<LinkedInContactsModel> model;
};

// Runs a Python 3 script of this folder; its standard output.
inline QByteArray python(const char* script, const QStringList& arguments)
{
    const QString interpreter = QStandardPaths::findExecutable(QStringLiteral("python3"));
    EXPECT_FALSE(interpreter.isEmpty()) << "python3 is needed";
    QProcess process;
    process.start(interpreter,
        QStringList { QStringLiteral(KIRUN_TEST_SOURCE_DIR "/tests/linkedin/") + QString::fromLatin1(script) }
            + arguments);
    // EXPECT, since ASSERT cannot be used in a function that returns a value; after a failure the
    // output so far is still returned.
    EXPECT_TRUE(process.waitForFinished(60000));
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().constData();
    return process.readAllStandardOutput();
}

} // namespace kirun::test
