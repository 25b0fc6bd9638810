/*
 * Serves a page's tags, links and works to repeating views as list rows. Each model's follow()
 * hands the new list and an equality test to the shared template in the base, which edits m_rows
 * and emits the row signals, and data() then answers from that copy. What the equality test leaves
 * out can therefore go stale in a view: a row it calls equal keeps its old value and sends no
 * signal.
 */
#include "KirunKit/pages/PageRows.h"

namespace kirun::pages {

namespace {

constexpr int textRole = Qt::UserRole + 1;

bool sameWork(const PageWork& a, const PageWork& b)
{
    // A work's own identity and its found picture count here, unlike in the
    // page's equality: a row shows both.
    return a.localID == b.localID && a == b && a.foundUrl == b.foundUrl;
}

} // namespace

void PageTagsModel::follow(const QStringList& tags)
{
    // Going from [a, b, c] to [a, c] finds a head of 1 and a tail of 1, so only row 1 is removed
    // and the field showing c stays.
    PageRowsModel::follow(m_rows, tags, [](const QString& a, const QString& b) { return a == b; });
}

int PageTagsModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant PageTagsModel::data(const QModelIndex& index, int role) const
{
    // checkIndex also refuses a row past the end, which keeps the subscript below in range.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid) || role != textRole)
        return {};
    return m_rows[index.row()];
}

QHash<int, QByteArray> PageTagsModel::roleNames() const
{
    return { { textRole, "tag" } };
}

void PageLinksModel::follow(const QList<PageLink>& links)
{
    PageRowsModel::follow(m_rows, links, [](const PageLink& a, const PageLink& b) { return a == b; });
}

int PageLinksModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant PageLinksModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid) || role != textRole)
        return {};
    return m_rows[index.row()].url;
}

QHash<int, QByteArray> PageLinksModel::roleNames() const
{
    return { { textRole, "url" } };
}

void PageWorksModel::follow(const QList<PageWork>& works)
{
    PageRowsModel::follow(m_rows, works, sameWork);
}

int PageWorksModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant PageWorksModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    const PageWork& work = m_rows[index.row()];
    switch (role) {
    case LocalIdRole:
        return work.localID;
    case WorkIdRole:
        // An absent optional is given out as an empty string, so a delegate gets text for this
        // role whether or not the work has been saved.
        return work.id.value_or(QString());
    case TitleRole:
        return work.title;
    case UrlRole:
        return work.url;
    case Url2Role:
        return work.url2;
    case ImageUrlRole:
        return work.imageUrl.value_or(QString());
    case FoundUrlRole:
        return work.foundUrl.value_or(QString());
    default:
        return {};
    }
}

QHash<int, QByteArray> PageWorksModel::roleNames() const
{
    return { { LocalIdRole, "localID" }, { WorkIdRole, "workId" }, { TitleRole, "title" }, { UrlRole, "url" },
        { Url2Role, "url2" }, { ImageUrlRole, "imageUrl" }, { FoundUrlRole, "foundUrl" } };
}

} // namespace kirun::pages

#include "moc_PageRows.cpp"
