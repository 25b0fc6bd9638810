/*
 * Pins how an id becomes one URL path segment: unreserved characters pass through, while the
 * separators, percent signs and non-ASCII letters tried here come out percent-encoded as UTF-8. An
 * id that encoding cannot change but a URL would still interpret is refused with an APIError.
 */
#include "KirunKit/api/PathSegment.h"

#include "KirunKit/client/APIError.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(PathSegment, EncodesEveryIdAsExactlyOneSegment)
{
    const struct
    {
        QString id;
        QString segment;
    } cases[] = {
        // Valid ids come out unchanged.
        { u"Ab3-x_y.z~"_s, u"Ab3-x_y.z~"_s },
        { u"550e8400-e29b-41d4-a716-446655440000"_s, u"550e8400-e29b-41d4-a716-446655440000"_s },
        { u""_s, u""_s },
        // Hostile ids cannot leave their segment or start a query or fragment.
        { u"../admin"_s, u"..%2Fadmin"_s },
        { u"a/b"_s, u"a%2Fb"_s },
        { u"x?all=1"_s, u"x%3Fall%3D1"_s },
        { u"x#frag"_s, u"x%23frag"_s },
        { u"%2e%2e"_s, u"%252e%252e"_s },
        { u"a b"_s, u"a%20b"_s },
        { u"..."_s, u"..."_s },
        { u"\\.."_s, u"%5C.."_s },
        { u"é"_s, u"%C3%A9"_s },
        { u"a;b"_s, u"a%3Bb"_s },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id.toStdString());
        EXPECT_EQ(kirun::pathSegment(c.id), c.segment);
    }
}

// Dots are unreserved, so encoding would leave both ids as they are and URL resolution would read
// them as the current or parent directory.
TEST(PathSegment, RefusesDotSegments)
{
    EXPECT_THROW(kirun::pathSegment(u"."_s), kirun::APIError);
    EXPECT_THROW(kirun::pathSegment(u".."_s), kirun::APIError);
}

} // namespace
