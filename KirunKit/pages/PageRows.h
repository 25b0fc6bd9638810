#pragma once

#include "KirunKit/api/Pages.h"

#include <QAbstractListModel>
#include <QList>

namespace kirun::pages {

// One list of a page (tags, links or works) as rows a view repeats. It keeps
// its own copy and follows the page's list with the smallest change it can
// name (rows changed in place, removed, inserted), so a field being typed in
// keeps its delegate and its focus. Edits go through MyPageModel.
class PageRowsModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    using QAbstractListModel::QAbstractListModel;

    int count() const { return rowCount(); }

Q_SIGNALS:
    void countChanged();

protected:
    // Brings `rows` to `after`: the common head and tail stay, the middle is
    // removed and inserted, or changed in place when the counts agree.
    template<typename T, typename Same> void follow(QList<T>& rows, const QList<T>& after, Same same)
    {
        const qsizetype before = rows.size();
        if (before == after.size()) {
            for (qsizetype i = 0; i < before; ++i) {
                if (!same(rows[i], after[i])) {
                    rows[i] = after[i];
                    Q_EMIT dataChanged(index(int(i)), index(int(i)));
                }
            }
            return;
        }
        qsizetype head = 0;
        while (head < before && head < after.size() && same(rows[head], after[head]))
            ++head;
        qsizetype tail = 0;
        while (tail < before - head && tail < after.size() - head
            && same(rows[before - 1 - tail], after[after.size() - 1 - tail]))
            ++tail;
        if (const qsizetype removed = before - head - tail; removed > 0) {
            beginRemoveRows({}, int(head), int(head + removed - 1));
            rows.remove(head, removed);
            endRemoveRows();
        }
        if (const qsizetype added = after.size() - head - tail; added > 0) {
            beginInsertRows({}, int(head), int(head + added - 1));
            for (qsizetype i = 0; i < added; ++i)
                rows.insert(head + i, after[head + i]);
            endInsertRows();
        }
        Q_EMIT countChanged();
    }
};

// The tags: role "tag" (the text as typed).
class PageTagsModel : public PageRowsModel
{
    Q_OBJECT
    // Repeated for the QML tools, which do not follow the base of a foreign type.
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    using PageRowsModel::PageRowsModel;
    void follow(const QStringList& tags);
    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    QStringList m_rows;
};

// The links: role "url" (as typed).
class PageLinksModel : public PageRowsModel
{
    Q_OBJECT
    // Repeated for the QML tools, which do not follow the base of a foreign type.
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    using PageRowsModel::PageRowsModel;
    void follow(const QList<PageLink>& links);
    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    QList<PageLink> m_rows;
};

// The works: roles "localID", "workId" (empty before the first save),
// "title", "url", "url2", "imageUrl", "foundUrl" (empty when absent).
class PageWorksModel : public PageRowsModel
{
    Q_OBJECT
    // Repeated for the QML tools, which do not follow the base of a foreign type.
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    enum Role { LocalIdRole = Qt::UserRole + 1, WorkIdRole, TitleRole, UrlRole, Url2Role, ImageUrlRole, FoundUrlRole };

    using PageRowsModel::PageRowsModel;
    void follow(const QList<PageWork>& works);
    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    QList<PageWork> m_rows;
};

} // namespace kirun::pages
