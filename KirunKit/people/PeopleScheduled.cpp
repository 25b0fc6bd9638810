// The note a planned call leaves in the conversation.
#include "KirunKit/core/Clock.h"
#include "KirunKit/history/LocalHistory.h"
#include "KirunKit/people/PeopleModel.h"
#include "KirunKit/people/SealedNotes.h"
#include "KirunKit/planning/PlanVariants.h"
#include "KirunKit/scheduling/CallTimeText.h"

#include <QUuid>

using namespace Qt::StringLiterals;

namespace kirun {

namespace {

// Holds the sealed notes until the upload has ended; its failures stay
// with it (the note is then kept on this device only).
QCoro::Task<> uploadScheduled(std::shared_ptr<SealedNotes> sync, LocalNote note, QString personID)
{
    try {
        co_await sync->upload(std::move(note), std::move(personID));
    } catch (const std::exception&) {
        // Nothing to tell anybody: the note stays local.
    }
}

} // namespace

void PeopleModel::postScheduledNote(const RoomLink& link, const std::optional<Person>& person)
{
    if (!person || !person->id || !link.startsAt)
        return;
    LocalNote note;
    // QUuid writes lower case; the note ids of this kind are upper case.
    note.id = QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
    note.mine = true;
    note.kind = u"scheduled"_s;
    note.text = WhenText::stamp(*link.startsAt);
    note.roomUrl = link.url;
    note.at = Clock::current().now();
    note.read = true;
    if (LocalHistory* store = history())
        store->insertNote(note, *person->id);
    QCoro::connect(uploadScheduled(m_sync, note, *person->id), this, [] {});
}

void PeopleModel::postScheduledNoteFor(const QVariant& link, const QVariant& person)
{
    if (const std::optional<RoomLink> planned = linkFromVariant(link))
        postScheduledNote(*planned, personFromVariant(person));
}

} // namespace kirun
