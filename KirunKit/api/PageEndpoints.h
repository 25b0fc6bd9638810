#pragma once

#include "KirunKit/api/Pages.h"
#include "KirunKit/client/APIRequest.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

namespace kirun::Endpoints {

// GET "/me/page": the personal page.
APIRequest<MyPage> myPage();
// PUT "/me/page" with the page's jsonBody (sent even when nothing changed).
APIRequest<MyPage> saveMyPage(const MyPage& page);

// GET "/nick/check?nick=…[&page_id=…]"; a given page id is sent even when empty.
APIRequest<NickCheck> checkNick(const QString& nick, const std::optional<QString>& pageId = {});
// GET "/me/pages": the company pages the user owns.
APIRequest<QList<MyPage>> myPages();
// POST "/me/pages".
APIRequest<MyPage> createPage(const MyPage& page);
// GET "/me/pages/<id>".
APIRequest<MyPage> pageByID(const QString& pageId);
// PUT "/me/pages/<id>": the id in the path is the argument, not the page's own id.
APIRequest<MyPage> savePage(const QString& pageId, const MyPage& page);
// DELETE "/me/pages/<id>": the page and its link are gone; only the status counts.
APIRequest<Empty> deletePage(const QString& pageId);
// DELETE "/me/pages/<id>/logo"; only the status counts.
APIRequest<Empty> deletePageLogo(const QString& pageId);
// POST "/me/pages/<id>/logo": the JPEG as "logo.jpg" in a multipart body (60 s).
APIRequest<PageLogo> uploadPageLogo(const QString& pageId, const QByteArray& jpeg);
// POST ".../works/<work>/image" of the personal page ("/me/page"), or of the
// company page when a page id is given, even an empty one ("/me/pages/<id>").
// The JPEG travels as "work.jpg" in a multipart body (60 s).
APIRequest<WorkImage> uploadWorkImage(
    const QString& workId, const QByteArray& jpeg, const std::optional<QString>& pageId = {});
// DELETE the same path as uploadWorkImage; only the status counts.
APIRequest<Empty> deleteWorkImage(const QString& workId, const std::optional<QString>& pageId = {});

// A multipart/form-data body with one JPEG file part named "file".
struct MultipartBody
{
    QByteArray body;
    QString contentType; // "multipart/form-data; boundary=kirun-<UPPER-CASE UUID>"
};

// The body of a picture upload, with a fresh boundary for every body. The
// file name and the picture bytes go in unchanged.
MultipartBody multipartImage(const QByteArray& picture, const QString& fileName);

} // namespace kirun::Endpoints
