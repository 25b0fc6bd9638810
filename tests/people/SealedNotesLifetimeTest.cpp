// The sealed notes of an app model live as long as it does, whenever it goes.
#include "KirunKit/app/AppModel.h"
#include "KirunKit/client/AuthSession.h"
#include "KirunKit/client/TokenStore.h"
#include "KirunKit/people/SealedNotes.h"

#include <QUrl>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

using namespace kirun;

// An app model held by a static (as a benchmark's fixture is) goes at exit,
// after every static made after it: its sealed notes must not be held in a
// registry that is already gone by then. Run in a fresh process, where the
// app model is the first of them.
TEST(SealedNotesLifetime, AnAppModelThatGoesAtExitTakesItsSealedNotesAlong)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Leaks at exit are not what this checks.
    setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
    EXPECT_EXIT(
        {
            static AuthSession session(
                QUrl(QStringLiteral("http://127.0.0.1:9")), std::make_shared<MemoryTokenStore>());
            static AppModel app(session);
            const std::shared_ptr<SealedNotes> sync = SealedNotes::shared(app);
            std::exit(sync && SealedNotes::shared(app) == sync ? 0 : 3);
        },
        testing::ExitedWithCode(0), "");
}

// Each app model has its own; a later one never finds an earlier one's.
TEST(SealedNotesLifetime, EachAppModelHasItsOwnForItsLifetime)
{
    AuthSession session(QUrl(QStringLiteral("http://127.0.0.1:9")), std::make_shared<MemoryTokenStore>());
    std::weak_ptr<SealedNotes> first;
    {
        AppModel app(session);
        first = SealedNotes::shared(app);
        EXPECT_EQ(SealedNotes::shared(app), first.lock());
    }
    EXPECT_TRUE(first.expired());
    AppModel later(session);
    EXPECT_NE(SealedNotes::shared(later), nullptr);
}

} // namespace
