/*
 * Plays the browser with plain HTTP requests and pattern matching, and runs no script. answer()
 * fetches a page, finds a link by its id and then goes hop by hop, through redirects and
 * self-posting forms, until a `kirun:` redirect or an ordinary page ends the walk. Failures come
 * back as texts, so an empty text means success. nextOpened() keeps its place in the opener's
 * file, so each call takes the address after the last one taken.
 */
#include "Browser.h"

#include "Wait.h"

#include <QFile>
#include <QNetworkReply>
#include <QProcess>
#include <QRegularExpression>
#include <QUrlQuery>

#include <memory>

using namespace Qt::StringLiterals;

namespace kirun::tour {

namespace {

// `&amp;` is replaced last: `&amp;lt;` becomes `&lt;` and stays so, where the opposite order would
// turn it into `<`.
QString unescaped(QString html)
{
    return html.replace(u"&quot;"_s, u"\""_s)
        .replace(u"&#39;"_s, u"'"_s)
        .replace(u"&lt;"_s, u"<"_s)
        .replace(u"&gt;"_s, u">"_s)
        .replace(u"&amp;"_s, u"&"_s);
}

// The href of the link with that id.
QString linkOf(const QByteArray& html, const QString& id)
{
    // Matches only when `id` comes before `href` in the same tag, both in double quotes. The id is
    // escaped so that none of its characters is read as pattern syntax.
    const QRegularExpression link(
        QStringLiteral("<a[^>]*\\bid=\"%1\"[^>]*\\bhref=\"([^\"]*)\"").arg(QRegularExpression::escape(id)));
    const QRegularExpressionMatch match = link.match(QString::fromUtf8(html));
    return match.hasMatch() ? unescaped(match.captured(1)) : QString();
}

// A form that the page's script posts at once: its action and its fields.
std::optional<std::pair<QUrl, QByteArray>> autoPostedForm(const QByteArray& html)
{
    const QString text = QString::fromUtf8(html);
    static const QRegularExpression form(QStringLiteral("<form[^>]*method=\"post\"[^>]*action=\"([^\"]*)\""));
    const QRegularExpressionMatch action = form.match(text);
    if (!action.hasMatch())
        return std::nullopt;
    static const QRegularExpression input(
        QStringLiteral("<input type=\"hidden\" name=\"([^\"]*)\" value=\"([^\"]*)\">"));
    // Names and values are percent-encoded before they go in, since QUrlQuery leaves a plain `+`
    // alone and a form's reader takes that for a space: `a+b` is sent as `a%2Bb`.
    QUrlQuery fields;
    for (const QRegularExpressionMatch& field : input.globalMatch(text))
        fields.addQueryItem(QString::fromUtf8(QUrl::toPercentEncoding(unescaped(field.captured(1)))),
            QString::fromUtf8(QUrl::toPercentEncoding(unescaped(field.captured(2)))));
    return std::pair { QUrl(unescaped(action.captured(1))), fields.query(QUrl::FullyEncoded).toUtf8() };
}

} // namespace

Browser::Browser(QString opened, QString app)
    : m_opened(std::move(opened))
    , m_app(std::move(app))
{
    // Redirects are left to answer(), which has to see each Location itself to notice the one that
    // leads to `kirun:`.
    m_network.setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
}

std::optional<QUrl> Browser::nextOpened(std::chrono::milliseconds timeout)
{
    std::optional<QUrl> next;
    test::waitUntil(
        [&] {
            QFile file(m_opened);
            if (!file.open(QIODevice::ReadOnly))
                return false;
            const QByteArray all = file.readAll();
            // A line counts only once its newline is there, so a half-written address waits for a
            // later round. m_read is the byte after the last line taken: after `abc` and its
            // newline it is 4.
            const qsizetype end = all.indexOf('\n', m_read);
            if (end < 0)
                return false;
            next = QUrl::fromEncoded(all.mid(m_read, end - m_read));
            m_read = end + 1;
            return true;
        },
        timeout);
    return next;
}

Browser::Page Browser::fetch(const QUrl& address, const QByteArray& form, bool post)
{
    QNetworkRequest request(address);
    std::unique_ptr<QNetworkReply> reply;
    if (post) {
        request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/x-www-form-urlencoded"));
        reply.reset(m_network.post(request, form));
    } else {
        reply.reset(m_network.get(request));
    }
    if (!test::waitUntil([&] { return reply->isFinished(); }, std::chrono::seconds(20))) {
        Page none;
        none.error = QStringLiteral("no answer from ") + address.toString();
        return none;
    }
    Page page;
    page.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    page.body = reply->readAll();
    // A relative Location is resolved against the address just asked: `/done` keeps that address's
    // scheme and host.
    if (reply->hasRawHeader("Location"))
        page.location = address.resolved(QUrl::fromEncoded(reply->rawHeader("Location")));
    // Only a missing HTTP status counts as an error here. A 404 keeps its status and an empty
    // `error`, and the caller judges it.
    if (page.status == 0)
        page.error = reply->errorString();
    return page;
}

QString Browser::answer(const QUrl& page, const QString& choice)
{
    Page shown = fetch(page);
    if (shown.status != 200)
        return QStringLiteral("the provider's page did not open: %1 %2").arg(shown.status).arg(shown.error);
    const QString link = linkOf(shown.body, choice);
    if (link.isEmpty())
        return QStringLiteral("no link \"%1\" on the provider's page").arg(choice);
    QUrl next = page.resolved(QUrl(link));
    QByteArray form;
    bool post = false;
    // At most ten requests follow the first page, so a redirect loop ends with a text instead of
    // running on.
    for (int hop = 0; hop < 10; ++hop) {
        const Page reached = fetch(next, form, post);
        if (!reached.error.isEmpty())
            return reached.error;
        if (reached.status >= 300 && reached.status < 400) {
            if (reached.location.scheme() == u"kirun")
                return handOver(reached.location);
            next = reached.location;
            // After a redirect the next request is a GET, even if this one was a POST; fetch()
            // then ignores what `form` still holds.
            post = false;
            continue;
        }
        if (reached.status != 200)
            return QStringLiteral("%1 answered %2").arg(next.toString()).arg(reached.status);
        const auto posted = autoPostedForm(reached.body);
        if (!posted)
            return {}; // a page of the app's own, such as its loopback answer
        next = next.resolved(posted->first);
        form = posted->second;
        post = true;
    }
    return QStringLiteral("too many redirects");
}

QString Browser::handOver(const QUrl& link)
{
    QProcess second;
    second.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    second.start(m_app, { QString::fromUtf8(link.toEncoded()) });
    if (!second.waitForStarted())
        return QStringLiteral("the app could not be launched a second time");
    // If the time runs out, `second` is destroyed on return, which kills a launch that is still
    // running.
    if (!test::waitUntil([&] { return second.state() == QProcess::NotRunning; }, std::chrono::seconds(30)))
        return QStringLiteral("the second launch did not end");
    if (second.exitStatus() != QProcess::NormalExit || second.exitCode() != 0)
        return QStringLiteral("the second launch ended with %1").arg(second.exitCode());
    return {};
}

} // namespace kirun::tour
