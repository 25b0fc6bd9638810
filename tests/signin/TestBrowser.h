#pragma once

#include "KirunKit/signin/WebBrowser.h"

#include <QCoro/QCoroTask>
#include <QNetworkAccessManager>
#include <QObject>
#include <QStringList>
#include <QUrl>

#include <functional>

namespace kirun::test {

// A browser for the sign-in round trips: it fetches the opened address,
// follows redirects, posts the auto-submitting forms providers use, presses
// the link with the chosen id on a provider's page (as the person would), and
// hands a redirect to a "kirun:" link to the desktop, as the text it was.
class TestBrowser : public QObject, public WebBrowser
{
    Q_OBJECT
public:
    using Desktop = std::function<void(const QString& link)>;
    explicit TestBrowser(Desktop desktop);

    bool open(const QUrl& address) override;

    // Which link the person presses on a provider page; empty: none (the
    // person leaves the page open).
    QString button = QStringLiteral("press");
    bool refuseToOpen = false;

    // Presses a link on the page shown last.
    void press(const QString& id);

    QList<QUrl> opened;
    QStringList visited; // every address fetched, in order
    QByteArray lastPage;
    bool idle() const { return m_running == 0; }

private:
    QCoro::Task<> browse(QUrl address, QByteArray form);

    Desktop m_desktop;
    QNetworkAccessManager m_network;
    QUrl m_lastAddress;
    int m_running = 0;
};

} // namespace kirun::test
