// A scripted call for the call window's tests: the window's maker hands out
// a scripted room and microphone, a root model whose session talks HTTP to
// the stand-in service, a manual clock and a store in a fresh folder. QML
// plays the room's events through the singleton `CallTest`.
#include "InterfaceLanguage.h"
#include "ScriptedCallWorld.h"

#include <QCoreApplication>
#include <QCoro/QCoroSignal>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QTimeZone>

namespace {

using namespace kirun;
using kirun::test::ScriptedCallRoom;

class CallTest;

// Counts the calls made and holds their parts while the test asks.
class ScriptedMaker : public test::ScriptedCallMaker
{
public:
    explicit ScriptedMaker(CallTest& test);
    QCoro::Task<Parts> parts() override;

private:
    CallTest& m_test;
};

class CallTest : public QObject, public test::ScriptedCallWorld
{
    Q_OBJECT
    Q_PROPERTY(kirun::app::CallMaker* maker READ maker CONSTANT)
    Q_PROPERTY(int partsMade MEMBER partsMade NOTIFY changed)

public:
    CallTest()
        : maker_(*this)
    {
        now = QDateTime(QDate(2026, 12, 16), QTime(10, 0), QTimeZone::utc());
    }

    app::CallMaker* maker() { return &maker_; }

    // A fresh call: new room and microphone, join answered with `role`, the
    // account signed in (or not) with its keep setting.
    Q_INVOKABLE void reset(bool signedIn = true, bool keep = true, const QString& role = QStringLiteral("member"))
    {
        newCall();
        partsMade = 0;
        partsHeld = false;
        answerJoin(200,
            QStringLiteral("{\"url\":\"wss://media.test\",\"token\":\"tok-1\",\"identity\":\"me-1\",\"role\":\"%1\"}")
                .arg(role));
        server.answer("POST", "/rooms/R1/end", standin::Answer::json("{}"));
        now = QDateTime(QDate(2026, 12, 16), QTime(10, 0), QTimeZone::utc());
        if (signedIn) {
            User user = ann();
            user.keepTranscripts = keep;
            appModel->apply(user);
        }
        Q_EMIT changed();
    }

    Q_INVOKABLE void answerJoin(int status, const QString& body)
    {
        standin::Answer answer = standin::Answer::json(body.toUtf8());
        answer.status = status;
        server.answer("POST", "/rooms/R1/join", answer);
    }

    Q_INVOKABLE void answerJoinError(int status, const QString& detail)
    {
        server.answer("POST", "/rooms/R1/join", standin::Answer::error(status, detail));
    }
    // The parts (and so the model) come only after releaseParts().
    Q_INVOKABLE void holdParts() { partsHeld = true; }
    Q_INVOKABLE void releaseParts()
    {
        partsHeld = false;
        Q_EMIT partsReleased();
    }
    Q_INVOKABLE void holdConnect()
    {
        room->script(ScriptedCallRoom::Operation::connect, kirun::test::Outcome::succeed().hold());
    }
    // The room's connection fails with this sentence, as the media room says it.
    Q_INVOKABLE void failConnect(const QString& sentence)
    {
        room->script(ScriptedCallRoom::Operation::connect, kirun::test::Outcome::fail(RoomError(sentence)));
    }

    Q_INVOKABLE void partnerJoins(const QString& name, const QString& lang, bool keep = true)
    {
        send(call::PartnerJoined {
            name, lang.isEmpty() ? std::nullopt : std::optional(lang), QStringLiteral("U2"), keep });
    }
    Q_INVOKABLE void partnerLeaves() { send(call::PartnerLeft {}); }
    Q_INVOKABLE void translator(bool present) { send(call::Translator { present }); }
    Q_INVOKABLE void levels(double me, double translation, double peer)
    {
        send(call::Levels { float(me), float(translation), float(peer) });
    }
    Q_INVOKABLE void say(const QString& speaker, const QString& listener, const QString& kind, const QString& delta)
    {
        send(call::Transcript { speaker,
            speaker == QLatin1String("me-1") ? QStringLiteral("Ann") : QStringLiteral("Lea"), listener, kind, delta });
    }
    Q_INVOKABLE void reconnecting() { send(call::Reconnecting {}); }
    Q_INVOKABLE void reconnected() { send(call::Reconnected {}); }
    Q_INVOKABLE void callEnded() { send(call::CallEnded {}); }
    Q_INVOKABLE void advance(double seconds) { now = now.addMSecs(qint64(seconds * 1000)); }

    Q_INVOKABLE void setMicGranted(bool granted) { mic->setGranted(granted); }
    Q_INVOKABLE int micRequests() const { return mic->requests(); }
    Q_INVOKABLE int roomCalls(const QString& prefix) const { return room ? room->count(prefix) : 0; }
    Q_INVOKABLE bool roomLeft() const { return room && room->left(); }
    Q_INVOKABLE void holdNextLeave()
    {
        room->script(ScriptedCallRoom::Operation::leave, kirun::test::Outcome::succeed().hold());
    }
    Q_INVOKABLE void releaseRoom() { room->release(); }
    Q_INVOKABLE int heldOperations() const { return room->heldCount(); }
    // Calls saved with the partner "U2" in the account's store.
    Q_INVOKABLE int savedCalls() { return int(history()->calls(QStringLiteral("U2"), QString()).size()); }
    Q_INVOKABLE int requests(const QString& method, const QString& path) const
    {
        return int(server.count(method.toUtf8(), path.toUtf8()));
    }
    Q_INVOKABLE QString lastRequestAuthorization() const
    {
        return server.requests().empty() ? QString()
                                         : QString::fromUtf8(server.requests().back().header("Authorization"));
    }

    // The interface language, for code-built texts and qsTranslate alike.
    Q_INVOKABLE void useLanguage(const QString& id) { test::useInterfaceLanguage(id, qmlEngine(this)); }

    // Files for the download's tests.
    Q_INVOKABLE QString newFolder()
    {
        folders.push_back(std::make_unique<QTemporaryDir>());
        return folders.back()->path();
    }
    Q_INVOKABLE QStringList entries(const QString& folder) const
    {
        return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
    }
    // The exported-looking files in a folder ("kirun-*.txt").
    Q_INVOKABLE QStringList transcriptFiles(const QString& folder) const
    {
        // Left out: the temporary files of tests running beside this one,
        // which come and go under the test programs' name.
        QStringList files = QDir(folder).entryList({ QStringLiteral("kirun-*") }, QDir::Files | QDir::Hidden);
        files.removeIf([](const QString& name) { return name.startsWith(QLatin1String("kirun-tests.")); });
        return files;
    }
    Q_INVOKABLE QString tempFolder() const { return QDir::tempPath(); }
    Q_INVOKABLE bool writeFile(const QString& path, const QString& text) const
    {
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        return file.open(QIODevice::WriteOnly | QIODevice::Truncate)
            && file.write(text.toUtf8()) == text.toUtf8().size();
    }
    Q_INVOKABLE bool removeFile(const QString& path) const { return QFile::remove(path); }
    Q_INVOKABLE bool fileHolds(const QString& path, const QString& text) const
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) && file.readAll() == text.toUtf8();
    }
    Q_INVOKABLE QString fileText(const QString& path) const
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    std::vector<std::unique_ptr<QTemporaryDir>> folders;
    int partsMade = 0;
    bool partsHeld = false;

Q_SIGNALS:
    void changed();
    void partsReleased();

private:
    void send(CallEvent event) { deliver(std::move(event)); }

    ScriptedMaker maker_;
};

ScriptedMaker::ScriptedMaker(CallTest& test)
    : ScriptedCallMaker(test)
    , m_test(test)
{ }

QCoro::Task<app::CallMaker::Parts> ScriptedMaker::parts()
{
    ++m_test.partsMade;
    Q_EMIT m_test.changed();
    if (m_test.partsHeld)
        co_await qCoro(&m_test, &CallTest::partsReleased);
    co_return scriptedParts();
}

void registerFixture()
{
    qmlRegisterSingletonType<CallTest>(
        "CallViewTest", 1, 0, "CallTest", [](QQmlEngine*, QJSEngine*) { return new CallTest; });
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(registerFixture)

#include "CallViewFixture.moc"
