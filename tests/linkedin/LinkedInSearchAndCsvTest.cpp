// The search over the contacts and the CSV text: the exact text of a hostile
// table, and the same table as Python's csv module reads it back.
#include "KirunKit/linkedin/LinkedInContactList.h"
#include "KirunKit/linkedin/LinkedInCsv.h"
#include "LinkedInFixture.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;
using namespace kirun;
using namespace kirun::test;
using standin::Answer;

namespace {

LinkedInContact contact(const QString& id, const QString& first, const QString& last, const QString& company = {},
    const QString& position = {}, const QString& email = {}, const QString& url = {},
    std::optional<QString> connectedOn = std::nullopt)
{
    // connectedOn keeps unset apart from empty: row 4 of the hostile table passes an empty text
    // and row 2 passes nothing, yet both end as an empty last column.
    return { id, first, last, company, position, email, url, std::move(connectedOn), std::nullopt };
}

TEST_F(LinkedInTest, MatchingFoldsCaseSplitsAtSpacesOnlyAndComparesComposedForms)
{
    const QString decomposedE = u"E\u0301mile"_s; // "É" as E + combining acute
    QJsonArray list;
    const QList<LinkedInContact> contacts {
        contact(u"ann"_s, u"Ann"_s, u"Lee"_s),
        contact(u"joann"_s, u"Joann"_s, u"Leeds"_s, u"Acme"_s),
        contact(u"tab"_s, u"Tab"_s, u"Person"_s, {}, u"Sales\tLead"_s),
        contact(u"ozturk"_s, u"Emre"_s, u"Öztürk"_s, u"İSTANBUL AŞ"_s),
        contact(u"emile"_s, decomposedE, u"Zola"_s),
        contact(u"zoe"_s, u"Zoë"_s, u"Ruiz"_s, {}, {}, u"ZOE@MAIL.EXAMPLE"_s),
    };
    for (const LinkedInContact& c : contacts)
        list.append(apiEncoder.encodeValue(c));
    const QByteArray body = R"({"invite_url":"https://kirun.app/i/a","contacts":)"
        + QJsonDocument(list).toJson(QJsonDocument::Compact) + "}";
    server.answerOnce("GET", "/linkedin/contacts", Answer::json(body));
    run(model->load());
    ASSERT_EQ(model->contacts().size(), contacts.size());

    const QStringList all { u"ann"_s, u"joann"_s, u"tab"_s, u"ozturk"_s, u"emile"_s, u"zoe"_s };
    // A query is cut into words at spaces, and each word has to occur somewhere in the contact,
    // inside longer words too: ann and lee are both found in Joann Leeds. The words may sit in
    // different fields, as zoë in the first name and mail.example in the e-mail. A tab does not
    // cut, so ann\tlee is one word that no contact holds, while sales\tlead is found as it stands
    // in a position.
    const struct
    {
        QString query;
        QStringList expected;
    } cases[] = {
        { u"  Ann   LEE"_s, { u"ann"_s, u"joann"_s } },
        { u""_s, all },
        { u"    "_s, all },
        { u"sales\tlead"_s, { u"tab"_s } },
        { u"sales lead"_s, { u"tab"_s } },
        { u"ann\tlee"_s, {} },
        { u"ÖZTÜRK"_s, { u"ozturk"_s } },
        { u"i\u0307stanbul"_s, { u"ozturk"_s } }, // "İ" folds to "i" + combining dot
        { u"\u00e9mile"_s, { u"emile"_s } }, // composed query, decomposed name
        { u"E\u0301MILE"_s, { u"emile"_s } },
        { u"zoë mail.example"_s, { u"zoe"_s } },
        { u"zoe"_s, { u"zoe"_s } }, // the e-mail holds "zoe"
        { u"nobody"_s, {} },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.query.toStdString());
        EXPECT_EQ(idsOf(model->matching(c.query)), c.expected);
        // The contact's own rule agrees.
        QStringList byContact;
        for (const LinkedInContact& each : model->contacts()) {
            if (each.matches(linkedInSearchWords(c.query)))
                byContact.append(each.id);
        }
        EXPECT_EQ(byContact, c.expected);
    }
}

TEST_F(LinkedInTest, TheShownListPutsContactsOnKirunFirstAndFollowsTheQuery)
{
    server.answerOnce("GET", "/linkedin/contacts",
        Answer::json(listJson({ contactJson("c1", "Ann", "Berg"), contactJson("c2", "Bo", "Lee", "U2"),
            contactJson("c3", "Cy", "Ann"), contactJson("c4", "Di", "Annis", "U4") })));
    run(model->load());
    LinkedInContactList shown;
    shown.setContacts(model.get());
    // c2 and c4 carry an account id and come first; inside each group the order of the service
    // stays.
    EXPECT_EQ(idsOf(shown.shown()), QStringList({ u"c2"_s, u"c4"_s, u"c1"_s, u"c3"_s }));
    EXPECT_EQ(shown.onKirunCount(), 2);
    EXPECT_EQ(shown.data(shown.index(0), LinkedInContactList::SectionRole), u"kirun"_s);
    EXPECT_EQ(shown.data(shown.index(3), LinkedInContactList::SectionRole), u"invite"_s);

    shown.setQuery(u"ann"_s);
    // c4 matches through Annis and still leads because of its account; c2, Bo Lee, drops out.
    EXPECT_EQ(idsOf(shown.shown()), QStringList({ u"c4"_s, u"c1"_s, u"c3"_s }));
    shown.setQuery(u"berg"_s);
    EXPECT_EQ(idsOf(shown.shown()), QStringList({ u"c1"_s }));
    EXPECT_EQ(shown.onKirunCount(), 0);
    shown.setQuery(u"zzz"_s);
    EXPECT_EQ(shown.count(), 0);

    // A new list reaches the shown rows under the same query.
    server.answerOnce("GET", "/linkedin/contacts", Answer::json(listJson({ contactJson("c5", "Zzz", "Top", "U5") })));
    // The query is still zzz, which c5 matches by first name, so the row appears without another
    // call to setContacts or setQuery.
    run(model->load());
    EXPECT_EQ(idsOf(shown.shown()), QStringList({ u"c5"_s }));
}

// The hostile table: every field kind a spreadsheet or a reader trips on.
QList<LinkedInContact> hostileTable()
{
    // Row 1 has a comma and quotes, row 2 line ends inside fields, row 3 signs that start a
    // formula, row 4 text outside Latin script, and row 5 signs in the middle of a text beside
    // signs at its start.
    return {
        contact(u"1"_s, u"Ann"_s, u"Lee"_s, u"Acme, Inc."_s, u"Says \"hi\""_s, u"ann@x.example"_s,
            u"https://www.linkedin.com/in/ann"_s, u"01 May 2024"_s),
        contact(u"2"_s, u"Line\nBreak"_s, u"Cr\r\nLf"_s, u"Lone\rCR"_s, u"  spaced  "_s, {}, {}),
        contact(u"3"_s, u"=SUM(A1)"_s, u"+1"_s, u"\tTab"_s, u"\rStart"_s, u"@cmd"_s, u"-2"_s, u"2024"_s),
        contact(u"4"_s, u"Zoë 😀"_s, u"حداد"_s, u"شركة"_s, {}, {}, {}, u""_s),
        contact(u"5"_s, u"Mid=dle"_s, u"-"_s, u"=HYPERLINK(\"x\",\"y\")"_s, u"a-b"_s, u" @lead"_s, {}, u"Mar 3"_s),
    };
}

TEST(LinkedInCsv, AHostileTableIsWrittenExactly)
{
    // The columns run in another order than the arguments of contact(): URL and e-mail come before
    // company and position, so in row 3 '-2 and '@cmd precede the tab. Commas, quotes, CR and LF
    // cause quoting, and a quote inside is doubled; spaces and a tab do not. The apostrophe goes
    // inside the quotes.
    const QString expected = u"First Name,Last Name,URL,Email Address,Company,Position,Connected On\n"
                             "Ann,Lee,https://www.linkedin.com/in/ann,ann@x.example,\"Acme, Inc.\",\"Says \"\"hi\"\"\","
                             "01 May 2024\n"
                             "\"Line\nBreak\",\"Cr\r\nLf\",,,\"Lone\rCR\",  spaced  ,\n"
                             "'=SUM(A1),'+1,'-2,'@cmd,'\tTab,\"'\rStart\",2024\n"
                             "Zoë 😀,حداد,,,شركة,,\n"
                             "Mid=dle,'-,,' @lead,\"'=HYPERLINK(\"\"x\"\",\"\"y\"\")\",a-b,Mar 3\n"_s;
    EXPECT_EQ(csvText(hostileTable()), expected);
    EXPECT_EQ(csvText({}), u"First Name,Last Name,URL,Email Address,Company,Position,Connected On\n"_s);
    EXPECT_EQ(csvField(QString()), QString());
    EXPECT_EQ(csvField(u"First Name"_s), u"First Name"_s);
}

TEST(LinkedInCsv, PythonsCsvModuleReadsBackEveryFieldWithTheMarkOnlyBeforeFormulas)
{
    const QList<LinkedInContact> table = hostileTable();
    QTemporaryDir dir;
    const QString path = dir.filePath(u"LinkedIn contacts.csv"_s);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The file is opened without the Text flag, so line ends are written as they are on any
    // platform.
    file.write(csvText(table).toUtf8());
    file.close();

    const QJsonArray rows = QJsonDocument::fromJson(python("read_csv.py", { path })).array();
    ASSERT_EQ(rows.size(), table.size() + 1);
    EXPECT_EQ(rows[0].toArray().size(), 7);
    // The marked fields are listed by hand, so the check does not lean on the rule in csvField. A
    // lone - is among them, Mid=dle and a-b are not.
    const QStringList formulas = { u"=SUM(A1)"_s, u"+1"_s, u"\tTab"_s, u"\rStart"_s, u"@cmd"_s, u"-2"_s, u"-"_s,
        u"=HYPERLINK(\"x\",\"y\")"_s, u" @lead"_s };
    const auto isFormula = [&](const QString& text) { return formulas.contains(text); };
    for (qsizetype i = 0; i < table.size(); ++i) {
        const LinkedInContact& c = table[i];
        SCOPED_TRACE(c.id.toStdString());
        const QJsonArray row = rows[i + 1].toArray();
        ASSERT_EQ(row.size(), 7);
        const QString fields[]
            = { c.firstName, c.lastName, c.url, c.email, c.company, c.position, c.connectedOn.value_or(QString()) };
        for (int f = 0; f < 7; ++f)
            EXPECT_EQ(row[f].toString(), isFormula(fields[f]) ? u'\'' + fields[f] : fields[f]) << "field " << f;
    }
}

// A spreadsheet that trims a cell, drops invisible characters or folds
// full-width signs would still run these: the mark goes before them too.
TEST(LinkedInCsv, AFormulaBehindSpacesOrInFullWidthFormsIsMarkedToo)
{
    // What counts is the first character after spaces and invisible ones, yet the mark goes before
    // the whole field, so the skipped characters stay in the text. A line feed is skipped as well
    // but also needs quotes. With nothing visible, or with a letter first as in Ｍ＝1, the field is
    // unchanged.
    const struct
    {
        // Many of these fields look alike when printed, so a failure is reported by this name.
        const char* name;
        QString field;
        QString written;
    } cases[] = {
        { "spaces", u"  =1+1"_s, u"'  =1+1"_s },
        { "no-break space", u"\u00a0=1+1"_s, u"'\u00a0=1+1"_s },
        { "ideographic space", u"\u3000+1"_s, u"'\u3000+1"_s },
        { "zero-width space", u"\u200b=1+1"_s, u"'\u200b=1+1"_s },
        { "byte-order mark", u"\ufeff-1"_s, u"'\ufeff-1"_s },
        { "joiners and spaces", u" \u200d\u200c @cmd"_s, u"' \u200d\u200c @cmd"_s },
        { "a line feed", u"\n=1"_s, u"\"'\n=1\""_s },
        { "full-width equals", u"＝1+1"_s, u"'＝1+1"_s },
        { "full-width plus", u"＋1"_s, u"'＋1"_s },
        { "full-width minus", u"－1"_s, u"'－1"_s },
        { "full-width at", u"＠cmd"_s, u"'＠cmd"_s },
        { "small equals", u"﹦1"_s, u"'﹦1"_s },
        { "a word after spaces", u"  Anna"_s, u"  Anna"_s },
        { "only invisible", u"\u200b \u00a0"_s, u"\u200b \u00a0"_s },
        { "a full-width letter", u"Ｍ＝1"_s, u"Ｍ＝1"_s },
        { "a sign inside", u"a =1"_s, u"a =1"_s },
    };
    for (const auto& c : cases)
        EXPECT_EQ(csvField(c.field), c.written) << c.name;
}

} // namespace
