// The desktop's browser for sign-in, through a stand-in `xdg-open` first on
// PATH: an opener that starts and then finds no program for the address
// (xdg-open exits 3) ends the waiting sign-in with the text that says so,
// instead of leaving it to wait ten minutes; one that hands the address over
// leaves it waiting for the answer.
#include "platform/DesktopBrowser.h"

#include "KirunKit/signin/SignInError.h"
#include "KirunKit/signin/SignInFlows.h"
#include "KirunKit/signin/SignInRedirects.h"
#include "Wait.h"

#include <QCoreApplication>
#include <QFile>
#include <QNetworkAccessManager>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kirun;
using namespace std::chrono_literals;

namespace {

const QString notOpened = u"The web browser could not be opened to sign in."_s;

class DesktopBrowserTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(bin.isValid());
        path = qgetenv("PATH");
        // Only the stand-in: the machine may have an opener of its own.
        qputenv("PATH", bin.path().toUtf8());
        // Far below ten minutes, far above an opener's run.
        redirects.setLongestWait(5s);
    }
    void TearDown() override { qputenv("PATH", path); }

    // An opener that notes the address it got, then exits with `status`.
    void opener(int status)
    {
        install("printf '%s\\n' \"$1\" >> \"" + bin.filePath(u"opened"_s).toUtf8() + "\"\nexit "
            + QByteArray::number(status) + "\n");
    }
    // A new file each time: an opener still running keeps reading its own.
    void install(const QByteArray& body)
    {
        QFile::remove(bin.filePath(u"xdg-open"_s));
        QFile script(bin.filePath(u"xdg-open"_s));
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\n" + body);
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    bool opened() const { return QFile::exists(bin.filePath(u"opened"_s)); }

    // Runs Apple's flow to its end; the error's text, or "answered".
    QString outcome(QCoro::Task<SignInEndpoint>&& flow)
    {
        try {
            test::run(std::move(flow));
            return u"answered"_s;
        } catch (const SignInError& error) {
            return error.text();
        }
    }

    QTemporaryDir bin;
    QByteArray path;
    QNetworkAccessManager network;
    SignInRedirects redirects;
    SignInFlows flows { platform::desktopBrowser(), redirects, network };
};

TEST_F(DesktopBrowserTest, AnOpenerThatFindsNoBrowserEndsTheSignInWithItsText)
{
    opener(3); // "xdg-open: no method available for opening …"
    QCoro::Task<SignInEndpoint> flow = flows.apple();
    EXPECT_TRUE(redirects.waiting());
    EXPECT_EQ(outcome(std::move(flow)), notOpened);
    EXPECT_TRUE(opened());
    EXPECT_FALSE(redirects.waiting());
}

TEST_F(DesktopBrowserTest, AnOpenerThatHandsTheAddressOverLeavesTheSignInWaiting)
{
    opener(0);
    QCoro::Task<SignInEndpoint> flow = flows.apple();
    ASSERT_TRUE(test::waitUntil([&] { return opened(); }));
    test::spin(500ms); // the opener has exited by now
    EXPECT_TRUE(redirects.waiting());
    redirects.cancel();
    EXPECT_EQ(outcome(std::move(flow)), QString()); // cancelled: nothing to show
}

TEST_F(DesktopBrowserTest, NoOpenerAtAllFailsAtOnce)
{
    QCoro::Task<SignInEndpoint> flow = flows.apple();
    EXPECT_FALSE(redirects.waiting());
    EXPECT_EQ(outcome(std::move(flow)), notOpened);
}

// A failure that comes after its sign-in ended leaves the next one alone.
TEST_F(DesktopBrowserTest, ALateFailureLeavesALaterSignInWaiting)
{
    install("/bin/sleep 1\nexit 3\n");
    QCoro::Task<SignInEndpoint> first = flows.apple();
    redirects.cancel();
    EXPECT_EQ(outcome(std::move(first)), QString());
    opener(0);
    QCoro::Task<SignInEndpoint> second = flows.apple();
    test::spin(1500ms); // the first opener has failed meanwhile
    EXPECT_TRUE(redirects.waiting());
    redirects.cancel();
    EXPECT_EQ(outcome(std::move(second)), QString());
}

} // namespace
