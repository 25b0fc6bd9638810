// The editor's watches under a clock the test moves: the nickname is
// sanitised at once and checked once after a pause, the translation is
// re-read while it is pending; and the tags field's pending tag.
#include "Features.h"
#include "KirunKit/pages/NickWatch.h"
#include "KirunKit/pages/TagsDraft.h"
#include "KirunKit/pages/TranslationWatch.h"
#include "PagesFixture.h"

#include <QCoro/QCoroSignal>

using namespace Qt::StringLiterals;
using namespace kirun;
using namespace kirun::test;
using pages::MyPageModel;
using standin::Answer;

namespace {

// Seconds that pass only when the test says so.
class FakeClock : public QObject
{
    Q_OBJECT
public:
    // The time in seconds since the test began; nothing but advance() moves it.
    double now = 0;
    QList<double> asked; // every wait, in seconds

    // Time moves before the signal goes out, so a wait that wakes compares its deadline with the
    // new value. The spin afterwards gives the resumed code some real time to run; a test that
    // needs a certain result still waits for it with waitUntil.
    void advance(double seconds)
    {
        now += seconds;
        Q_EMIT moved();
        spin(std::chrono::milliseconds(20));
    }

    // The returned function keeps a bare pointer to this clock, so the clock must outlive every
    // watch it is handed to.
    pages::Sleep sleep()
    {
        return [this](double seconds) { return wait(this, seconds); };
    }

Q_SIGNALS:
    void moved();

private:
    // Holds the clock weakly, so the loop ends rather than reads a destroyed clock. A QCoro task
    // runs as soon as it is called, so the wait is already in asked when the caller first
    // suspends.
    static QCoro::Task<> wait(QPointer<FakeClock> clock, double seconds)
    {
        clock->asked.append(seconds);
        const double until = clock->now + seconds;
        // Each advance wakes all the waits, so every one checks its own deadline and goes back to
        // waiting if it is too early. The 1e-9 absorbs rounding in sums such as 2.9 + 0.1, which
        // could otherwise leave a 3 s wait just short of its end.
        while (clock && clock->now < until - 1e-9)
            co_await qCoro(clock.get(), &FakeClock::moved);
    }
};

class EditorWatchTest : public PagesTest
{
protected:
    qsizetype checks() const { return server.count("GET", "/nick/check"); }
    // The path names P1, the id of the page that storedModel() gives unless a test overrides it.
    qsizetype rereads() const { return server.count("GET", "/me/pages/P1"); }

    // A member of the fixture, so it outlives the watches, which are locals of the test bodies.
    FakeClock clock;
};

TEST_F(EditorWatchTest, TypedNicknamesAreCleanedAtOnceAndCheckedAfterAPause)
{
    const auto model = storedModel();
    pages::NickWatch watch;
    watch.setSleep(clock.sleep());
    watch.setPage(model.get());
    server.answer("GET", "/nick/check", Answer::json(R"({"ok":true})"));

    QString field;
    for (const QString& key : { u"A"_s, u"b"_s, u"-"_s, u"c"_s }) {
        // The next key is added to the cleaned nickname, as in a field bound to it: "A" gives "a",
        // then "ab", then "ab-" is cleaned back to "ab", then "abc". The first key replaces the
        // stored nickname.
        field = model->nick().isEmpty() || field.isEmpty() ? key : model->nick() + key;
        watch.edited(field);
        clock.advance(0.1);
    }
    EXPECT_EQ(model->nick(), u"abc"_s);
    EXPECT_EQ(checks(), 0);
    // With the 0.1 s from the last key this makes 0.44 s, and the next step 0.46 s, so the two
    // steps together pin the pause between those values. A longer or shorter pause in the watch
    // fails one side or the other.
    clock.advance(0.34);
    EXPECT_EQ(checks(), 0); // 0.44 s after the last change
    clock.advance(0.02);
    ASSERT_TRUE(waitUntil([&] { return model->nickState() == MyPageModel::NickState::Invalid; }));
    // "abc" is too short: judged here, without a request.
    EXPECT_EQ(model->nickState(), MyPageModel::NickState::Invalid);
    EXPECT_EQ(checks(), 0);

    // Five quick keys of a valid name: one check, after the fifth.
    for (const QString& name : { u"abcde"_s, u"abcdef"_s, u"abcdefg"_s, u"abcdefgh"_s, u"abcdefghi"_s }) {
        // The keys are 0.2 s apart, less than the pause, so each one must cancel the wait of the
        // key before it. The fifth gets 0.2 + 0.3 = 0.5 s and is the one that is checked.
        watch.edited(name);
        clock.advance(0.2);
    }
    clock.advance(0.3);
    ASSERT_TRUE(waitUntil([&] { return checks() == 1; }));
    EXPECT_EQ(last().query, "nick=abcdefghi&page_id=P1");
    ASSERT_TRUE(waitUntil([&] { return model->nickState() == MyPageModel::NickState::Free; }));
    // Long after the pause there is still one check: waits that were overtaken by later keys must
    // not send theirs late.
    clock.advance(5);
    EXPECT_EQ(checks(), 1);
}

TEST_F(EditorWatchTest, TheFirstNicknameShownIsNotChecked)
{
    // The capital and the hyphen would not survive cleaning, so an unchanged nickname shows that
    // setting the page does not count as an edit.
    const auto model = storedModel({ { u"nick"_s, u"Ann-Lee"_s } });
    pages::NickWatch watch;
    watch.setSleep(clock.sleep());
    watch.setPage(model.get());
    clock.advance(1);
    EXPECT_EQ(model->nick(), u"Ann-Lee"_s);
    // Stronger than counting requests: not even a pause was begun.
    EXPECT_TRUE(clock.asked.isEmpty());
}

TEST_F(EditorWatchTest, APendingTranslationIsReReadUntilItIsDone)
{
    // Builds a page answer in which the first `left` of de, fr and es are pending and the rest
    // ready; pendingLeft(2) leaves de and fr pending.
    const auto pendingLeft = [](int left) {
        QJsonObject translations;
        const QStringList codes { u"de"_s, u"fr"_s, u"es"_s };
        for (int i = 0; i < codes.size(); ++i)
            translations.insert(codes[i], i < left ? u"pending"_s : u"ready"_s);
        return Answer::json(bytesOf(pageJson({ { u"translations"_s, translations } })));
    };
    const auto model = storedModel({ { u"translations"_s,
        QJsonObject { { u"de"_s, u"pending"_s }, { u"fr"_s, u"pending"_s }, { u"es"_s, u"pending"_s } } } });
    // On the heap so that the test can destroy it in the middle of a wait.
    auto watch = std::make_unique<pages::TranslationWatch>();
    watch->setSleep(clock.sleep());
    watch->setPage(model.get());

    // One-time answers for three re-reads: twice no progress, then all ready.
    server.answerOnce("GET", "/me/pages/P1", pendingLeft(3));
    server.answerOnce("GET", "/me/pages/P1", pendingLeft(3));
    server.answerOnce("GET", "/me/pages/P1", pendingLeft(0));
    // The next wait begins once a re-read has been answered.
    const auto waits = [&](qsizetype n) { return waitUntil([&] { return clock.asked.size() == n; }); };
    ASSERT_TRUE(waits(1));
    // Just under the 3 s interval; the 0.1 s after it completes the wait and lets the first
    // re-read go.
    clock.advance(2.9);
    EXPECT_EQ(rereads(), 0);
    clock.advance(0.1);
    ASSERT_TRUE(waits(2));
    EXPECT_EQ(rereads(), 1);
    // Still three left: no progress does not end the watching.
    clock.advance(3);
    ASSERT_TRUE(waits(3));
    EXPECT_EQ(rereads(), 2);
    clock.advance(3);
    ASSERT_TRUE(waitUntil([&] { return model->translationState() == MyPageModel::TranslationState::Ready; }));
    // Three more intervals pass without a request, since a finished translation ends the watching.
    clock.advance(9);
    EXPECT_EQ(rereads(), 3);
    EXPECT_EQ(clock.asked, (QList<double> { 3.0, 3.0, 3.0 }));

    // A save that makes it pending again starts the watch again; a
    // destroyed editor stops it.
    server.answer("GET", "/me/pages/P1", pendingLeft(2));
    // The save's answer is pending again, and the standing answer for the re-reads keeps it so;
    // the watch would go on for good if nothing stopped it.
    model->setAbout(u"changed"_s);
    server.answerOnce("PUT", "/me/pages/P1", pendingLeft(2));
    run(model->save());
    ASSERT_TRUE(waits(4));
    clock.advance(3);
    ASSERT_TRUE(waits(5));
    EXPECT_EQ(rereads(), 4);
    // The fifth wait is still open here. The 30 s that follow take it past its end, and the
    // re-read it would have led to must not be sent.
    watch.reset();
    clock.advance(30);
    EXPECT_EQ(rereads(), 4);
}

// The local stand-in's seeded company page is still being translated when
// a run starts; the editor's re-reads see it through, as after a save.
TEST_F(EditorWatchTest, TheLocalStandInFinishesTheSeededPagesTranslation)
{
    standin::installFeatures(server);
    pages::PagesModel list(*app);
    run(list.load());
    pages::MyPageModel* studio = nullptr;
    // The list is kept in scope to the end because the page found here is used through a plain
    // pointer.
    for (pages::MyPageModel* page : list.pages()) {
        if (page->name() == u"Rivera Studio"_s)
            studio = page;
    }
    ASSERT_NE(studio, nullptr);
    ASSERT_EQ(studio->translationState(), MyPageModel::TranslationState::Pending);
    pages::TranslationWatch watch;
    watch.setSleep(clock.sleep());
    watch.setPage(studio);
    // Bounded at five reads, so a translation that never finishes fails the last check instead of
    // hanging the test.
    for (int read = 0; read < 5 && studio->translationState() == MyPageModel::TranslationState::Pending; ++read) {
        // The list of waits only grows, so this holds the test up in the first round alone. In
        // later rounds the spin at the end of the loop gives the watch time to take the answer and
        // begin its next wait, which the next advance then ends.
        ASSERT_TRUE(waitUntil([&] { return !clock.asked.isEmpty(); }));
        const qsizetype before = server.count("GET", "/me/pages/p-rivera-studio");
        clock.advance(3);
        ASSERT_TRUE(waitUntil([&] { return server.count("GET", "/me/pages/p-rivera-studio") > before; }));
        spin(std::chrono::milliseconds(50));
    }
    // One language stays failed, as seeded: no longer "Translating…".
    EXPECT_EQ(studio->translationState(), MyPageModel::TranslationState::Failed);
}

// One step of the tags field: typing a whole text, Return/leaving, or a
// chip's remove button.
struct Step
{
    enum Kind { Type, Finish, Remove };
    // The defaults let the tables write { Step::Finish } alone. The text matters only for Type and
    // the index only for Remove.
    Step(Kind kind, QString text = {}, int index = 0)
        : kind(kind)
        , text(std::move(text))
        , index(index)
    { }
    Kind kind;
    QString text;
    int index;
};

TEST_F(EditorWatchTest, TheTagBeingTypedIsLive)
{
    // Traced for the emptied tag: A, B and the typed C make three; the empty text takes C out
    // again; D is then added at index 2, after A and B.
    const struct
    {
        const char* name;
        QStringList tags; // before
        QList<Step> steps;
        QStringList after;
        // The index in the tags of the tag being typed, or -1 if none is. With A, B, C and a
        // pending D at 3, removing chip 0 moves D to 2, and "Dx" must then replace it there rather
        // than be added.
        int pending;
        // What the field itself shows. It keeps the spaces the stored tag lacks, and keeps a text
        // that was not stored at all, such as a duplicate; only the cut to 30 characters reaches
        // the field too.
        QString draft;
    } cases[] = {
        { "letter by letter, then Return", {}, { { Step::Type, u"Q"_s }, { Step::Type, u"Qt"_s }, { Step::Finish } },
            { u"Qt"_s }, -1, u""_s },
        { "while typing, the tag is in the list", { u"Go"_s }, { { Step::Type, u"R"_s }, { Step::Type, u"Ru"_s } },
            { u"Go"_s, u"Ru"_s }, 1, u"Ru"_s },
        { "a duplicate by letter case changes nothing and stays in the field", { u"Qt"_s }, { { Step::Type, u"QT"_s } },
            { u"Qt"_s }, -1, u"QT"_s },
        { "spaces around are not stored", {}, { { Step::Type, u"  Rust\t"_s } }, { u"Rust"_s }, 0, u"  Rust\t"_s },
        { "line breaks are not trimmed", {}, { { Step::Type, u"a\n"_s } }, { u"a\n"_s }, 0, u"a\n"_s },
        { "emptying a pending tag removes it; typing adds it at the end", { u"A"_s, u"B"_s },
            { { Step::Type, u"C"_s }, { Step::Type, u""_s }, { Step::Type, u"D"_s } }, { u"A"_s, u"B"_s, u"D"_s }, 2,
            u"D"_s },
        { "becoming a duplicate removes the pending tag", { u"Go"_s },
            { { Step::Type, u"G"_s }, { Step::Type, u"Go"_s } }, { u"Go"_s }, -1, u"Go"_s },
        { "40 characters pasted: the first 30", {}, { { Step::Type, QString(40, u'x') } }, { QString(30, u'x') }, 0,
            QString(30, u'x') },
        { "removing a chip before the pending tag keeps it pending", { u"A"_s, u"B"_s, u"C"_s },
            { { Step::Type, u"D"_s }, { Step::Remove, {}, 0 }, { Step::Type, u"Dx"_s } }, { u"B"_s, u"C"_s, u"Dx"_s },
            2, u"Dx"_s },
        { "a full list adds nothing",
            { u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s, u"6"_s, u"7"_s, u"8"_s, u"9"_s, u"10"_s },
            { { Step::Type, u"11"_s } },
            { u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s, u"6"_s, u"7"_s, u"8"_s, u"9"_s, u"10"_s }, -1, u"11"_s },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QJsonArray tags;
        for (const QString& tag : c.tags)
            tags.append(tag);
        const auto model = storedModel({ { u"tags"_s, tags } });
        pages::TagsDraft draft;
        draft.setPage(model.get());
        for (const Step& step : c.steps) {
            // A Type step hands over the whole text of the field, not the one key that changed it.
            if (step.kind == Step::Type)
                draft.typed(step.text);
            else if (step.kind == Step::Finish)
                draft.finish();
            else
                draft.remove(step.index);
        }
        EXPECT_EQ(model->page().tags, c.after);
        // The list model behind the chips has to stay in step with the page's own tags.
        EXPECT_EQ(model->tags()->count(), c.after.size());
        EXPECT_EQ(draft.pending(), c.pending);
        EXPECT_EQ(draft.draft(), c.draft);
    }
}

// A save's answer replaces the page; a tag typed while the save was on its
// way is not in it and is added again, and one the answer moved is followed.
TEST_F(EditorWatchTest, ATagTypedWhileASaveIsOnItsWayOutlivesTheAnswer)
{
    // Both cases type "B" during the save and "Bo" after it. In the first, "B" is added again
    // after A and then becomes "Bo". In the second the answer already holds "Bo", which must not
    // end up in the list twice.
    const struct
    {
        const char* name;
        QJsonArray answered; // the tags of the save's answer
        QStringList after;
    } cases[] = {
        { "the answer has only the saved tags", { u"A"_s }, { u"A"_s, u"Bo"_s } },
        { "the answer has the typed tag elsewhere", { u"Bo"_s, u"A"_s }, { u"Bo"_s, u"A"_s } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto model = storedModel({ { u"tags"_s, QJsonArray { u"A"_s } } });
        pages::TagsDraft draft;
        draft.setPage(model.get());
        model->setAbout(u"changed"_s);
        // The held answer keeps the save open, so that the typing falls between the request and
        // its answer.
        server.answerOnce("PUT", "/me/pages/P1", Answer::json(bytesOf(pageJson({ { u"tags"_s, c.answered } }))).hold());
        auto save = model->save();
        // Without this wait the tag could be typed before the request was made, and the case would
        // not be the one meant.
        ASSERT_TRUE(waitUntil([&] { return server.heldCount() == 1; }));
        draft.typed(u"B"_s);
        // Must come before run(), which waits for a save that cannot end while its answer is held.
        server.releaseAll();
        run(std::move(save));
        draft.typed(u"Bo"_s); // still the same pending tag
        draft.finish();
        EXPECT_EQ(model->page().tags, c.after);
        EXPECT_EQ(draft.pending(), -1);
    }
}

TEST_F(EditorWatchTest, TheTagsFieldShowsWhileThereIsRoomOrATagIsPending)
{
    // Nine tags leave room for exactly one more.
    QJsonArray nine;
    for (int i = 1; i <= 9; ++i)
        nine.append(QString::number(i));
    const auto model = storedModel({ { u"tags"_s, nine } });
    pages::TagsDraft draft;
    draft.setPage(model.get());
    EXPECT_TRUE(draft.fieldShown());
    draft.typed(u"ten"_s);
    EXPECT_TRUE(draft.fieldShown()); // the tenth, still being typed
    draft.finish();
    EXPECT_EQ(model->page().tags.size(), 10);
    EXPECT_FALSE(draft.fieldShown());
    // Back to nine tags, so there is room again although nothing is pending.
    draft.remove(3);
    EXPECT_TRUE(draft.fieldShown());
}

} // namespace

#include "EditorWatchTest.moc"
