// The guest screens over real models: the root model's session talks HTTP to
// the stand-in service, the call window gets a scripted room and microphone,
// the room model keeps its waiting language in a settings file of its own
// and sleeps on a clock the test moves. QML drives it through `GuestTest`.
#include "../setup/FakeClock.h"
#include "InterfaceLanguage.h"
#include "KirunKit/events/AppNotifier.h"
#include "KirunKit/signin/SignInError.h"
#include "ScriptedCallWorld.h"
#include "guest/GuestSeams.h"
#include "guest/GuestText.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlEngine>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimeZone>

namespace {

using namespace kirun;

class GuestTest;

class TestSeams : public guest::GuestSeams
{
public:
    explicit TestSeams(GuestTest& test)
        : m_test(test)
    { }
    GuestJoinModel::Seams roomSeams() override;
    GuestSignUp::Routine providers() override;
    MonotonicClock& timer() override;

private:
    GuestTest& m_test;
};

class GuestTest : public QObject, public test::ScriptedCallWorld
{
    Q_OBJECT
    Q_PROPERTY(kirun::app::CallMaker* maker READ maker CONSTANT)
    Q_PROPERTY(kirun::guest::GuestSeams* seams READ seams CONSTANT)
    Q_PROPERTY(int callsChanged MEMBER callsChanged NOTIFY changed)
    // What the fake providers do: "proof", "cancel", "fail".
    Q_PROPERTY(QString provider MEMBER provider NOTIFY changed)

public:
    GuestTest()
        : maker_(*this)
        , seams_(*this)
    {
        connect(&AppNotifier::instance(), &AppNotifier::changed, this, [this](Topic topic) {
            if (topic == Topic::calls) {
                ++callsChanged;
                Q_EMIT changed();
            }
        });
        guest::GuestText::deviceZone() = QStringLiteral("Europe/Berlin");
    }

    app::CallMaker* maker() { return &maker_; }
    guest::GuestSeams* seams() { return &seams_; }

    // A fresh run: no answers, a new room and microphone, signed in or not,
    // the settings file emptied, the clocks at noon.
    Q_INVOKABLE void reset(bool signedIn)
    {
        newCall();
        settings
            = std::make_unique<QSettings>(settingsFolder.filePath(QStringLiteral("guest.ini")), QSettings::IniFormat);
        settings->clear();
        settings->sync();
        timer = std::make_unique<test::FakeClock>();
        now = QDateTime(QDate(2026, 12, 16), QTime(12, 0), QTimeZone::utc());
        callsChanged = 0;
        provider = QStringLiteral("proof");
        if (signedIn) {
            User user = ann();
            user.timeZone = QString::fromUtf8(QTimeZone::systemTimeZoneId());
            appModel->apply(user);
        } else {
            appModel->apply(std::nullopt);
        }
        Q_EMIT changed();
    }

    // The room link was opened from outside the app (or inside it).
    Q_INVOKABLE void openLink(const QString& code, bool outside)
    {
        appModel->open(
            QStringLiteral("kirun://c/") + code, outside ? AppModel::LinkOrigin::Outside : AppModel::LinkOrigin::InApp);
    }

    Q_INVOKABLE void answer(const QString& method, const QString& path, int status, const QString& body)
    {
        standin::Answer answer = standin::Answer::json(body.toUtf8());
        answer.status = status;
        server.answer(method.toUtf8(), path.toUtf8(), answer);
    }
    Q_INVOKABLE void answerError(const QString& method, const QString& path, int status, const QString& detail)
    {
        server.answer(method.toUtf8(), path.toUtf8(), standin::Answer::error(status, detail));
    }
    // A room planned to open `seconds` after the test's now.
    Q_INVOKABLE QString planned(int startSeconds, const QString& extra = {}) const
    {
        const QString stamp = now.addSecs(startSeconds).toString(Qt::ISODate);
        const QString opens = now.addSecs(startSeconds - 600).toString(Qt::ISODate);
        return QStringLiteral(
            R"({"status":"scheduled","host_name":"Lea Martin","host_lang":"fr","host_tz":"Asia/Tokyo","starts_at":"%1","opens_at":"%2"%3})")
            .arg(stamp, opens, extra);
    }
    Q_INVOKABLE int requests(const QString& method, const QString& path) const
    {
        return int(server.count(method.toUtf8(), path.toUtf8()));
    }
    Q_INVOKABLE QVariantMap lastBody(const QString& method, const QString& path) const
    {
        for (auto it = server.requests().rbegin(); it != server.requests().rend(); ++it) {
            if (it->method == method.toUtf8() && it->path == path.toUtf8())
                return QJsonDocument::fromJson(it->body).object().toVariantMap();
        }
        return {};
    }
    // Whether any request, the settings file or this process's log so far
    // holds the text.
    Q_INVOKABLE bool anywhere(const QString& text)
    {
        settings->sync();
        QFile file(settings->fileName());
        if (file.open(QIODevice::ReadOnly) && file.readAll().contains(text.toUtf8()))
            return true;
        return log().contains(text);
    }
    Q_INVOKABLE bool requestsHold(const QString& text) const
    {
        for (const auto& request : server.requests()) {
            if (request.body.contains(text.toUtf8()))
                return true;
        }
        return false;
    }
    Q_INVOKABLE QString settingsValue(const QString& key) const { return settings->value(key).toString(); }
    Q_INVOKABLE void advance(int milliseconds) { timer->advance(std::chrono::milliseconds(milliseconds)); }
    Q_INVOKABLE int pendingWaits() const { return int(timer->waiting()); }
    Q_INVOKABLE QDateTime testNow() const { return now; }
    Q_INVOKABLE void moveNow(int milliseconds) { now = now.addMSecs(milliseconds); }
    Q_INVOKABLE QUrl serverBase() const { return server.baseUrl(); }

    // The call's room events.
    Q_INVOKABLE void partnerJoins(const QString& name, const QString& lang)
    {
        send(call::PartnerJoined { name, lang, QStringLiteral("U2"), false });
    }
    Q_INVOKABLE void callEnded() { send(call::CallEnded {}); }

    // A finished call's summary as the call window hands it on.
    Q_INVOKABLE QVariant summary(int seconds, const QString& partner, bool hostEnded) const
    {
        CallSummary summary;
        summary.seconds = seconds;
        if (!partner.isEmpty())
            summary.partnerName = partner;
        summary.reason = hostEnded ? CallSummary::EndReason::hostEnded : CallSummary::EndReason::left;
        return QVariant::fromValue(summary);
    }

    Q_INVOKABLE void useLanguage(const QString& id) { test::useInterfaceLanguage(id, qmlEngine(this)); }

    static QString& log()
    {
        static QString text;
        return text;
    }

    QTemporaryDir settingsFolder;
    std::unique_ptr<QSettings> settings;
    std::unique_ptr<test::FakeClock> timer = std::make_unique<test::FakeClock>();
    int callsChanged = 0;
    QString provider = QStringLiteral("proof");

Q_SIGNALS:
    void changed();

private:
    void send(CallEvent event) { deliver(std::move(event)); }

    test::ScriptedCallMaker maker_;
    TestSeams seams_;
};

GuestJoinModel::Seams TestSeams::roomSeams()
{
    return { m_test.settings.get(), [test = &m_test] { return test->now; }, m_test.timer.get() };
}

QCoro::Task<SignInEndpoint> fakeProvider(QString outcome)
{
    if (outcome == u"cancel")
        throw SignInError::cancelled();
    if (outcome == u"fail")
        throw SignInError::failed(QStringLiteral("Google did not return a token."));
    co_return SignInEndpoint { SignIn::LinkedIn { QStringLiteral("code"), QStringLiteral("https://x.example/cb") } };
}

GuestSignUp::Routine TestSeams::providers()
{
    return [test = &m_test](GuestSignUp::Provider) { return fakeProvider(test->provider); };
}

MonotonicClock& TestSeams::timer()
{
    return *m_test.timer;
}

// Keeps every message of the run, to look for what must never be written.
void keepLog(QtMsgType, const QMessageLogContext&, const QString& message)
{
    GuestTest::log() += message + QLatin1Char('\n');
    fprintf(stderr, "%s\n", qPrintable(message));
}

void registerFixture()
{
    qInstallMessageHandler(keepLog);
    qmlRegisterSingletonType<GuestTest>(
        "GuestViewTest", 1, 0, "GuestTest", [](QQmlEngine*, QJSEngine*) { return new GuestTest; });
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(registerFixture)

#include "GuestViewFixture.moc"
