#include "IntlReference.h"

#include <QFile>
#include <QJsonDocument>

using namespace Qt::StringLiterals;

namespace kirun::test {

QJsonObject intlReference()
{
    QFile file(QStringLiteral(KIRUN_TEST_SOURCE_DIR "/tests/scheduling/fixtures/call_times.json"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

QString asIcu72(const QString& language, QString text)
{
    // CLDR 42 puts a narrow no-break space before "AM"/"PM"; later CLDR went
    // back to a plain space.
    if (language == u"en")
        text.replace(u" AM"_s, u"\u202FAM"_s).replace(u" PM"_s, u"\u202FPM"_s);
    // CLDR 42 joins the year to Russian "г." and Ukrainian "р." with a
    // narrow no-break space; later CLDR writes a plain space.
    if (language == u"ru")
        text.replace(u" \u0433."_s, u"\u202F\u0433."_s);
    if (language == u"uk")
        text.replace(u" \u0440."_s, u"\u202F\u0440."_s);
    // CLDR 44 moved Arabic's default digits from Arabic-Indic to Latin.
    if (language == u"ar") {
        for (QChar& c : text) {
            if (c >= u'0' && c <= u'9')
                c = QChar(0x0660 + (c.unicode() - u'0'));
        }
    }
    return text;
}

} // namespace kirun::test
