#pragma once

#include "KirunKit/client/ApiCoding.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QUuid>

#include <boost/describe/class.hpp>

#include <optional>

namespace kirun {

// The answer of a nickname check.
struct NickCheck
{
    bool ok = false; // the nickname can be taken
    std::optional<QString> reason {}; // "taken", "reserved", …

    friend bool operator==(const NickCheck&, const NickCheck&) = default;
};
BOOST_DESCRIBE_STRUCT(NickCheck, (), (ok, reason))

// One link of a page.
struct PageLink
{
    QString url;

    friend bool operator==(const PageLink&, const PageLink&) = default;
};
BOOST_DESCRIBE_STRUCT(PageLink, (), (url))

size_t qHash(const PageLink& link, size_t seed = 0) noexcept;

// One work (an app or a site) shown on a page.
struct PageWork
{
    std::optional<QString> id {}; // the service's id; none before the work is saved
    QString title;
    QString url;
    QString url2;
    std::optional<QString> imageUrl {}; // as a picture upload returned it
    std::optional<QString> foundUrl {}; // a picture the service found; the client never sets it
    // Identity inside the client, made afresh for every work created or decoded;
    // never sent and never compared, so editors can tell unsaved works apart.
    QString localID = QUuid::createUuid().toString(QUuid::WithoutBraces);

    PageWork() = default;
    PageWork(std::optional<QString> id, QString title, QString url, QString url2, std::optional<QString> imageUrl);

    static auto apiDefaults()
    {
        return std::tuple { fallback(&PageWork::title, QString()), fallback(&PageWork::url, QString()),
            fallback(&PageWork::url2, QString()) };
    }

    // Compares id, title, url, url2 and imageUrl only: a page read again equals
    // the one held before when only local identities or found pictures differ.
    friend bool operator==(const PageWork& a, const PageWork& b)
    {
        return a.id == b.id && a.title == b.title && a.url == b.url && a.url2 == b.url2 && a.imageUrl == b.imageUrl;
    }
};
// localID is not on the wire.
BOOST_DESCRIBE_STRUCT(PageWork, (), (id, title, url, url2, imageUrl, foundUrl))

size_t qHash(const PageWork& work, size_t seed = 0) noexcept;

// A public page, personal or company. A page made by the client is published;
// a page read from an answer without "published" is not (see the decode defaults).
struct MyPage
{
    std::optional<QString> id {};
    std::optional<QString> name {}; // the company's name
    std::optional<QString> logoUrl {};
    QString nick;
    QString kind = QStringLiteral("person"); // "person" or "company"
    QString line;
    QString about;
    QString place;
    QStringList tags;
    QList<PageLink> links;
    QList<PageWork> works;
    bool published = true;
    bool indexable = true;
    bool findable = true;
    bool strangers = true; // people not yet the user's may write through the page
    std::optional<QString> url {};
    std::optional<QString> sourceLang {};
    QMap<QString, QString> translations; // language → "pending", "failed", …

    bool isCompany() const { return kind == u"company"; }

    // Every key may be missing or null; an answer without "published" is not
    // published, unlike a page the client makes.
    static auto apiDefaults()
    {
        return std::tuple { fallback(&MyPage::nick, QString()), fallback(&MyPage::kind, QStringLiteral("person")),
            fallback(&MyPage::line, QString()), fallback(&MyPage::about, QString()),
            fallback(&MyPage::place, QString()), fallback(&MyPage::tags, QStringList()),
            fallback(&MyPage::links, QList<PageLink>()), fallback(&MyPage::works, QList<PageWork>()),
            fallback(&MyPage::published, false), fallback(&MyPage::indexable, true), fallback(&MyPage::findable, true),
            fallback(&MyPage::strangers, true), fallback(&MyPage::translations, QMap<QString, QString>()) };
    }

    // The body that saves or creates the page: the twelve entries from "nick"
    // to "strangers" always, plus "name" (empty when absent) for a company page.
    QByteArray jsonBody() const;

    friend bool operator==(const MyPage&, const MyPage&) = default;
};
BOOST_DESCRIBE_STRUCT(MyPage, (),
    (id, name, logoUrl, nick, kind, line, about, place, tags, links, works, published, indexable, findable, strangers,
        url, sourceLang, translations))

// The answer of a work-picture upload.
struct WorkImage
{
    QString imageUrl;

    friend bool operator==(const WorkImage&, const WorkImage&) = default;
};
BOOST_DESCRIBE_STRUCT(WorkImage, (), (imageUrl))

// The answer of a logo upload.
struct PageLogo
{
    QString logoUrl;

    friend bool operator==(const PageLogo&, const PageLogo&) = default;
};
BOOST_DESCRIBE_STRUCT(PageLogo, (), (logoUrl))

} // namespace kirun
