#include "KirunKit/planning/PersonSearch.h"

#include "KirunKit/planning/ScheduleFormModel.h"
#include "PlanningFixture.h"

using namespace Qt::StringLiterals;

namespace kirun::test {
namespace {

Person named(const char* id, const char* name, const char* nick = nullptr)
{
    Person p = person(id, name);
    if (nick)
        p.nick = QString::fromLatin1(nick);
    return p;
}

TEST(PersonSearch, NicknamesAreTrimmedLowerCasedAndChecked)
{
    struct Row
    {
        QString typed;
        QString nick;
        bool looksUp;
    };
    // Length counts after tidying: one letter plus 31 makes 32 characters and passes, one more
    // fails, and the four of "anna" are too few, while "lea_m" passes further down with five.
    // Refused texts still come back tidied rather than emptied.
    const Row rows[] = {
        { u" @Anna_Lee@ "_s, u"anna_lee"_s, true },
        { u"anna"_s, u"anna"_s, false },
        { u"a"_s + QString(31, u'b'), u"a"_s + QString(31, u'b'), true },
        { u"a"_s + QString(32, u'b'), u"a"_s + QString(32, u'b'), false },
        { u"1anna"_s, u"1anna"_s, false },
        { u"_anna"_s, u"_anna"_s, false },
        { u"anna-lee"_s, u"anna-lee"_s, false },
        { u"anna lee"_s, u"anna lee"_s, false },
        { u"ann\u00e4_x"_s, u"ann\u00e4_x"_s, false },
        { u"@@@"_s, u""_s, false },
    };
    for (const Row& row : rows) {
        EXPECT_EQ(PersonSearch::nickname(row.typed), row.nick) << row.typed.toStdString();
        EXPECT_EQ(PersonSearch::isNick(PersonSearch::nickname(row.typed)), row.looksUp) << row.typed.toStdString();
    }
}

TEST(PersonSearch, MatchesByNameOrNicknameStartAtMostFive)
{
    const QList<Person> people { named("1", "Anna Lee", "annalee"), named("2", "Bo", "jo_anna"), named("3", "Joanna"),
        named("4", "Mark", "anmark"), named(nullptr, "Ann Guest"), named("6", "Anouk"), named("7", "Hannah"),
        named("8", "Zed") };
    const auto names = [](const QList<Person>& list) {
        QStringList out;
        for (const Person& p : list)
            out.append(p.name);
        return out;
    };
    // Names match anywhere, nicks from their start: "ann" sits inside Joanna and Hannah, but Bo's
    // jo_anna has it too late, and anmark and Anouk part after "an". The result keeps the order of
    // the list.
    EXPECT_EQ(names(PersonSearch::matches(u" ann\t"_s, people)),
        (QStringList { u"Anna Lee"_s, u"Joanna"_s, u"Ann Guest"_s, u"Hannah"_s }));
    // A nick counts only from its first letter.
    EXPECT_EQ(names(PersonSearch::matches(u"@anm"_s, people)), QStringList { u"Mark"_s });
    // Only "@": every nick begins with the empty query; the first five.
    EXPECT_EQ(names(PersonSearch::matches(u"@@@"_s, people)),
        (QStringList { u"Anna Lee"_s, u"Bo"_s, u"Joanna"_s, u"Mark"_s, u"Ann Guest"_s }));
    EXPECT_TRUE(PersonSearch::matches(u"   "_s, people).isEmpty());
    // Six of the names contain an a, so this shows the cut at five.
    EXPECT_EQ(PersonSearch::matches(u"a"_s, people).size(), 5);
}

class PersonSearchTest : public PlanningTest
{
protected:
    void SetUp() override
    {
        PlanningTest::SetUp();
        model->setPeople({ named("7d1c2a3b-1111-4000-8000-000000000001", "Lea Martin", "lea_m"), named("2", "Bo") });
        form.setApp(app.get());
        form.setPeople(model.get());
        form.open();
    }
    // Counts a request once it has arrived, even while its answer is still held back.
    qsizetype lookups() const { return server.count("GET", "/people/find"); }
    QString lastNick() const
    {
        for (auto it = server.requests().rbegin(); it != server.requests().rend(); ++it) {
            if (it->path == "/people/find")
                return QString::fromUtf8(it->query);
        }
        return {};
    }

    ScheduleFormModel form;
    // Bound to the form's search while the fixture is built, so form has to be declared above it.
    PersonSearch& search = *form.search();
};

const QByteArray leaHit = R"({"id":"7d1c2a3b-1111-4000-8000-000000000001","nick":"lea_martin","name":"Lea Martin"})";
const QByteArray otherHit = R"({"id":"other","nick":"lea_martins","name":"Léa Other"})";

TEST_F(PersonSearchTest, QuickChangesSendOneLookupForTheLastText)
{
    server.answer("GET", "/people/find", standin::Answer::json(otherHit));
    // Each text is long enough to be looked up, so one request in total shows that a change within
    // the pause replaces the lookup before it. The capitals check that the query is sent tidied.
    for (const char* typed : { "lea_m", "lea_ma", "lea_mar", "lea_mart", "Lea_Martins" }) {
        form.setGuestName(QString::fromLatin1(typed));
        spin(std::chrono::milliseconds(100));
    }
    ASSERT_TRUE(waitUntil([&] { return search.hasFound(); }));
    spin(std::chrono::milliseconds(500));
    EXPECT_EQ(lookups(), 1);
    EXPECT_EQ(lastNick(), u"nick=lea_martins"_s);
    EXPECT_EQ(search.foundName(), u"Léa Other"_s);
    EXPECT_TRUE(search.showsFound());
    // A text that cannot be a nickname clears the hit at once, unasked.
    form.setGuestName(u"lea"_s);
    EXPECT_FALSE(search.hasFound());
    spin(std::chrono::milliseconds(500));
    EXPECT_EQ(lookups(), 1);
}

TEST_F(PersonSearchTest, ALateAnswerOfASupersededLookupChangesNothing)
{
    server.answerOnce("GET", "/people/find", standin::Answer::json(otherHit).hold());
    form.setGuestName(u"lea_martins"_s);
    ASSERT_TRUE(waitUntil([&] { return server.heldCount() == 1; }));
    server.answerOnce("GET", "/people/find", standin::Answer::error(404, u"not_found"_s));
    form.setGuestName(u"lea_martinz"_s);
    ASSERT_TRUE(waitUntil([&] { return lookups() == 2; }));
    // Lets the 404 for the newer text come in first, so the held hit arrives last and would win if
    // the order of arrival decided.
    spin(std::chrono::milliseconds(100));
    server.releaseAll();
    spin(std::chrono::milliseconds(200));
    EXPECT_FALSE(search.hasFound());
}

TEST_F(PersonSearchTest, TheHitHidesWhenAListedMatchIsTheSameAccount)
{
    server.answer("GET", "/people/find", standin::Answer::json(leaHit));
    form.setGuestName(u"lea_m"_s); // Lea's own nick: she is listed
    ASSERT_TRUE(waitUntil([&] { return search.hasFound(); }));
    EXPECT_EQ(search.matchesValue().size(), 1);
    EXPECT_FALSE(search.showsFound());
    // Not listed by this text: the hit shows.
    form.setGuestName(u"lea_martin"_s);
    // The old hit could still satisfy hasFound(), so the wait is for the second request, with a
    // moment for its answer.
    ASSERT_TRUE(waitUntil([&] { return lookups() == 2; }));
    spin(std::chrono::milliseconds(100));
    // "lea_martin" runs past her stored nick lea_m, and her name has a space where the text has an
    // underscore. The hit is compared with the current matches, not the whole people list, so it
    // shows.
    EXPECT_TRUE(search.matchesValue().isEmpty());
    EXPECT_TRUE(search.showsFound());

    // Picking the hit fills the name and chooses nobody.
    search.chooseFound();
    EXPECT_EQ(form.guestName(), u"Lea Martin"_s);
    EXPECT_FALSE(form.form().person);
    EXPECT_FALSE(search.hasFound());
    // Picking a match chooses the person and empties the text.
    ASSERT_EQ(search.matchesValue().size(), 1);
    search.choose(0);
    ASSERT_TRUE(form.form().person);
    EXPECT_EQ(form.form().person->name, u"Lea Martin"_s);
    EXPECT_TRUE(form.guestName().isEmpty());
    EXPECT_EQ(search.symbol(), u"magnifyingglass"_s);
}

} // namespace
} // namespace kirun::test
