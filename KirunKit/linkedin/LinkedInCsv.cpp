#include "KirunKit/linkedin/LinkedInCsv.h"

using namespace Qt::StringLiterals;

namespace kirun {

namespace {

bool startsAFormula(const QString& text)
{
    if (text.isEmpty())
        return false;
    switch (text.front().unicode()) {
    case u'=':
    case u'+':
    case u'-':
    case u'@':
    case u'\t':
    case u'\r':
        return true;
    default:
        return false;
    }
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
