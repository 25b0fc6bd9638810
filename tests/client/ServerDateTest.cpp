// The service's date texts, case by case.
#include "KirunKit/client/ServerDate.h"

#include <gtest/gtest.h>

namespace {

using namespace Qt::StringLiterals;

struct DateCase
{
    const char16_t* text;
    const char* expectedUtc; // "yyyy-MM-ddTHH:mm:ss.zzz", or nullptr for no date
};

class ParseServerDate : public testing::TestWithParam<DateCase>
{
};

TEST_P(ParseServerDate, ReadsTheServiceForm)
{
    const DateCase& c = GetParam();
    const std::optional<QDateTime> date = kirun::parseServerDate(QStringView(c.text));
    if (!c.expectedUtc) {
        EXPECT_FALSE(date.has_value()) << date->toString(Qt::ISODateWithMs).toStdString();
        return;
    }
    ASSERT_TRUE(date.has_value());
    EXPECT_EQ(date->toUTC().toString(u"yyyy-MM-ddTHH:mm:ss.zzz"_s).toStdString(), c.expectedUtc);
}

INSTANTIATE_TEST_SUITE_P(Cases, ParseServerDate,
    testing::Values(DateCase { u"2024-05-01T10:00:00Z", "2024-05-01T10:00:00.000" },
        DateCase { u"2024-05-01 10:00:00", "2024-05-01T10:00:00.000" }, // blank -> T, then Z
        DateCase { u"2024-05-01T10:00:00.123456+02:00", "2024-05-01T08:00:00.123" },
        DateCase { u"2024-05-01T10:00:00.1234", "2024-05-01T10:00:00.123" }, // Z appended, then cut
        DateCase { u"2024-05-01T10:00:00-05:00", "2024-05-01T15:00:00.000" },
        DateCase { u"2024-05-01T10:00:00.1239Z", "2024-05-01T10:00:00.123" }, // cut, not rounded
        DateCase { u"2024-05-01T10:00:00.5Z", "2024-05-01T10:00:00.500" },
        DateCase { u"2024-05-01T10:00:00.12Z", "2024-05-01T10:00:00.120" },
        DateCase { u"2024-12-31T23:30:00-01:00", "2025-01-01T00:30:00.000" },
        DateCase { u"2024-02-29T00:00:00Z", "2024-02-29T00:00:00.000" },
        DateCase { u"2024-05-01", nullptr }, // a date alone
        DateCase { u"2024-05-01T10:00:00.", nullptr }, // a point demands a fraction
        DateCase { u"2024-05-01T10:00:00z", nullptr }, // lower-case zone is no zone
        DateCase { u"2024-05-01T10:00:00+0200", nullptr }, // offset needs hh:mm
        DateCase { u"2024-05-01t10:00:00Z", nullptr }, // exact "T"
        DateCase { u"2023-02-29T00:00:00Z", nullptr }, // no such day
        DateCase { u"2024-05-01T24:00:00Z", nullptr }, DateCase { u"2024-5-01T10:00:00Z", nullptr },
        DateCase { u"2024-05-01T10:00Z", nullptr }, DateCase { u"2024-05-01T10:00:00ZZ", nullptr },
        DateCase { u"yesterday", nullptr }, DateCase { u"", nullptr }));

} // namespace
