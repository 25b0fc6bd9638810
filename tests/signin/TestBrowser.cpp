/*
 * Plays the person's browser in sign-in tests as a coroutine over real network requests. open()
 * and press() both start browse(), which loops over fetch, redirect, self-submitting form and
 * chosen link until a page offers nothing more to follow or a "kirun:" redirect goes to the
 * desktop callback. Each fetch leaves its page and address in shared members, which press() reads,
 * so press() makes sense only after a page has arrived. m_running counts the walks under way, and
 * idle() reports when there are none.
 */
#include "TestBrowser.h"

#include <QCoro/QCoroNetworkReply>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QUrlQuery>

#include <memory>

namespace kirun::test {

namespace {

QString unescapeHtml(QString text)
{
    // "&amp;" comes last so that text is unescaped only once: "&amp;lt;" becomes "&lt;", where the
    // opposite order would go on to "<".
    return text.replace(u"&quot;"_qs, u"\""_qs)
        .replace(u"&#39;"_qs, u"'"_qs)
        .replace(u"&lt;"_qs, u"<"_qs)
        .replace(u"&gt;"_qs, u">"_qs)
        .replace(u"&amp;"_qs, u"&"_qs);
}

// The href of <a id="…" href="…">.
QString linkWithId(const QString& page, const QString& id)
{
    // The id is escaped so that characters such as "." match literally. The tag must have the id
    // first, then one space and the href.
    const QRegularExpression link(u"<a id=\""_qs + QRegularExpression::escape(id) + u"\" href=\"([^\"]*)\""_qs);
    const QRegularExpressionMatch match = link.match(page);
    return match.hasMatch() ? unescapeHtml(match.captured(1)) : QString();
}

} // namespace

TestBrowser::TestBrowser(Desktop desktop)
    : m_desktop(std::move(desktop))
{ }

bool TestBrowser::open(const QUrl& address)
{
    if (refuseToOpen)
        return false;
    opened.append(address);
    // Returns as soon as browse() first waits for the network, so true means started, not loaded.
    QCoro::connect(browse(address, {}), this, [] {});
    return true;
}

void TestBrowser::press(const QString& id)
{
    const QString href = linkWithId(QString::fromUtf8(lastPage), id);
    if (!href.isEmpty())
        QCoro::connect(browse(m_lastAddress.resolved(QUrl(href)), {}), this, [] {});
}

QCoro::Task<> TestBrowser::browse(QUrl address, QByteArray form)
{
    ++m_running;
    // The limit of 20 fetches ends a walk whose redirects or links form a loop.
    for (int step = 0; step < 20; ++step) {
        visited.append(address.toString());
        QNetworkRequest request(address);
        // Redirects are followed by hand so that each hop lands in visited and a "kirun:" target,
        // which can't be fetched, is seen below.
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
        std::unique_ptr<QNetworkReply> reply;
        if (form.isNull()) {
            reply.reset(m_network.get(request));
        } else {
            request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/x-www-form-urlencoded"));
            reply.reset(m_network.post(request, form));
        }
        co_await qCoro(reply.get()).waitForFinished();
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        const QByteArray page = reply->readAll();
        const QString location = QString::fromUtf8(reply->rawHeader("Location"));
        m_lastAddress = address;
        lastPage = page;
        // Cleared so that a redirect after a POST is followed with a GET; a form found below sets
        // it again.
        form = QByteArray();
        if (status >= 300 && status < 400 && !location.isEmpty()) {
            if (location.startsWith(u"kirun:")) {
                m_desktop(location);
                break;
            }
            address = address.resolved(QUrl(location));
            continue;
        }
        const QString text = QString::fromUtf8(page);
        // A form the page submits by itself: every hidden input, in order.
        const QRegularExpressionMatch post
            = QRegularExpression(u"<form id=\"post\" method=\"post\" action=\"([^\"]*)\">(.*?)</form>"_qs).match(text);
        if (post.hasMatch()) {
            QUrlQuery fields;
            QRegularExpressionMatchIterator inputs
                = QRegularExpression(u"<input type=\"hidden\" name=\"([^\"]*)\" value=\"([^\"]*)\">"_qs)
                      .globalMatch(post.captured(2));
            QByteArray body;
            while (inputs.hasNext()) {
                const QRegularExpressionMatch input = inputs.next();
                if (!body.isEmpty())
                    body += '&';
                // Unescape first, then percent-encode: a value written as "a&amp;b" in the page is
                // "a&b" and travels as "a%26b".
                body += QUrl::toPercentEncoding(unescapeHtml(input.captured(1))) + '='
                    + QUrl::toPercentEncoding(unescapeHtml(input.captured(2)));
            }
            form = body;
            address = address.resolved(QUrl(unescapeHtml(post.captured(1))));
            continue;
        }
        const QString href = button.isEmpty() ? QString() : linkWithId(text, button);
        if (href.isEmpty())
            break;
        address = address.resolved(QUrl(href));
    }
    --m_running;
}

} // namespace kirun::test

#include "moc_TestBrowser.cpp"
