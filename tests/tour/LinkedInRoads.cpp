/*
 * Imports a contacts file and searches the result. The road writes the file itself, sets its path
 * as the answer of the file chooser, and only then clicks the button that asks for a file. The
 * search at the end needs both contacts from that import.
 */
#include "RoadSteps.h"

#include <QFile>

#include <gtest/gtest.h>

namespace kirun::tour {

namespace {

// Connections.csv as LinkedIn writes it: its notes before the header.
QString linkedInExport(Tour& tour)
{
    // Truncate replaces a file left by an earlier run in the same folder.
    const QString path = tour.folder() + QStringLiteral("/Connections.csv");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw RoadBlocked("the export could not be written");
    // The sample holds what a reader of this format has to cope with: lines before the header,
    // commas inside quotes, a contact with no email address and a letter outside ASCII.
    file.write("Notes:\r\n"
               "\"When exporting your connection data, you may notice that some of the email addresses are missing. "
               "You will only see email addresses for connections who have allowed their connections to see or "
               "download their email address.\"\r\n"
               "\r\n"
               "First Name,Last Name,URL,Email Address,Company,Position,Connected On\r\n"
               "Amira,Haddad,https://www.linkedin.com/in/amira-haddad,amira.haddad@nordlicht.example,"
               "Nordlicht Logistics,Head of Partnerships,14 Mar 2021\r\n"
               "Lukas,Brenner,https://www.linkedin.com/in/lukas-brenner,,Brenner & Söhne,Managing Director,"
               "02 Jun 2019\r\n");
    return path;
}

} // namespace

void walkLinkedIn(Tour& tour)
{
    Person& person = tour.person();
    openSection(tour, QStringLiteral("conversations"));
    person.step(QStringLiteral("open my LinkedIn contacts"));
    person.click({ QStringLiteral("linkedInRow") });
    person.see({ QStringLiteral("chooseFile") }, 20s);
    look(tour, QStringLiteral("the steps"));

    person.step(QStringLiteral("import the export"));
    // The answer must be in place before the click, since the app asks for the file in response to
    // it.
    tour.portal().fileChooser().answer = linkedInExport(tour);
    person.click({ QStringLiteral("chooseFile") });
    person.see({ QStringLiteral("contactName"), QStringLiteral("Amira") }, 30s);
    look(tour, QStringLiteral("imported"));

    person.step(QStringLiteral("find someone"));
    person.click({ QStringLiteral("search") });
    person.type(QStringLiteral("brenner"));
    person.see({ QStringLiteral("contactName"), QStringLiteral("Lukas") });
    // Seeing the match is not enough; the other contact has to go, or the list was never filtered.
    person.seeGone({ QStringLiteral("contactName"), QStringLiteral("Amira") });
    look(tour, QStringLiteral("found"));
}

} // namespace kirun::tour
