#include "RoadSteps.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace kirun::tour {

namespace {

// Tells the stand-in what to do next (its /_standin/ routes): the tour is
// the service's operator here, not the person.
void tellStandIn(Tour& tour, const QString& what, const QJsonObject& body = {})
{
    // Declared before the reply so that it is destroyed after it: the manager is the reply's
    // parent and would otherwise delete it first, leaving the pointer below to delete it again.
    QNetworkAccessManager network;
    // The leading slash replaces the service address's own path: with a path of `/api`, `release`
    // goes to `/_standin/release`.
    QNetworkRequest request(tour.service().resolved(QUrl(QStringLiteral("/_standin/") + what)));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    const std::unique_ptr<QNetworkReply> reply(
        network.post(request, QJsonDocument(body).toJson(QJsonDocument::Compact)));
    tour.person().waitFor([&] { return reply->isFinished(); }, QStringLiteral("the stand-in took ") + what);
    if (reply->error() != QNetworkReply::NoError)
        throw RoadBlocked("the stand-in refused " + what.toStdString());
}

// Whether a text inside the item that holds `words` is cut short with an
// ellipsis.
bool cut(const QQuickItem* item, const QString& words)
{
    // An item without these properties gives an invalid value, which reads as false, so the search
    // goes on into its children.
    if (item->property("truncated").toBool() && item->property("text").toString().contains(words))
        return true;
    const QList<QQuickItem*> children = item->childItems();
    return std::any_of(children.cbegin(), children.cend(), [&](const QQuickItem* child) { return cut(child, words); });
}

void walkNoteSentOnce(Tour& tour)
{
    Person& person = tour.person();
    openSection(tour, QStringLiteral("conversations"));
    // A name with an accent is whole when the row has room for it.
    const QString tomas = QStringLiteral("Ruiz");
    // Only a shortened text that holds the name fails this; another text cut short in the same row
    // does not matter.
    EXPECT_FALSE(cut(person.see({ QStringLiteral("talkRow-*"), tomas }), tomas))
        << "the name was cut with room to spare";
    openConversation(person, lea);

    person.step(QStringLiteral("press Return twice while the answer is out"));
    const QString text = QStringLiteral("Only once, please");
    // The hold has to be in place before the first Return, or the answer could arrive between the
    // two presses.
    tellStandIn(tour, QStringLiteral("hold-note"), { { QStringLiteral("text"), text } });
    person.click({ QStringLiteral("composerField") });
    person.type(text);
    person.press(Qt::Key_Return);
    person.press(Qt::Key_Return);
    look(tour, QStringLiteral("sending"));
    tellStandIn(tour, QStringLiteral("release"));
    person.see({ QStringLiteral("noteText"), text });
    person.waitFor([&] { return person.read({ QStringLiteral("composerField") }).isEmpty(); },
        QStringLiteral("the field emptied after sending"));
    // A second send would be answered at once: give it the time to show.
    person.wait(1s);
    EXPECT_EQ(person.count({ QStringLiteral("noteText"), text }), 1) << "the note was sent more than once";
    look(tour, QStringLiteral("sent once"));

    person.step(QStringLiteral("leave and come back"));
    // Going to another conversation and back makes the check below read the field after Lea's
    // conversation was opened anew, where a leftover draft would show.
    openConversation(person, kenji);
    openConversation(person, lea);
    EXPECT_TRUE(person.read({ QStringLiteral("composerField") }).isEmpty()) << "a sent note came back as a draft";
}

void walkCallNowWithAnother(Tour& tour)
{
    Person& person = tour.person();
    openSection(tour, QStringLiteral("conversations"));
    openConversation(person, kenji);
    // The person's own call notes, in the pass's language.
    const Look called { QStringLiteral("noteText"), QCoreApplication::translate("Default", "You called") };
    // Kenji's conversation may hold call notes already, so the check at the end is for growth:
    // with 2 now, it waits for a third.
    const int callNotes = person.count(called);

    person.step(QStringLiteral("call someone else now from Lea's plan sheet"));
    openConversation(person, lea);
    person.click({ QStringLiteral("headerScheduleCall") });
    person.see({ QStringLiteral("scheduleSheet") });
    // The sheet opens with Lea already chosen; she is taken out before Kenji is added, so that the
    // call is with him instead of her.
    person.see({ QStringLiteral("personChip"), lea });
    person.click({ QStringLiteral("removePerson") });
    person.click({ QStringLiteral("searchInput") });
    person.type(QStringLiteral("Kenji"));
    person.click({ QStringLiteral("matchRow"), kenji });
    person.see({ QStringLiteral("personChip"), kenji });
    person.click({ QStringLiteral("modeNow") });
    look(tour, QStringLiteral("Kenji chosen"));
    person.click({ QStringLiteral("submitPlan") });
    person.seeGone({ QStringLiteral("scheduleSheet") });

    // The room is the app's own: the call opens without a second press.
    person.step(QStringLiteral("in the call at once"));
    person.see({ QStringLiteral("endButton") }, 20s);
    look(tour, QStringLiteral("the call"));
    person.click({ QStringLiteral("endButton") });
    // The summary is optional here: its button is pressed if it shows within 10 s, and the wait
    // for the rail below serves both ways.
    if (person.sees({ QStringLiteral("summaryDone") }, 10s))
        person.click({ QStringLiteral("summaryDone") });
    person.see({ QStringLiteral("railItem_conversations") }, 20s);

    person.step(QStringLiteral("Kenji was called, not Lea"));
    openSection(tour, QStringLiteral("conversations"));
    openConversation(person, kenji);
    person.waitFor(
        [&] { return person.count(called) > callNotes; }, QStringLiteral("the call note in Kenji's conversation"));
    look(tour, QStringLiteral("Kenji's call note"));
}

} // namespace

// Each walk opens the conversations section itself, so the second does not lean on the
// conversation the first left open.
void walkConversationMends(Tour& tour)
{
    walkNoteSentOnce(tour);
    walkCallNowWithAnother(tour);
}

} // namespace kirun::tour
