// Long list answers: read away from the main thread, cut at the limit.
#include "KirunKit/client/ListAnswer.h"

#include "SessionFixture.h"

namespace {

using namespace kirun;
using namespace kirun::test;
using namespace Qt::StringLiterals;

using ListAnswers = SessionTest;

QByteArray numbers(qsizetype count)
{
    QByteArray body = "[";
    for (qsizetype i = 0; i < count; ++i)
        body += (i ? ",\"" : "\"") + QByteArray::number(i) + "\"";
    return body + "]";
}

// Lists shorter than, as long as and longer than the limit each hand over
// their first items in order; only the one over the limit is logged.
TEST_F(ListAnswers, AListKeepsItsFirstItemsUpToTheLimitAndSaysWhenItWasCut)
{
    constexpr qsizetype limit = 50;
    struct Case
    {
        const char* path;
        qsizetype held;
    };
    for (const Case& c : { Case { "/short", 3 }, Case { "/full", limit }, Case { "/long", limit + 7 } }) {
        SCOPED_TRACE(c.path);
        server.answer("GET", c.path, standin::Answer::json(numbers(c.held)));
        testing::internal::CaptureStderr();
        const ListAnswer<QString> answer
            = run(sendList(session.get(), get<QList<QString>>(c.path, false), nullptr, limit));
        const std::string logged = testing::internal::GetCapturedStderr();

        EXPECT_EQ(answer.held, c.held);
        ASSERT_EQ(answer.items.size(), std::min(c.held, limit));
        EXPECT_EQ(answer.items.first(), u"0"_s);
        EXPECT_EQ(answer.items.last(), QString::number(answer.items.size() - 1));
        EXPECT_EQ(answer.cut(), c.held > limit);
        const bool said = logged.find(std::to_string(c.held) + " items; only the first 50") != std::string::npos;
        EXPECT_EQ(said, c.held > limit) << logged;
    }
}

// A bad item within the limit refuses the whole list with the decoder's
// path, as any answer that does not read; one past the limit is not read.
TEST_F(ListAnswers, ABadItemWithinTheLimitRefusesTheList)
{
    server.answer("GET", "/bad", standin::Answer::json(R"(["a","b",7,"d"])"));
    const std::optional<APIError> error
        = errorOf(sendList(session.get(), get<QList<QString>>("/bad", false), nullptr, 3));
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->kind(), APIError::Kind::http);
    EXPECT_TRUE(error->message().startsWith(u"Unexpected response: "_s)) << error->what();
    EXPECT_TRUE(error->message().contains(u"[2]"_s)) << error->what();

    const ListAnswer<QString> head = run(sendList(session.get(), get<QList<QString>>("/bad", false), nullptr, 2));
    EXPECT_EQ(head.items, (QList<QString> { u"a"_s, u"b"_s }));
    EXPECT_TRUE(head.cut());
}

// A refused request is its error, as from AuthSession::send.
TEST_F(ListAnswers, ARefusedListIsItsError)
{
    server.answer("GET", "/gone", standin::Answer::error(404, u"No such list"_s));
    EXPECT_EQ(
        errorOf(sendList(session.get(), get<QList<QString>>("/gone", false))), APIError::notFound(u"No such list"_s));
}

} // namespace
