#pragma once

#include "KirunKit/pages/MyPageModel.h"

#include <QObject>
#include <QPointer>

namespace kirun::pages {

// The tags editor's field: the tag being typed is live. Every change of the
// field's text updates, adds or removes one tag of the page (the pending
// one, tracked by its index and shown in the field instead of as a chip);
// Return or leaving the field keeps it as a chip and empties the field.
class TagsDraft : public QObject
{
    Q_OBJECT
    Q_PROPERTY(kirun::pages::MyPageModel* page READ page WRITE setPage NOTIFY pageChanged)
    Q_PROPERTY(QString draft READ draft NOTIFY draftChanged)
    // The index of the tag being typed; -1 for none.
    Q_PROPERTY(int pending READ pending NOTIFY pendingChanged)
    // The field shows while the page has room for a tag or one is being typed.
    Q_PROPERTY(bool fieldShown READ fieldShown NOTIFY fieldShownChanged)

public:
    explicit TagsDraft(QObject* parent = nullptr);

    MyPageModel* page() const { return m_page; }
    void setPage(MyPageModel* page);
    QString draft() const { return m_draft; }
    int pending() const { return m_pending; }
    bool fieldShown() const;

    // The field's text changed (cut to the tag limit first).
    Q_INVOKABLE void typed(const QString& text);
    // Return, and the field losing focus: the tag stays, the field empties.
    Q_INVOKABLE void finish();
    // A chip's remove button.
    Q_INVOKABLE void remove(int index);

Q_SIGNALS:
    void pageChanged();
    void draftChanged();
    void pendingChanged();
    void fieldShownChanged();

private:
    void commit();
    void setDraft(const QString& draft);
    void setPending(int pending);
    void notifyField();
    void pageReplaced();
    void recheck();

    QPointer<MyPageModel> m_page;
    QString m_draft;
    int m_pending = -1;
    bool m_fieldShown = true;
    bool m_editing = false; // the page changes by the field's own hand
};

} // namespace kirun::pages
