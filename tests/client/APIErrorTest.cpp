// Refused answers to errors, and the texts the screens show.
#include "KirunKit/client/APIError.h"

#include <gtest/gtest.h>

namespace {

using kirun::APIError;
using namespace Qt::StringLiterals;

// One row of the table below. The status and the body go into APIError::fromResponse, and the
// answer must equal expected in kind and payload. body is a C string, so a row cannot hold a NUL
// byte.
struct RefusalCase
{
    int status;
    const char* body;
    APIError expected;
};

TEST(APIError, FromResponseMapsStatusAndDetail)
{
    // The 410 row sends a number as its detail, which is no usable text, so the phrase for the
    // status takes its place.
    const QString reason410 = kirun::httpReasonPhrase(410);
    // A present but empty detail, "" or [], gives an empty text and not the reason phrase. In the
    // first list row the middle element has no "msg" and drops out, so "a" and "b" join to "a; b".
    const std::vector<RefusalCase> cases = {
        { 404, R"({"detail":"Room gone"})", APIError::notFound(u"Room gone"_s) },
        { 422, R"({"detail":[{"msg":"a"},{"loc":["x"]},{"msg":"b"}]})", APIError::invalid(u"a; b"_s) },
        { 409, R"({"detail":[]})", APIError::conflict(QString()) },
        { 403, R"({"detail":""})", APIError::forbidden(QString()) },
        { 410, R"({"detail":7})", APIError::linkGone(reason410) },
        { 500, "<html><body>Oops</body></html>", APIError::http(500, kirun::httpReasonPhrase(500)) },
        { 502, "", APIError::http(502, kirun::httpReasonPhrase(502)) },
        { 401, R"({"detail":"expired"})", APIError::http(401, u"expired"_s) },
        // A list with an element that is not an object has no usable detail.
        { 422, R"({"detail":[{"msg":"a"},"x"]})", APIError::invalid(kirun::httpReasonPhrase(422)) },
        // Elements whose "msg" is not a string are skipped.
        { 422, R"({"detail":[{"msg":3},{"msg":"b"}]})", APIError::invalid(u"b"_s) },
        { 400, R"(["detail"])", APIError::http(400, kirun::httpReasonPhrase(400)) },
        { 400, R"({"detail":null})", APIError::http(400, kirun::httpReasonPhrase(400)) },
        { 400, R"({"error":"x"})", APIError::http(400, kirun::httpReasonPhrase(400)) },
        { 0, "", APIError::http(0, kirun::httpReasonPhrase(0)) },
        { 302, "", APIError::http(302, u"Found"_s) },
    };
    for (const RefusalCase& c : cases) {
        const APIError error = APIError::fromResponse(c.status, QByteArray(c.body));
        EXPECT_EQ(error, c.expected) << c.status << " " << c.body << " -> " << error.what();
    }
    EXPECT_EQ(kirun::httpReasonPhrase(404), u"Not Found"_s);
    // The wording for an unlisted status is left open; it just must not be empty.
    EXPECT_FALSE(kirun::httpReasonPhrase(599).isEmpty());
}

TEST(APIError, EqualityComparesKindAndPayload)
{
    EXPECT_NE(APIError::http(401, u"a"_s), APIError::http(401, u"b"_s));
    EXPECT_NE(APIError::http(401, u"a"_s), APIError::http(500, u"a"_s));
    EXPECT_EQ(APIError::signedOut(), APIError::signedOut());
    EXPECT_NE(APIError::notFound(u"a"_s), APIError::forbidden(u"a"_s));
    // Kind counts as well as payload: an http error with status 0 and the same text still differs
    // from a network error.
    EXPECT_NE(APIError::network(u"a"_s), APIError::http(0, u"a"_s));
    EXPECT_EQ(APIError::network(u"x"_s), APIError::network(u"x"_s));
    EXPECT_NE(APIError::cancelled(), APIError::network(QString()));
}

TEST(APIError, UserMessageShowsTheServiceTextOrAFixedOne)
{
    EXPECT_EQ(APIError::notFound(u"Room gone"_s).userMessage(), u"Room gone"_s);
    EXPECT_EQ(APIError::http(500, u"Boom"_s).userMessage(), u"Boom"_s);
    EXPECT_EQ(APIError::linkGone(u"Expired link"_s).userMessage(), u"Expired link"_s);
    // The technical text is replaced by a fixed sentence, unlike the service texts above, which
    // pass through unchanged.
    EXPECT_EQ(APIError::network(u"Connection refused"_s).userMessage(),
        u"No connection. Check the internet and try again."_s);
    EXPECT_EQ(APIError::signedOut().userMessage(), u"Sign-in failed. Please try again."_s);
    // Cancelling yields no text to show.
    EXPECT_TRUE(APIError::cancelled().userMessage().isEmpty());
    EXPECT_FALSE(APIError::keychainUnavailable(u"locked"_s).userMessage().isEmpty());
}

} // namespace
