#pragma once

// The person's web browser during the tour: it reads the addresses the app
// handed to the desktop's opener (tests/tour/bin/xdg-open writes them down),
// shows the stand-in provider's page, presses a link there as the person
// would, follows the provider's redirects and forms, and gives the `kirun:`
// answer to a second launch of the app, as the desktop's link handler does.
#include <QNetworkAccessManager>
#include <QString>
#include <QUrl>

#include <chrono>
#include <optional>

namespace kirun::tour {

class Browser
{
public:
    // `opened`: the file the opener writes to; `app`: the kirun program.
    Browser(QString opened, QString app);

    // The next address the app opened, once it comes.
    std::optional<QUrl> nextOpened(std::chrono::milliseconds timeout = std::chrono::seconds(10));

    // Presses the link of that id on the page ("press": the seeded person,
    // "newcomer", "deny") and follows what comes; an empty text when the
    // answer reached the app, else what went wrong.
    QString answer(const QUrl& page, const QString& choice);

    // A link the person opens from elsewhere (an e-mail, a chat): the
    // desktop starts the app with it, which hands it to the running one.
    QString openLink(const QUrl& link) { return handOver(link); }

private:
    struct Page
    {
        int status = 0;
        QByteArray body;
        QUrl location;
        QString error;
    };
    Page fetch(const QUrl& address, const QByteArray& form = {}, bool post = false);
    QString handOver(const QUrl& link);

    QString m_opened;
    QString m_app;
    qsizetype m_read = 0;
    QNetworkAccessManager m_network;
};

} // namespace kirun::tour
