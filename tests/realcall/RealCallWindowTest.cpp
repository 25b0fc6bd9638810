// The call window driven as a person drives it, through a real call in the
// loopback room server: join, hear, read the live text, end, read the
// summary; and closing the window in the middle of the call.
#include "RealCall.h"
#include "Scene.h"
#include "call/CallMaker.h"

#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QKeyEvent>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace kirun::test {

namespace {

using Phase = CallModel::PhaseKind;

// The window's maker for a real call: the real media room, the test's
// signed-in root model and store, the microphone allowed.
class RealCallMaker : public app::CallMaker
{
public:
    RealCallMaker(AppModel& app, LocalHistory* history)
        : m_app(app)
        , m_history(history)
    { }
    AppModel& app() override { return m_app; }
    QCoro::Task<Parts> parts() override;
    LocalHistory* history() override { return m_history; }

private:
    AppModel& m_app;
    LocalHistory* m_history;
};

QCoro::Task<app::CallMaker::Parts> RealCallMaker::parts()
{
    co_return Parts { room::LiveKitRoom::create(), std::make_shared<ScriptedMic>(), u"install-1"_s };
}

class RealCallWindow : public RealCall
{
protected:
    void SetUp() override
    {
        RealCall::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        maker = std::make_unique<RealCallMaker>(*app, LocalHistory::forAccount(samID(), folder.path()));
        // As while the app serves later launches: a closed window does not end the process.
        QGuiApplication::setQuitOnLastWindowClosed(false);
    }
    void TearDown() override
    {
        scene.close();
        RealCall::TearDown();
    }

    static QUuid samID() { return QUuid(u"7d1c2a3b-0000-4000-8000-000000000000"_s); }

    // The call window on the room, in the interface language.
    void open(const QString& language = u"en"_s)
    {
        scene.useLanguage(language);
        const QByteArray qml = "import QtQuick\nimport Kirun.Call\nCallView { width: 1000; height: 780; roomID: "
                               "\"standin-room\"; reduceMotion: true }\n";
        ASSERT_TRUE(scene.showData(qml, { { u"maker"_s, QVariant::fromValue<QObject*>(maker.get()) } },
            QSize(1000, 780), QUrl(u"RealCallWindow.qml"_s)));
    }
    CallModel* model() const { return scene.root()->property("model").value<CallModel*>(); }
    bool live()
    {
        return waitUntil(
            [&] { return model() && model()->phaseKind() == Phase::Live && model()->translatorPresent(); }, 20s);
    }

    Scene scene;
    std::unique_ptr<RealCallMaker> maker;
};

// The app stays behind a closed window, but the call ends with it: the
// room, the microphone and the speaker are let go.
TEST_F(RealCallWindow, ClosingTheWindowEndsTheCall)
{
    open();
    ASSERT_TRUE(live());
    ASSERT_TRUE(waitUntil([] { return TestSound::captureStreams() == 1; }, 10s));
    ASSERT_FALSE(mine().isEmpty());

    scene.window()->close(); // what the window manager's close button asks for
    ASSERT_FALSE(scene.window()->isVisible());
    EXPECT_TRUE(waitUntil([&] { return mine().isEmpty(); }, 10s)) << "the call goes on behind the closed window";
    EXPECT_TRUE(waitUntil([] { return TestSound::captureStreams() == 0; }, 5s))
        << "the microphone is still open:\n"
        << TestSound::streamOwners().toStdString();
    EXPECT_TRUE(waitUntil([] { return TestSound::playbackStreams() == 0; }, 5s))
        << "the speaker is still open:\n"
        << TestSound::streamOwners().toStdString();
    ASSERT_TRUE(model());
    // Its summary waits for the window's return.
    EXPECT_TRUE(waitUntil([&] { return model()->phaseKind() == Phase::Ended; }, 10s)) << int(model()->phaseKind());
}

// The whole road in the window, in English and in Arabic: the partner and
// the translator come, the live text shows in the sheet (Escape closes it),
// the end gives the summary with the text, and Done closes the call.
TEST_F(RealCallWindow, APersonTalksThroughTheWindowAndReadsTheSummary)
{
    for (const QString& language : { u"en"_s, u"ar"_s }) {
        SCOPED_TRACE(language.toStdString());
        open(language);
        TestSound::Speakers speakers;
        ASSERT_TRUE(live());
        ASSERT_TRUE(waitUntil([&] { return scene.textOf(u"stageName") == u"Lea Martin"; }, 5s));
        // The partner's first phrase, translated; I answer once it has been said.
        ASSERT_TRUE(
            waitUntil([&] { return feedLines(*model()).value(0).endsWith(u"Hello, nice to meet you."_s); }, 25s));
        spin(1500ms);
        // Heard whole (about 1.6 s of voice), not in scraps from a speaker that fell behind.
        EXPECT_GT(speakers.loudMsSince(0, 0.01), 900) << "the translation was not heard whole";
        const QString wav = TestSound::speech(sounds, u"Good morning, it is sunny here today."_s);
        const auto player = TestSound::playIntoMicrophone(wav);
        ASSERT_TRUE(waitUntil(
            [&] {
                return std::any_of(model()->feed().begin(), model()->feed().end(),
                    [](const TranscriptTurn& turn) { return turn.isMe && !turn.text.isEmpty(); });
            },
            25s))
            << feedLines(*model()).join(u'\n').toStdString() << '\n'
            << QJsonDocument(mine()).toJson().toStdString();
        scene.picture(u"realcall-live-"_s + language, 300ms);

        sendClicked(&scene.need(u"textButton"));
        ASSERT_TRUE(waitUntil([&] { return scene.shown(u"textSheet"); }, 3s));
        ASSERT_TRUE(waitUntil([&] { return scene.allVisible(u"turnMain").size() >= 2; }, 3s));
        scene.picture(u"realcall-transcript-"_s + language, 500ms);
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(scene.window(), &escape);
        EXPECT_TRUE(waitUntil([&] { return !scene.shown(u"textSheet"); }, 3s)) << "Escape left the sheet open";

        sendClicked(&scene.need(u"endButton"));
        ASSERT_TRUE(waitUntil([&] { return scene.shown(u"summaryTitle"); }, 10s));
        EXPECT_TRUE(waitUntil([] { return TestSound::captureStreams() == 0; }, 5s));
        EXPECT_GE(scene.allVisible(u"turnMain").size(), 2);
        scene.picture(u"realcall-summary-"_s + language, 500ms);
        sendClicked(&scene.need(u"summaryDone"));
        EXPECT_TRUE(waitUntil([&] { return model()->phaseKind() == Phase::Closed; }, 5s));
        EXPECT_TRUE(waitUntil([&] { return mine().isEmpty(); }, 5s));
        scene.close();
        waitUntil([&] { return server.room(u"standin-room"_s).value(u"participants"_s).toArray().isEmpty(); }, 5s);
    }
}

} // namespace

} // namespace kirun::test
