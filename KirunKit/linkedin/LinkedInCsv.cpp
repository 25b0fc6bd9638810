#include "KirunKit/linkedin/LinkedInCsv.h"

using namespace Qt::StringLiterals;

namespace kirun {

namespace {

// Characters a spreadsheet may drop before it reads a cell: white space
// (no-break space too), format characters (zero-width space, joiners,
// byte-order mark) and other controls.
bool droppedBeforeACell(char32_t c)
{
    const QChar::Category category = QChar::category(c);
    return QChar::isSpace(c) || category == QChar::Other_Format || category == QChar::Other_Control;
}

bool startsAFormula(const QString& text)
{
    if (text.isEmpty())
        return false;
    // A tab or a carriage return first moves a cell or starts a formula in
    // some spreadsheets.
    if (text.front() == u'\t' || text.front() == u'\r')
        return true;
    // The first character a spreadsheet that trims the cell would see, in
    // its compatibility form: full-width and small "＝＋－＠" fold into "=+-@".
    for (const char32_t c : text.toUcs4()) {
        if (droppedBeforeACell(c))
            continue;
        const QString folded = QString::fromUcs4(&c, 1).normalized(QString::NormalizationForm_KC);
        return !folded.isEmpty() && QStringView(u"=+-@").contains(folded.front());
    }
    return false;
}

bool needsQuotes(const QString& text)
{
    for (const QChar c : text) {
        if (c == u',' || c == u'"' || c == u'\n' || c == u'\r')
            return true;
    }
    return false;
}

} // namespace

QString csvField(const QString& text)
{
    const QString field = startsAFormula(text) ? u'\'' + text : text;
    if (!needsQuotes(field))
        return field;
    QString quoted = field;
    quoted.replace(u'"', u"\"\""_s);
    return u'"' + quoted + u'"';
}

QString csvRow(const LinkedInContact& contact)
{
    const QString fields[] = { contact.firstName, contact.lastName, contact.url, contact.email, contact.company,
        contact.position, contact.connectedOn.value_or(QString()) };
    QString row;
    for (const QString& field : fields) {
        if (&field != &fields[0])
            row += u',';
        row += csvField(field);
    }
    return row;
}

QString csvText(const QList<LinkedInContact>& contacts)
{
    QString text = u"First Name,Last Name,URL,Email Address,Company,Position,Connected On\n"_s;
    for (const LinkedInContact& contact : contacts) {
        text += csvRow(contact);
        text += u'\n';
    }
    return text;
}

} // namespace kirun
