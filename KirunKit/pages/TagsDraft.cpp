/*
 * Turns the field's text into a live tag on the page. typed() cuts and stores the text, then
 * commit() writes it into the tag at m_pending, appends it as a new tag, or takes the pending tag
 * away. finish() lets go of that index, so the tag stays behind as an ordinary one. Changes from
 * elsewhere arrive through pageReplaced(), which finds the pending tag again; m_editing keeps the
 * field's own writes out of that path.
 */
#include "KirunKit/pages/TagsDraft.h"

#include "KirunKit/core/Rewatch.h"
#include "KirunKit/design/Graphemes.h"

#include <QScopedValueRollback>

namespace kirun::pages {

namespace {

bool isHorizontalSpace(QChar c)
{
    return c == u'\t' || c.category() == QChar::Separator_Space;
}

// Spaces and tabs go from both ends; line breaks stay.
QString trimHorizontal(const QString& text)
{
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && isHorizontalSpace(text[start]))
        ++start;
    while (end > start && isHorizontalSpace(text[end - 1]))
        --end;
    return text.sliced(start, end - start);
}

} // namespace

TagsDraft::TagsDraft(QObject* parent)
    : QObject(parent)
{ }

void TagsDraft::setPage(MyPageModel* page)
{
    if (!rewatch(m_page, page, this,
            [this](MyPageModel* model) { connect(model, &MyPageModel::pageChanged, this, &TagsDraft::pageReplaced); }))
        return;
    Q_EMIT pageChanged();
    notifyField();
}

bool TagsDraft::fieldShown() const
{
    // The pending test keeps the field open while the typed tag is itself the one that fills the
    // list.
    return !m_page || m_page->page().tags.size() < MyPageModel::maxTags || m_pending >= 0;
}

void TagsDraft::pageReplaced()
{
    recheck();
    notifyField();
}

void TagsDraft::recheck()
{
    if (m_editing || !m_page || m_pending < 0)
        return;
    const QStringList& tags = m_page->page().tags;
    const QString value = trimHorizontal(m_draft);
    // Still in place: the index and the text agree, so nothing moves.
    if (m_pending < tags.size() && tags[m_pending] == value)
        return;
    // The page was replaced under the field (a save's answer that left out
    // the tag being typed, or moved it): it is found again or added again.
    if (const qsizetype found = tags.indexOf(value); found >= 0) {
        // With "qt" pending at 2 and the new list holding it at 0, the pending index becomes 0 and
        // the page is left alone.
        setPending(int(found));
        return;
    }
    // Without this reset, commit() could overwrite whichever tag now stands at the old index; with
    // -1 it appends.
    setPending(-1);
    commit();
}

void TagsDraft::notifyField()
{
    if (const bool shown = fieldShown(); shown != m_fieldShown) {
        m_fieldShown = shown;
        Q_EMIT fieldShownChanged();
    }
}

void TagsDraft::setDraft(const QString& draft)
{
    if (draft == m_draft)
        return;
    m_draft = draft;
    Q_EMIT draftChanged();
}

void TagsDraft::setPending(int pending)
{
    if (pending == m_pending)
        return;
    m_pending = pending;
    Q_EMIT pendingChanged();
    notifyField();
}

void TagsDraft::typed(const QString& text)
{
    if (text == m_draft)
        return;
    setDraft(design::trimToLimit(text, MyPageModel::tagLimit));
    commit();
}

void TagsDraft::finish()
{
    // The pending tag is let go first, so the emptied field changes nothing.
    setPending(-1);
    setDraft({});
}

void TagsDraft::remove(int index)
{
    if (!m_page || index < 0 || index >= m_page->page().tags.size())
        return;
    const QScopedValueRollback editing(m_editing, true);
    m_page->removeTag(index);
    // Later tags move down by one: with 3 pending, removing 1 makes it 2.
    if (m_pending >= 0 && index < m_pending)
        setPending(m_pending - 1);
}

void TagsDraft::commit()
{
    if (!m_page)
        return;
    const QScopedValueRollback editing(m_editing, true);
    const QStringList& tags = m_page->page().tags;
    const QString value = trimHorizontal(m_draft);
    bool duplicate = false;
    // The pending tag is skipped, or it would count as its own duplicate.
    for (qsizetype i = 0; i < tags.size() && !duplicate; ++i)
        duplicate = i != m_pending && tags[i].compare(value, Qt::CaseInsensitive) == 0;
    // With "Art" stored, typing "art" removes the pending tag; going on to "arts" appends it anew
    // at the end.
    if (value.isEmpty() || duplicate) {
        const int was = m_pending;
        setPending(-1);
        if (was >= 0 && was < tags.size())
            m_page->removeTag(was);
        return;
    }
    if (m_pending >= 0 && m_pending < tags.size()) {
        m_page->setTag(m_pending, value);
        return;
    }
    if (tags.size() >= MyPageModel::maxTags)
        return;
    m_page->appendTag(value);
    setPending(int(m_page->page().tags.size() - 1));
}

} // namespace kirun::pages

#include "moc_TagsDraft.cpp"
