#pragma once

#include "KirunKit/conversations/ChatRows.h"
#include "KirunKit/conversations/PersonFace.h"
#include "KirunKit/conversations/PersonLabels.h"
#include "KirunKit/linkedin/LinkedInPerson.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

#include <optional>

namespace kirun {

class CallsModel;
class PeopleModel;
class RequestsModel;

// The view state of the conversations section and what its controls do: the
// search, the folder, which pane the right side shows (a conversation, the
// requests, the LinkedIn contacts or nothing), the chat the delete dialog
// asks about, and the row menu's operations. It lives exactly as long as the
// section is shown, so leaving the tab starts it afresh. It starts no load
// of its own: the signed-in window loads the models.
//
// The chosen person is a copy: it stays in the pane when its row goes (a
// search, archiving, deleting), until another choice.
class ConversationsSection : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject* people READ peopleObject WRITE setPeople NOTIFY modelsChanged)
    Q_PROPERTY(QObject* requests READ requestsObject WRITE setRequests NOTIFY modelsChanged)
    Q_PROPERTY(QObject* calls READ callsObject WRITE setCalls NOTIFY modelsChanged)
    Q_PROPERTY(kirun::ChatRows* rows READ rows CONSTANT)
    Q_PROPERTY(QString query READ query WRITE setQuery NOTIFY queryChanged)
    Q_PROPERTY(kirun::ChatListModes::ChatListMode mode READ mode WRITE setMode NOTIFY modeChanged)
    Q_PROPERTY(bool showRequests READ showRequests NOTIFY paneChanged)
    Q_PROPERTY(bool showLinkedIn READ showLinkedIn NOTIFY paneChanged)
    Q_PROPERTY(QString chosenKey READ chosenKey NOTIFY paneChanged)
    Q_PROPERTY(kirun::PersonFace chosen READ chosenFace NOTIFY paneChanged)
    // {mine, theirs}: the language names of the chosen conversation when the
    // user and the person speak differently; empty otherwise.
    Q_PROPERTY(kirun::TranslatePair chosenLanguages READ chosenLanguages NOTIFY paneChanged)
    Q_PROPERTY(int requestCount READ requestCount NOTIFY requestCountChanged)
    Q_PROPERTY(bool loaded READ loaded NOTIFY loadedChanged)
    Q_PROPERTY(QString emptyText READ emptyText NOTIFY emptyTextChanged)
    // Why the last load of the people failed; empty while one runs and after
    // one that worked.
    Q_PROPERTY(QString errorText READ errorText NOTIFY emptyTextChanged)
    Q_PROPERTY(bool deleting READ deleting NOTIFY deletingChanged)
    Q_PROPERTY(kirun::PersonFace deletingPerson READ deletingFace NOTIFY deletingChanged)

public:
    // What a row's menu item does (QML reads enumerators only when they
    // begin with a capital letter).
    enum class MenuItem { Archive, Unarchive, Divider, DeleteChat, RemoveFromList };
    Q_ENUM(MenuItem)

    explicit ConversationsSection(QObject* parent = nullptr);

    PeopleModel* people() const { return m_people; }
    QObject* peopleObject() const;
    void setPeople(QObject* people);
    QObject* requestsObject() const;
    void setRequests(QObject* requests);
    QObject* callsObject() const;
    void setCalls(QObject* calls);
    ChatRows* rows() { return &m_rows; }

    QString query() const { return m_rows.query(); }
    void setQuery(const QString& query);
    ChatListMode mode() const { return m_rows.mode(); }
    void setMode(ChatListMode mode);
    bool showRequests() const { return m_showRequests && m_requests; }
    bool showLinkedIn() const { return m_showLinkedIn; }
    QString chosenKey() const;
    const std::optional<Person>& chosen() const { return m_chosen; }
    PersonFace chosenFace() const;
    // Empty texts when the card is not shown.
    TranslatePair chosenLanguages() const;
    int requestCount() const;
    bool loaded() const;
    // "Invite someone" or "Nobody found. Change the search." once the first
    // load is done and nothing shows; empty otherwise.
    QString emptyText() const;
    QString errorText() const;
    // "Try again" under a failed load: loads the people fully again.
    Q_INVOKABLE void retry();
    bool deleting() const { return m_deleting.has_value(); }
    const std::optional<Person>& deletingPerson() const { return m_deleting; }
    PersonFace deletingFace() const;

    // Taps of the list's rows.
    Q_INVOKABLE void choose(int row);
    Q_INVOKABLE void openRequests();
    Q_INVOKABLE void openLinkedIn();
    // The requests pane's "Answer": the sender's conversation, even without a row.
    Q_INVOKABLE void answer(const QString& requestID);
    // The LinkedIn pane's "Write", and any other way to open one person.
    void write(const Person& person);
    // "Write" on a LinkedIn contact's row: a contact without an account opens nothing.
    Q_INVOKABLE void writeTo(const kirun::LinkedInPerson& person);
    // The open conversation closes itself (after a block or a decline): the
    // pane returns to its placeholder.
    Q_INVOKABLE void closeConversation();
    // "Schedule a call": the window shows the calls section.
    Q_INVOKABLE void scheduleCall();

    // The row menu.
    Q_INVOKABLE QVariantList menuItems(int row) const;
    Q_INVOKABLE void setArchived(int row, bool archived);
    Q_INVOKABLE void askDelete(int row);
    // The open conversation's own menu asks about its chat.
    void askDeletePerson(const Person& person);
    // The delete dialog's choices; each closes the dialog. The operation runs
    // on after the dialog has gone and shows nothing whatever it gives.
    Q_INVOKABLE void deleteChat(bool forEveryone);
    Q_INVOKABLE void removeGuest();
    Q_INVOKABLE void cancelDelete();

Q_SIGNALS:
    void modelsChanged();
    void queryChanged();
    void modeChanged();
    void paneChanged();
    void requestCountChanged();
    void loadedChanged();
    void emptyTextChanged();
    void deletingChanged();

private:
    void choosePane(std::optional<Person> chosen, bool requests, bool linkedIn);
    void followEmptyText();

    QPointer<PeopleModel> m_people;
    QPointer<RequestsModel> m_requests;
    QPointer<CallsModel> m_calls;
    ChatRows m_rows;
    std::optional<Person> m_chosen;
    bool m_showRequests = false;
    bool m_showLinkedIn = false;
    std::optional<Person> m_deleting;
    QString m_emptyText;
    QString m_errorText;
};

} // namespace kirun
