/*
 * Cleans a page's texts and links for saving, and separately sums up a map of translation states.
 * tidyPage changes its own copy and passes each work through tidyWork before normalizeLink,
 * because the first may turn a title into a link and the second gives that link its scheme.
 */
#include "KirunKit/pages/PageTidy.h"

using namespace Qt::StringLiterals;

namespace kirun::pages {

// Built once, on first use, and shared by reference. "example.com/a" matches, while "v1.2" does
// not, as its last label is not two letters or more.
const QRegularExpression& linkPattern()
{
    // Unicode properties make \S a Unicode class, so a no-break space or an
    // ideographic space inside a path is white space as people read it.
    static const QRegularExpression pattern(uR"(^(https?://)?[A-Za-z0-9-]+(\.[A-Za-z0-9-]+)*\.[A-Za-z]{2,}(/\S*)?$)"_s,
        QRegularExpression::UseUnicodePropertiesOption);
    return pattern;
}

QString trimmed(const QString& text)
{
    // QString::trimmed removes Unicode white space, line breaks included.
    return text.trimmed();
}

QString normalizeLink(const QString& text)
{
    const QString link = trimmed(text);
    if (link.isEmpty())
        return {};
    if (link.startsWith(u"https://"_s, Qt::CaseInsensitive))
        return link;
    if (link.startsWith(u"http://"_s, Qt::CaseInsensitive))
        return u"https://"_s + link.sliced(7);
    return u"https://"_s + link;
}

PageWork tidyWork(PageWork work)
{
    const QString title = trimmed(work.title);
    // The pattern is anchored at the start and allows no leading space, so it is given the trimmed
    // title.
    if (trimmed(work.url).isEmpty() && linkPattern().match(title).hasMatch()) {
        work.url = title;
        work.title.clear();
    }
    return work;
}

MyPage tidyPage(MyPage page)
{
    // A personal page's name is left as it came, absent included.
    if (page.isCompany())
        page.name = trimmed(page.name.value_or(QString()));
    page.line = trimmed(page.line);
    page.about = trimmed(page.about);
    page.place = trimmed(page.place);

    QStringList tags;
    for (const QString& tag : std::as_const(page.tags)) {
        if (const QString kept = trimmed(tag); !kept.isEmpty())
            tags.append(kept);
    }
    page.tags = tags;

    QList<PageLink> links;
    for (const PageLink& link : std::as_const(page.links)) {
        if (const QString url = normalizeLink(link.url); !url.isEmpty())
            links.append({ url });
    }
    page.links = links;

    for (PageWork& work : page.works) {
        work = tidyWork(work);
        work.title = trimmed(work.title);
        work.url = normalizeLink(work.url);
        work.url2 = normalizeLink(work.url2);
    }
    return page;
}

Translation translationOf(const QMap<QString, QString>& translations)
{
    if (translations.isEmpty())
        return {};
    int pending = 0;
    int failed = 0;
    for (const QString& status : translations) {
        // Each comparison adds 0 or 1. Two pending and one failed language give Pending with 2;
        // the failure shows only once nothing is pending.
        pending += status == u"pending";
        failed += status == u"failed";
    }
    if (pending > 0)
        return { Translation::State::Pending, pending };
    if (failed > 0)
        return { Translation::State::Failed, failed };
    return { Translation::State::Ready, 0 };
}

} // namespace kirun::pages
