#pragma once

#include "KirunKit/api/People.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <boost/describe/class.hpp>

#include <optional>

namespace kirun {

// The account the service matched to an imported LinkedIn contact.
struct LinkedInAccount
{
    QString id;
    QString name;
    std::optional<QString> photoUrl {};
    std::optional<QString> lang {};
    std::optional<QString> nick {};

    friend bool operator==(const LinkedInAccount&, const LinkedInAccount&) = default;
};
BOOST_DESCRIBE_STRUCT(LinkedInAccount, (), (id, name, photoUrl, lang, nick))

// One connection imported from a LinkedIn data export.
struct LinkedInContact
{
    using Account = LinkedInAccount;

    QString id;
    QString firstName; // texts from the export; each may be empty
    QString lastName;
    QString company;
    QString position;
    QString email;
    QString url; // the contact's LinkedIn profile
    std::optional<QString> connectedOn {}; // as the service gives it, never parsed
    std::optional<Account> onKirun {}; // absent when the contact is not on KIRUN

    // First and last name, each left out only when empty, joined by one space.
    QString fullName() const;
    // Position and company, each left out only when empty, joined by " · ".
    QString headline() const;
    // Whether every (lower-case) word occurs in "first last company position
    // email" lower-cased; canonically equivalent forms match, an empty word
    // never does, and no words match every contact.
    bool matches(const QStringList& words) const;
    // The matched account as a conversation partner; absent when not on KIRUN.
    std::optional<Person> person() const;

    friend bool operator==(const LinkedInContact&, const LinkedInContact&) = default;
};
BOOST_DESCRIBE_STRUCT(
    LinkedInContact, (), (id, firstName, lastName, company, position, email, url, connectedOn, onKirun))

size_t qHash(const LinkedInAccount& account, size_t seed = 0) noexcept;
size_t qHash(const LinkedInContact& contact, size_t seed = 0) noexcept;

// The stored contacts.
struct LinkedInContacts
{
    std::optional<QDateTime> importedAt {};
    QString inviteUrl; // the account's invitation link for contacts not on KIRUN
    QList<LinkedInContact> contacts;

    friend bool operator==(const LinkedInContacts&, const LinkedInContacts&) = default;
};
BOOST_DESCRIBE_STRUCT(LinkedInContacts, (), (importedAt, inviteUrl, contacts))

// The answer of an upload.
struct LinkedInImport
{
    qint64 added = 0;
    qint64 updated = 0;
    qint64 kept = 0; // contacts of which only the service still has company, position or e-mail
    qint64 total = 0;

    friend bool operator==(const LinkedInImport&, const LinkedInImport&) = default;
};
BOOST_DESCRIBE_STRUCT(LinkedInImport, (), (added, updated, kept, total))

// The answer of deleting every stored contact.
struct LinkedInDeleted
{
    bool ok = false;
    qint64 deleted = 0;

    friend bool operator==(const LinkedInDeleted&, const LinkedInDeleted&) = default;
};
BOOST_DESCRIBE_STRUCT(LinkedInDeleted, (), (ok, deleted))

} // namespace kirun
