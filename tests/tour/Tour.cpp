#include "Tour.h"

#include "AccessibilityAudit.h"
#include "Screens.h"
#include "Wait.h"
#include "app/DesktopApp.h"

#include <QDir>
#include <QFile>
#include <QQuickWindow>

#include <gtest/gtest.h>

namespace kirun::tour {

namespace {

// The Tour that current() hands out, not owned. The constructor sets it and the destructor clears
// it, so one Tour may live at a time.
Tour* running = nullptr;

} // namespace

Tour::Tour(Pass pass)
    : m_pass(std::move(pass))
{
    running = this;
    // Installed before the app exists so that messages printed during its launch are caught too.
    // There is no person yet at that point, hence the null check: those warnings carry an empty
    // step.
    m_warnings = std::make_unique<QmlWarnings>([this] { return m_person ? m_person->where() : QString(); });
    // The room server first: the stand-in's joins point at it.
    if (qEnvironmentVariableIsSet("KIRUN_PRIVATE_NETWORK")) {
        if (const QString problem = m_rooms.start(); !problem.isEmpty()) {
            m_failure = problem;
            return;
        }
    }
    if (!startStandIn())
        return;

    // What scripts/run --standin sets: the service and its fake providers.
    const QByteArray base = m_service.toString(QUrl::StripTrailingSlash).toUtf8();
    // The environment is set before DesktopApp is created, so the app finds these values whenever
    // it reads them. The trailing slash is stripped from the base because the paths below begin
    // with their own.
    qputenv("KIRUNBaseURL", base);
    qputenv("KIRUNAppleAuthorizeURL", base + "/fake/apple/authorize");
    qputenv("KIRUNLinkedInAuthorizeURL", base + "/fake/linkedin/authorize");
    qputenv("KIRUNGoogleAuthorizeURL", base + "/fake/google/authorize");
    qputenv("KIRUNGoogleTokenURL", base + "/fake/google/token");
    qputenv("GIDClientID", "standin-google");
    // The desktop's opener is the tour's: it writes down what the app opens.
    const QString opened = m_folder.filePath(QStringLiteral("opened"));
    qputenv("KIRUN_TOUR_OPENED", QFile::encodeName(opened));
    // The tour's folder goes in front, so a program there is found before one of the same name
    // elsewhere on the path.
    qputenv("PATH", QByteArray(KIRUN_TOUR_BIN_DIR ":") + qgetenv("PATH"));
    m_browser = std::make_unique<Browser>(opened, QStringLiteral(KIRUN_APP_PATH));
    m_portal = std::make_unique<test::FakePortal>(test::FakePortal::AsTheDesktops {});
    if (!m_portal->started()) {
        m_failure = QStringLiteral("the desktop portal could not be played on the session bus");
        return;
    }

    // As a screen reader listening would: every screen is audited.
    test::activateAccessibility();
    // Checked because an audit without active accessibility would have no dependable tree to
    // judge.
    if (!test::accessibilityActive()) {
        m_failure = QStringLiteral("accessibility could not be switched on in this process");
        return;
    }
    m_app = std::make_unique<app::DesktopApp>();
    if (m_app->launch({}) != app::DesktopApp::Launch::Running || !m_app->window()) {
        m_failure = QStringLiteral("the app did not start");
        return;
    }
    QQuickWindow& window = *m_app->window();
    window.resize(m_pass.size);
    // Resizing and showing are settled with the window system asynchronously, so both are awaited
    // before anyone acts on the window. A window held to another size ends the pass here, since
    // its pictures would not be of the size asked for.
    if (!test::waitUntil([&] { return window.isExposed() && window.size() == m_pass.size; })) {
        m_failure
            = QStringLiteral("the window was never shown at %1×%2").arg(m_pass.size.width()).arg(m_pass.size.height());
        return;
    }
    // Made last: a person exists only when the window is up at the pass's size.
    m_person = std::make_unique<Person>(window);
}

// Takes things down in order of use: the person refers to the app's window and goes first, and the
// app closes while its portal and service still run. The message handler stays until after the app
// is gone, so it also sees what the app prints while closing.
Tour::~Tour()
{
    m_person.reset();
    m_app.reset();
    m_portal.reset();
    if (m_standIn.state() != QProcess::NotRunning) {
        m_standIn.terminate();
        if (!m_standIn.waitForFinished(5000))
            m_standIn.kill();
    }
    m_warnings.reset();
    running = nullptr;
}

Tour& Tour::current()
{
    // Q_ASSERT vanishes in release builds, so callers must make sure a Tour is alive.
    Q_ASSERT(running);
    return *running;
}

void Tour::stopService()
{
    m_standIn.terminate();
    if (!m_standIn.waitForFinished(5000))
        m_standIn.kill();
    // Waits for the end after a kill as well, because startServiceAgain reuses both the QProcess
    // and the port. When the process has already ended, this returns at once.
    m_standIn.waitForFinished(5000);
}

void Tour::startServiceAgain()
{
    // The old port is asked for again because the running app was given the service's address at
    // launch and keeps using it.
    if (!startStandIn(quint16(m_service.port())))
        throw RoadBlocked("the stand-in did not start again: " + m_failure.toStdString());
}

bool Tour::startStandIn(quint16 port)
{
    if (!m_folder.isValid()) {
        m_failure = QStringLiteral("no temporary folder");
        return false;
    }
    // Kept apart so that error output cannot be mistaken for the address line, and can be quoted
    // when no address comes.
    m_standIn.setProcessChannelMode(QProcess::SeparateChannels);
    m_standIn.setReadChannel(QProcess::StandardOutput);
    // Page saves are answered a moment late, as by a busy service, so the
    // Spaces road can leave while one is on its way.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // walkSpaces stays away from Spaces for 2 seconds, longer than this delay, so the save has
    // been answered when it returns. Change the two together.
    environment.insert(QStringLiteral("KIRUN_STANDIN_PAGE_SAVE_MS"), QStringLiteral("1500"));
    m_standIn.setProcessEnvironment(environment);
    m_standIn.start(QStringLiteral(KIRUN_STANDIN_PATH), { QStringLiteral("--port"), QString::number(port) });
    // The wait also ends when the process dies. If it exits without printing, the line read below
    // is empty, the URL is invalid, and the failure quotes its error output.
    if (!m_standIn.waitForStarted()
        || !test::waitUntil([&] { return m_standIn.canReadLine() || m_standIn.state() == QProcess::NotRunning; })) {
        m_failure = QStringLiteral("the stand-in service did not start");
        return false;
    }
    m_service = QUrl(QString::fromUtf8(m_standIn.readLine().trimmed()));
    if (!m_service.isValid() || m_service.scheme() != u"http") {
        m_failure = QStringLiteral("the stand-in service gave no address: ")
            + QString::fromUtf8(m_standIn.readAllStandardError());
        return false;
    }
    return true;
}

// Writes the words to a sound file, then plays that file into the private speakers. Each call
// overwrites the same file, which works because the call returns only after playing has ended.
void Tour::speak(const QString& words)
{
    const QString speech = m_folder.filePath(QStringLiteral("speech.wav"));
    QProcess voice;
    voice.start(QStringLiteral("espeak-ng"), { QStringLiteral("-w"), speech, words });
    QProcess player;
    // If the voice fails or takes over 20 seconds, the player is never started. A player still
    // running after 30 seconds is killed when its QProcess goes out of scope. Both cases end in
    // RoadBlocked.
    if (voice.waitForFinished(20000) && voice.exitCode() == 0) {
        player.start(QStringLiteral("paplay"), { QStringLiteral("--device=kirun_speakers"), speech });
        if (test::waitUntil([&] { return player.state() == QProcess::NotRunning; }, 30s) && player.exitCode() == 0)
            return;
    }
    throw RoadBlocked("the test microphone could not be spoken into: " + voice.readAllStandardError().toStdString()
        + player.readAllStandardError().toStdString());
}

void Tour::picture()
{
    m_person->picture(m_pass.language);
    auditAccessibility();
}

// Gathers all faults of the screen first and reports them as one failure, so a single run shows
// everything wrong with that step.
void Tour::auditAccessibility()
{
    const test::AccessibilityFindings findings = test::auditAccessibility(m_person->window());
    QStringList faults;
    for (const test::AccessibleControl& control : findings.unnamed)
        faults.append(QStringLiteral("no name: ") + control.describe());
    for (const test::AccessibleControl& control : findings.pressless)
        faults.append(QStringLiteral("Press does nothing: ") + control.describe());
    for (const test::AccessibleControl& control : findings.marked)
        faults.append(QStringLiteral("markup in the name: ") + control.describe());
    for (const test::AccessibleControl& control : findings.missing)
        faults.append(QStringLiteral("clickable but not in the tree: ") + control.describe());
    // The rail, wherever a person sees it, is in the tree with each entry.
    if (m_person->sees({ QStringLiteral("railLogo") })) {
        // Skipped on screens without a rail, such as the welcome card. A rail drawn but wholly
        // absent from the tree gives six faults, one for each entry here.
        for (const QString& entry :
            { QStringLiteral("railLogo"), QStringLiteral("railItem_calls"), QStringLiteral("railItem_conversations"),
                QStringLiteral("railItem_page"), QStringLiteral("railItem_profile"), QStringLiteral("railAvatar") }) {
            if (!findings.has(entry))
                faults.append(QStringLiteral("not in the accessibility tree: ") + entry);
        }
    }
    // QFile does not create folders, so this comes before both files are opened.
    QDir().mkpath(test::screensDir() + QStringLiteral("/tour"));
    // KIRUN_TOUR_TREES=1 writes each step's tree beside its picture.
    if (qEnvironmentVariableIsSet("KIRUN_TOUR_TREES")) {
        QFile tree(test::screensDir() + QStringLiteral("/tour/tree-") + m_pass.language + QStringLiteral(".txt"));
        if (tree.open(QIODevice::Append | QIODevice::Text))
            tree.write((u"=== " + m_person->where() + u'\n' + test::accessibilityTree(m_person->window())).toUtf8());
    }
    QFile counts(
        test::screensDir() + QStringLiteral("/tour/accessibility-") + m_pass.language + QStringLiteral(".txt"));
    // Appends one line for each audit, with or without faults. Markup in names fails the test but
    // has no count here.
    if (counts.open(QIODevice::Append | QIODevice::Text)) {
        counts.write(QStringLiteral("%1: %2 interactive, %3 unnamed, %4 without Press, %5 clickable not in the tree\n")
                         .arg(m_person->where())
                         .arg(findings.interactive)
                         .arg(findings.unnamed.size())
                         .arg(findings.pressless.size())
                         .arg(findings.missing.size())
                         .toUtf8());
    }
    if (!faults.isEmpty())
        ADD_FAILURE() << "accessibility at " << m_person->where().toStdString() << ":\n  "
                      << faults.join(QStringLiteral("\n  ")).toStdString();
}

void Tour::recover()
{
    // What closes each screen, card and sheet a road may leave open.
    static const QStringList closers { QStringLiteral("goneClose"), QStringLiteral("waitingClose"),
        QStringLiteral("joinCancel"), QStringLiteral("endButton"), QStringLiteral("summaryDone"),
        QStringLiteral("afterCallClose"), QStringLiteral("planWindowClose"), QStringLiteral("qrDone"),
        QStringLiteral("doneButton"), QStringLiteral("cancelNewPage") };
    // Several rounds, because closing one layer can uncover another. A plan window under a menu,
    // for example, may need Escape for the menu first and its own closer after that.
    for (int round = 0; round < 4; ++round) {
        m_person->press(Qt::Key_Escape);
        m_person->wait(400ms);
        for (const QString& closer : closers) {
            if (m_person->sees({ closer })) {
                try {
                    m_person->click({ closer });
                } catch (const RoadBlocked&) {
                    // Gone between the look and the click.
                }
                m_person->wait(600ms);
            }
        }
    }
}

void Tour::reportWarnings()
{
    // Taking empties the list, so no warning is reported twice. The step is the one noted when the
    // message arrived, not the one the person is on now.
    for (const QmlWarning& warning : m_warnings->take())
        ADD_FAILURE() << "QML warning at " << warning.step.toStdString() << ": " << warning.message.toStdString();
}

} // namespace kirun::tour
