// Choosing a file: through a stand-in xdg file chooser portal on the test's
// private session bus (what it is asked, its answer on the Request object,
// a cancel), through the QML element, and Qt Quick's dialog when no portal
// answers.
#include "platform/FilePicker.h"

#include "FakePortal.h"
#include "Wait.h"
#include "platform/DesktopPortal.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using namespace kirun;
using platform::FileFilter;

namespace {

// Sets an answer and a delay on the fake chooser, starts a choice, then compares the result with
// what was chosen and the recorded request with what was wanted. Requests pile up in `asked` for
// the length of a test, so later calls are read by index. The element's fixture builds on this one
// and loads a small QML window around a picker. The tests of Qt Quick's dialog keep the fake
// running but point the pickers at another service name before they ask.
class FilePickerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The bus is checked before the portal, so a machine without one skips the test instead of
        // failing it. The `portal` member has already been constructed by then.
        if (!QDBusConnection::sessionBus().isConnected())
            GTEST_SKIP() << "no session bus";
        ASSERT_TRUE(portal.started());
    }

    test::FakePortal portal;
};

const QList<FileFilter> pictures { { u"PNG picture"_s, { u"*.png"_s } } };

TEST_F(FilePickerTest, OpeningAsksThePortalAndTakesItsAnswer)
{
    // The space, the accent and the symbol must all come back unchanged in the path.
    portal.fileChooser().answer = u"/home/anna/Pictures/Café ☕.jpg"_s;
    portal.fileChooser().delay = 200ms; // the person looks for a while
    const QList<FileFilter> filters { { u"Images"_s, { u"*.jpg"_s, u"*.png"_s } }, { u"CSV"_s, { u"*.csv"_s } } };
    const std::optional<QString> chosen
        = test::run(platform::chooseFileToOpen(u"Choose a picture"_s, filters, QPointer<QObject>()));
    EXPECT_EQ(chosen, u"/home/anna/Pictures/Café ☕.jpg"_s);

    ASSERT_EQ(portal.fileChooser().asked.size(), 1);
    const test::FakeFileChooser::Asked& asked = portal.fileChooser().asked.first();
    EXPECT_EQ(asked.method, u"OpenFile"_s);
    EXPECT_EQ(asked.title, u"Choose a picture"_s);
    EXPECT_EQ(asked.filters, filters);
    EXPECT_EQ(asked.currentFilter, filters.first());
    // A missing key would give an invalid QVariant, which differs from false, so this passes only
    // when the option is really sent.
    EXPECT_EQ(asked.options.value(u"multiple"_s), QVariant(false));
    EXPECT_FALSE(asked.options.contains(u"current_name"_s));
}

TEST_F(FilePickerTest, SavingProposesTheNameAndACancelGivesNothing)
{
    portal.fileChooser().answer = u"/home/anna/KIRUN-anna.png"_s;
    EXPECT_EQ(test::run(platform::chooseFileToSave(u"Save image"_s, u"KIRUN-anna.png"_s, pictures, {})),
        u"/home/anna/KIRUN-anna.png"_s);
    // An empty answer makes the fake chooser report a cancel. It replaces the first answer, while
    // the first request stays in `asked` at index 0.
    portal.fileChooser().answer = std::nullopt;
    EXPECT_EQ(test::run(platform::chooseFileToSave(u"Save image"_s, u"KIRUN-page.png"_s, {}, {})), std::nullopt);

    ASSERT_EQ(portal.fileChooser().asked.size(), 2);
    EXPECT_EQ(portal.fileChooser().asked[0].method, u"SaveFile"_s);
    EXPECT_EQ(portal.fileChooser().asked[0].currentName, u"KIRUN-anna.png"_s);
    EXPECT_EQ(portal.fileChooser().asked[0].filters, pictures);
    EXPECT_EQ(portal.fileChooser().asked[1].currentName, u"KIRUN-page.png"_s);
    // No filters: the portal offers every file.
    EXPECT_FALSE(portal.fileChooser().asked[1].options.contains(u"filters"_s));
}

// This test does without the fixture because the portal has to disappear halfway: it is held by
// pointer here, and the checks of the fixture's SetUp are repeated.
TEST(FilePickerPortal, APortalThatGoesAwayEndsTheChoiceWithNothingChosen)
{
    if (!QDBusConnection::sessionBus().isConnected())
        GTEST_SKIP() << "no session bus";
    auto portal = std::make_unique<test::FakePortal>();
    ASSERT_TRUE(portal->started());
    portal->fileChooser().answer = u"/home/anna/late.png"_s;
    // Far longer than the 5 s allowed further down, so a result within that time comes from the
    // portal's going and not from its answer.
    portal->fileChooser().delay = 20s; // a chooser nobody answers
    // The outer optional tells whether the choice has ended, the inner one what was chosen. Empty
    // outside means still open; filled outside but empty inside means it ended with nothing.
    std::optional<std::optional<QString>> result;
    // Connected rather than run to its end, as the test must go on to remove the portal while the
    // choice is open.
    QCoro::connect(platform::chooseFileToOpen(u"Choose a picture"_s, pictures, {}), qApp,
        [&result](const std::optional<QString>& chosen) { result = chosen; });
    ASSERT_TRUE(test::waitUntil([&] { return portal->fileChooser().asked.size() == 1; }));
    // Gives a choice that ends too early the time to show itself before the portal is removed.
    test::spin(100ms);
    EXPECT_FALSE(result.has_value());
    portal.reset();
    ASSERT_TRUE(test::waitUntil([&] { return result.has_value(); }, 5s));
    EXPECT_EQ(*result, std::nullopt);
}

TEST_F(FilePickerTest, ThePictureFilterHoldsWhatQtCanRead)
{
    const FileFilter images = platform::imageFileFilter();
    EXPECT_FALSE(images.name.isEmpty());
    for (const char* format : { "png", "jpg", "jpeg", "gif", "webp", "svg" }) {
        // The expectation follows the image formats Qt finds at run time: where no plugin reads
        // webp, "*.webp" must be missing from the filter, not merely be tolerated.
        const bool readable = QImageReader::supportedImageFormats().contains(format);
        EXPECT_EQ(images.patterns.contains(u"*."_s + QString::fromLatin1(format)), readable) << format;
    }
    EXPECT_TRUE(images.patterns.contains(u"*.JPG"_s)); // as cameras name them
    // Debian's Qt reads no HEIF: a phone's photo in it is not offered.
    EXPECT_FALSE(images.patterns.contains(u"*.heic"_s));
}

// The element as a screen uses it.
class FilePickerElementTest : public FilePickerTest
{
protected:
    void SetUp() override
    {
        FilePickerTest::SetUp();
        // The skip in the base SetUp returns only from that function, so it has to be asked for
        // here, or the window would be built for a skipped test.
        if (IsSkipped())
            return;
        engine.addImportPath(u"qrc:/qt/qml"_s);
        QQmlComponent component(&engine);
        // The alias lets C++ reach the picker as a property of the window. The filter with the
        // empty name is there to be dropped, and it stands last so that a test reading the last
        // filter would notice it.
        component.setData(R"(
            import QtQuick
            import Kirun.Platform
            Window {
                width: 400; height: 300
                property alias picker: picker
                FilePicker {
                    id: picker
                    title: "Choose the file"
                    images: true
                    filters: [{ name: "CSV", patterns: ["*.csv"] }, { name: "", patterns: ["*.x"] }]
                }
            })",
            QUrl(u"qrc:/test/FilePickerWindow.qml"_s));
        // The caller owns what create() returns. If the QML does not load, the pointer is null and
        // the next line prints the component's errors.
        window.reset(qobject_cast<QQuickWindow*>(component.create()));
        ASSERT_TRUE(window) << component.errorString().toStdString();
        picker = window->property("picker").value<platform::FilePicker*>();
        ASSERT_TRUE(picker);
    }

    // Declared before the window, so the window is destroyed first and its engine outlives it.
    QQmlEngine engine;
    std::unique_ptr<QQuickWindow> window;
    // Belongs to the window and dangles once that is reset.
    platform::FilePicker* picker = nullptr;
};

TEST_F(FilePickerElementTest, ReportsTheChoiceOrTheCancelOnceAndIsBusyMeanwhile)
{
    QSignalSpy chosen(picker, &platform::FilePicker::chosen);
    QSignalSpy cancelled(picker, &platform::FilePicker::cancelled);
    portal.fileChooser().answer = u"/home/anna/Connections.csv"_s;
    portal.fileChooser().delay = 100ms;
    picker->open();
    // Busy must hold as soon as open() returns, before the event loop has run; the second open()
    // relies on it.
    EXPECT_TRUE(picker->busy());
    picker->open(); // a second press while the chooser is up asks nothing
    ASSERT_TRUE(test::waitUntil([&] { return chosen.size() == 1; }));
    EXPECT_EQ(chosen.first().first().toString(), u"/home/anna/Connections.csv"_s);
    EXPECT_FALSE(picker->busy());
    ASSERT_EQ(portal.fileChooser().asked.size(), 1);
    EXPECT_EQ(portal.fileChooser().asked[0].title, u"Choose the file"_s);
    // Pictures first, then the screen's own; a filter without a name is left out.
    const QList<FileFilter> filters = portal.fileChooser().asked[0].filters;
    // `images` gives one filter and the QML list two, of which the nameless one goes: 1 + 2 - 1 =
    // 2.
    ASSERT_EQ(filters.size(), 2);
    EXPECT_EQ(filters[0], platform::imageFileFilter());
    EXPECT_EQ(filters[1], (FileFilter { u"CSV"_s, { u"*.csv"_s } }));

    portal.fileChooser().answer = std::nullopt;
    picker->save(u"LinkedIn contacts.csv"_s);
    ASSERT_TRUE(test::waitUntil([&] { return cancelled.size() == 1; }));
    // Still the one from the first choice: a cancel must not also report a file.
    EXPECT_EQ(chosen.size(), 1);
    EXPECT_EQ(portal.fileChooser().asked[1].method, u"SaveFile"_s);
    EXPECT_EQ(portal.fileChooser().asked[1].currentName, u"LinkedIn contacts.csv"_s);
}

TEST_F(FilePickerElementTest, APickerGoneBeforeTheAnswerReportsNothing)
{
    portal.fileChooser().answer = u"/home/anna/a.png"_s;
    portal.fileChooser().delay = 200ms;
    bool reported = false;
    QObject::connect(picker, &platform::FilePicker::chosen, [&] { reported = true; });
    picker->open();
    // Destroys the picker along with the window while the answer is still 200 ms away. The 500 ms
    // that follow let it arrive with no picker left, so `picker` must not be touched from here on.
    window.reset();
    test::spin(500ms);
    EXPECT_FALSE(reported);
}

TEST_F(FilePickerElementTest, WithoutAPortalQtQuicksDialogAsks)
{
    // A name nobody registers here, made distinct by the process id. The fixture's portal goes on
    // running, which lets the last check show that it was asked nothing.
    platform::setDesktopPortalService(u"org.kirun.test.noportal.p%1"_s.arg(QCoreApplication::applicationPid()));
    QSignalSpy chosen(picker, &platform::FilePicker::chosen);
    QSignalSpy cancelled(picker, &platform::FilePicker::cancelled);

    picker->save(u"KIRUN-anna.png"_s);
    QObject* dialog = nullptr;
    ASSERT_TRUE(
        test::waitUntil([&] { return (dialog = picker->findChild<QObject*>(u"kirunFileDialog"_s)) != nullptr; }));
    EXPECT_EQ(dialog->property("title").toString(), u"Choose the file"_s);
    // Only the end of the path is compared, because the folder depends on the machine's home.
    EXPECT_TRUE(dialog->property("selectedFile").toUrl().toLocalFile().endsWith(u"/KIRUN-anna.png"_s));
    EXPECT_EQ(dialog->property("nameFilters").toStringList().last(), u"CSV (*.csv)"_s);
    QMetaObject::invokeMethod(dialog, "reject");
    ASSERT_TRUE(test::waitUntil([&] { return cancelled.size() == 1; }));

    // The dialog selects only files that exist.
    QTemporaryDir folder;
    const QString existing = folder.filePath(u"Connections.csv"_s);
    QFile file(existing);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    picker->open();
    ASSERT_TRUE(
        test::waitUntil([&] { return (dialog = picker->findChild<QObject*>(u"kirunFileDialog"_s)) != nullptr; }));
    dialog->setProperty("selectedFile", QUrl::fromLocalFile(existing));
    // The dialog's own Qt Quick face in the window takes the choice, as a
    // click there would.
    QObject* face = nullptr;
    // The face is found by its class name among the window's children, as its type is private to
    // Qt.
    ASSERT_TRUE(test::waitUntil([&] {
        for (QObject* child : window->findChildren<QObject*>()) {
            if (child->inherits("QQuickFileDialogImpl"))
                face = child;
        }
        return face != nullptr;
    }));
    face->setProperty("currentFolder", QUrl::fromLocalFile(folder.path()));
    face->setProperty("selectedFile", QUrl::fromLocalFile(existing));
    QMetaObject::invokeMethod(face, "accept");
    ASSERT_TRUE(test::waitUntil([&] { return chosen.size() == 1; }));
    EXPECT_EQ(chosen.first().first().toString(), existing);
    EXPECT_EQ(portal.fileChooser().asked.size(), 0);
}

// Qt's own dialog started in the process's working folder, offered to save
// into a Documents folder that did not exist, and said "Open" on its button.
// Now a new file starts in Documents when there is one, else at home, and
// the button says "Save".
TEST_F(FilePickerElementTest, WithoutAPortalTheSaveDialogStartsInAFolderThatExistsAndSaysSave)
{
    platform::setDesktopPortalService(u"org.kirun.test.noportal.q%1"_s.arg(QCoreApplication::applicationPid()));
    QTemporaryDir home;
    // qgetenv gives an empty value both for an unset variable and for an empty one, so `set` is
    // kept as well, to put each back as it was.
    const struct Saved
    {
        const char* name;
        QByteArray value;
        bool set;
    } saved[] = { { "HOME", qgetenv("HOME"), qEnvironmentVariableIsSet("HOME") },
        { "XDG_CONFIG_HOME", qgetenv("XDG_CONFIG_HOME"), qEnvironmentVariableIsSet("XDG_CONFIG_HOME") } };
    qputenv("HOME", QFile::encodeName(home.path()));
    // Qt reads the place of Documents from user-dirs.dirs in the configuration folder. Pointing
    // that at a folder that does not exist keeps the person's own setting out, leaving Documents
    // under the new HOME.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(u"config"_s)));
    // Also runs when an ASSERT leaves the test early. Being declared after `home`, it restores the
    // variables before the temporary folder is removed.
    const auto restore = qScopeGuard([&] {
        for (const Saved& variable : saved) {
            if (variable.set)
                qputenv(variable.name, variable.value);
            else
                qunsetenv(variable.name);
        }
    });
    QSignalSpy cancelled(picker, &platform::FilePicker::cancelled);
    // Faces of closed dialogs may still be among the window's children, so those already seen are
    // passed over. A QPointer turns null when its face is deleted, so a new face at the same
    // address is not taken for the old one.
    QList<QPointer<QObject>> earlierFaces;
    // The order matters: the second pass creates Documents and nothing removes it, so the pass
    // without it has to come first.
    for (const bool documents : { false, true }) {
        SCOPED_TRACE(documents ? "with Documents" : "without Documents");
        if (documents) {
            ASSERT_TRUE(QDir(home.path()).mkdir(u"Documents"_s));
        }
        // With a home of /tmp/h, the first pass expects /tmp/h/KIRUN-anna.png and the second
        // /tmp/h/Documents/KIRUN-anna.png.
        const QString expected = documents ? home.filePath(u"Documents"_s) : home.path();
        picker->save(u"KIRUN-anna.png"_s);
        QObject* dialog = nullptr;
        ASSERT_TRUE(
            test::waitUntil([&] { return (dialog = picker->findChild<QObject*>(u"kirunFileDialog"_s)) != nullptr; }));
        EXPECT_EQ(dialog->property("currentFolder").toUrl().toLocalFile(), expected);
        EXPECT_EQ(dialog->property("selectedFile").toUrl().toLocalFile(), expected + u"/KIRUN-anna.png"_s);
        // The face in the window: the buttons a person sees.
        QObject* face = nullptr;
        ASSERT_TRUE(test::waitUntil([&] {
            for (QObject* child : window->findChildren<QObject*>()) {
                if (child->inherits("QQuickFileDialogImpl") && !earlierFaces.contains(child))
                    face = child;
            }
            return face != nullptr;
        }));
        earlierFaces << face;
        QStringList labels;
        for (QObject* child : face->findChildren<QObject*>()) {
            if (child->inherits("QQuickAbstractButton"))
                labels << child->property("text").toString();
        }
        EXPECT_TRUE(labels.contains(u"Save"_s)) << labels.join(u", ").toStdString();
        EXPECT_FALSE(labels.contains(u"Open"_s)) << labels.join(u", ").toStdString();
        // The spy counts across both passes, so each waits for one more than before: 0 to 1, then
        // 1 to 2. Waiting also ends this choice before the next save() begins.
        const qsizetype before = cancelled.size();
        QMetaObject::invokeMethod(dialog, "reject");
        ASSERT_TRUE(test::waitUntil([&] { return cancelled.size() == before + 1; }));
    }
}

} // namespace
