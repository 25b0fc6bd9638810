/*
 * Builds the requests for the personal page, the company pages, their nicks and their pictures.
 * Two path helpers keep an upload and its matching delete on the same address. Pictures pass
 * through one upload template, which wraps the JPEG in a multipart body and carries over the
 * content type naming its boundary. Pages are sent as the JSON they produce themselves.
 */
#include "KirunKit/api/PageEndpoints.h"

#include "KirunKit/api/PathSegment.h"
#include "KirunKit/api/Requests.h"

#include <QUuid>

using namespace Qt::StringLiterals;

namespace kirun::Endpoints {

namespace {

QString pagePath(const QString& pageId)
{
    return u"/me/pages/"_s + pathSegment(pageId);
}

QString workImagePath(const QString& workId, const std::optional<QString>& pageId)
{
    // Work "w1" gives "/me/page/works/w1/image" without a page id, and
    // "/me/pages/p1/works/w1/image" with page "p1".
    return (pageId ? pagePath(*pageId) : u"/me/page"_s) + u"/works/"_s + pathSegment(workId) + u"/image"_s;
}

template<typename T> APIRequest<T> upload(const QString& path, const QByteArray& jpeg, const QString& fileName)
{
    MultipartBody multipart = multipartImage(jpeg, fileName);
    auto made = request<T>("POST", path, true, std::move(multipart.body));
    // Must come from the same multipart value as the body, because each one has its own boundary.
    made.contentType = std::move(multipart.contentType);
    made.timeout = 60;
    return made;
}

} // namespace

APIRequest<MyPage> myPage()
{
    return authorizedGet<MyPage>(u"/me/page"_s);
}

APIRequest<MyPage> saveMyPage(const MyPage& page)
{
    return request<MyPage>("PUT", u"/me/page"_s, true, page.jsonBody());
}

APIRequest<NickCheck> checkNick(const QString& nick, const std::optional<QString>& pageId)
{
    auto made = get<NickCheck>(u"/nick/check"_s, true);
    made.query.append({ u"nick"_s, nick });
    if (pageId)
        made.query.append({ u"page_id"_s, pageId });
    return made;
}

APIRequest<QList<MyPage>> myPages()
{
    return authorizedGet<QList<MyPage>>(u"/me/pages"_s);
}

APIRequest<MyPage> createPage(const MyPage& page)
{
    return request<MyPage>("POST", u"/me/pages"_s, true, page.jsonBody());
}

APIRequest<MyPage> pageByID(const QString& pageId)
{
    return authorizedGet<MyPage>(pagePath(pageId));
}

APIRequest<MyPage> savePage(const QString& pageId, const MyPage& page)
{
    return request<MyPage>("PUT", pagePath(pageId), true, page.jsonBody());
}

APIRequest<Empty> deletePage(const QString& pageId)
{
    return request<Empty>("DELETE", pagePath(pageId), true);
}

APIRequest<Empty> deletePageLogo(const QString& pageId)
{
    return request<Empty>("DELETE", pagePath(pageId) + u"/logo"_s, true);
}

APIRequest<PageLogo> uploadPageLogo(const QString& pageId, const QByteArray& jpeg)
{
    return upload<PageLogo>(pagePath(pageId) + u"/logo"_s, jpeg, u"logo.jpg"_s);
}

APIRequest<WorkImage> uploadWorkImage(
    const QString& workId, const QByteArray& jpeg, const std::optional<QString>& pageId)
{
    return upload<WorkImage>(workImagePath(workId, pageId), jpeg, u"work.jpg"_s);
}

APIRequest<Empty> deleteWorkImage(const QString& workId, const std::optional<QString>& pageId)
{
    return request<Empty>("DELETE", workImagePath(workId, pageId), true);
}

MultipartBody multipartImage(const QByteArray& picture, const QString& fileName)
{
    // The boundary must not occur inside the picture; a fresh random UUID makes that practically
    // impossible without scanning the bytes.
    const QByteArray boundary = "kirun-" + QUuid::createUuid().toByteArray(QUuid::WithoutBraces).toUpper();
    QByteArray body;
    // One UTF-16 unit takes at most three bytes in UTF-8, hence the factor. This is only a
    // capacity hint; the appends decide the real size.
    body.reserve(160 + fileName.size() * 3 + picture.size());
    body += "--" + boundary + "\r\n";
    body += "Content-Disposition: form-data; name=\"file\"; filename=\"" + fileName.toUtf8() + "\"\r\n";
    // The empty line ends the part's headers; the picture bytes start right after it.
    body += "Content-Type: image/jpeg\r\n\r\n";
    body += picture;
    // The leading line break belongs to the delimiter, not to the picture, and the two trailing
    // dashes mark the end of the whole body.
    body += "\r\n--" + boundary + "--\r\n";
    // The header names the boundary without the two dashes that precede it in the body.
    return { body, u"multipart/form-data; boundary="_s + QString::fromLatin1(boundary) };
}

} // namespace kirun::Endpoints
