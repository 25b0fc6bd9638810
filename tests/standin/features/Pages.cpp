// The public pages of the stand-in: the seeded pages (seeds/pages.json) can
// be read, saved, created and deleted; nicknames are judged (a few are
// taken or reserved); logos and work pictures are accepted; a saved page, and
// a seeded one still being translated, is translated over a few reads, so the
// editor's "Translating…" line moves on.
#include "Features.h"
#include "StandIn.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QTimer>
#include <QUrlQuery>
#include <QUuid>

#include <memory>

using namespace Qt::StringLiterals;
using kirun::standin::Answer;
using kirun::standin::RecordedRequest;

namespace {

// Kept in a fixed order because read() walks it from the front. "en" is absent since store() makes
// it the source language. The eleven codes finish in three reads: ru, es, pt and fr, then de, it,
// tr and uk, then zh, ja and ar.
const QStringList otherLanguages { u"ru"_s, u"es"_s, u"pt"_s, u"fr"_s, u"de"_s, u"it"_s, u"tr"_s, u"uk"_s, u"zh"_s,
    u"ja"_s, u"ar"_s };
// These count as taken whichever page asks, because nickHeldElsewhere() tests them before it looks
// at page ids.
const QStringList takenNicks { u"lea_martin"_s, u"kenji_sato"_s, u"rivera"_s };
const QStringList reservedNicks { u"admin"_s, u"kirun"_s, u"support"_s };

// The Id128 form has no dashes, so the eight characters kept are all hex digits, giving ids shaped
// like "w-1a2b3c4d".
QString shortId(const char* prefix)
{
    return QString::fromLatin1(prefix) + QUuid::createUuid().toString(QUuid::Id128).left(8);
}

// QJsonDocument takes only an object or an array at the top level, so the value travels inside a
// one-element array and the outer brackets are cut off again: [{"ok":true}] becomes {"ok":true}.
// That lets one helper serve both single pages and the page list.
Answer json(const QJsonValue& value)
{
    const QByteArray wrapped = QJsonDocument(QJsonArray { value }).toJson(QJsonDocument::Compact);
    return Answer::json(wrapped.mid(1, wrapped.size() - 2));
}

// The seeded page list, the state the feature starts from.
QJsonArray seededPages()
{
    // A seed file that cannot be opened, or that has no GET /me/pages route, leaves an empty list;
    // the handlers still work and pages can be created from nothing.
    QFile file(QStringLiteral(KIRUN_STANDIN_SEED_DIR "/seeds/pages.json"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    for (const QJsonValue& route : QJsonDocument::fromJson(file.readAll()).object().value(u"routes"_s).toArray()) {
        const QJsonObject r = route.toObject();
        if (r.value(u"method"_s) == u"GET"_s && r.value(u"path"_s) == u"/me/pages"_s)
            return r.value(u"body"_s).toArray();
    }
    return {};
}

// The state behind the page handlers. The two members belong together: a page's translations move
// on only while readsLeft holds a positive count for its id, so code that sets languages to
// "pending" must also set the count, as store() does.
struct Pages
{
    // Must stay declared before readsLeft: members are initialised in declaration order, and
    // pendingOf() reads this list.
    QJsonArray list = seededPages();
    // Reads left before a pending translation is done, per page id. A seeded
    // page that is still being translated gets there too, as a saved one does.
    QHash<QString, int> readsLeft = pendingOf(list);

    static QHash<QString, int> pendingOf(const QJsonArray& pages)
    {
        QHash<QString, int> left;
        for (const QJsonValue& value : pages) {
            const QJsonObject page = value.toObject();
            const QJsonObject translations = page.value(u"translations"_s).toObject();
            for (auto it = translations.begin(); it != translations.end(); ++it) {
                // One pending language is enough to give the page its three reads; further ones
                // only write the same count again. A page with none gets no entry.
                if (it.value() == u"pending"_s)
                    left.insert(page.value(u"id"_s).toString(), 3);
            }
        }
        return left;
    }

    // The index holds only until the list changes, since a removal shifts the pages behind it.
    // Handlers look it up afresh on each request.
    qsizetype indexOf(const QString& id) const
    {
        for (qsizetype i = 0; i < list.size(); ++i) {
            if (list[i].toObject().value(u"id"_s).toString() == id)
                return i;
        }
        return -1;
    }

    // The page's own id is left out of the comparison, so saving a page under the nickname it
    // already has is no conflict. The match is exact, including case.
    bool nickHeldElsewhere(const QString& nick, const QString& pageId) const
    {
        if (takenNicks.contains(nick))
            return true;
        for (const QJsonValue& page : list) {
            const QJsonObject p = page.toObject();
            if (p.value(u"nick"_s).toString() == nick && p.value(u"id"_s).toString() != pageId)
                return true;
        }
        return false;
    }

    // The page as stored from a save body: ids for new works, the stated
    // address, and every other language pending again.
    QJsonObject store(const QJsonObject& body, const QString& id, const QJsonObject& before)
    {
        // The body replaces the stored page rather than merging into it: a field the client leaves
        // out is gone, apart from those set below.
        QJsonObject page = body;
        page.insert(u"id"_s, id);
        // The logo changes through its own upload and delete routes, so a save carries over the
        // stored one and ignores what the body says. For a new page `before` is empty, and
        // inserting the undefined value removes the key.
        page.insert(u"logo_url"_s, before.value(u"logo_url"_s));
        const QString nick = page.value(u"nick"_s).toString();
        page.insert(u"url"_s, QString(u"https://kirun.app/@"_s + nick));
        page.insert(u"source_lang"_s, u"en"_s);
        QJsonArray works;
        const QJsonArray oldWorks = before.value(u"works"_s).toArray();
        for (const QJsonValue& value : page.value(u"works"_s).toArray()) {
            QJsonObject work = value.toObject();
            if (!work.contains(u"id"_s))
                work.insert(u"id"_s, shortId("w-"));
            // Works are matched by id, not position, so reordering them keeps each picture with
            // its work. The stored image_url wins over the one in the body.
            for (const QJsonValue& old : oldWorks) {
                if (old.toObject().value(u"id"_s) == work.value(u"id"_s))
                    work.insert(u"image_url"_s, old.toObject().value(u"image_url"_s));
            }
            works.append(work);
        }
        page.insert(u"works"_s, works);
        QJsonObject translations;
        for (const QString& code : otherLanguages)
            translations.insert(code, u"pending"_s);
        page.insert(u"translations"_s, translations);
        // A save during a running translation starts the count over, matching the languages just
        // set back to pending.
        readsLeft.insert(id, 3);
        return page;
    }

    // One read moves a pending translation on: four languages a read.
    QJsonObject read(qsizetype index)
    {
        QJsonObject page = list[index].toObject();
        const QString id = page.value(u"id"_s).toString();
        // An id without an entry gets a zero here, which skips the block, so a finished page is
        // returned unchanged.
        if (int& left = readsLeft[id]; left > 0) {
            --left;
            QJsonObject translations = page.value(u"translations"_s).toObject();
            int moved = 0;
            for (const QString& code : otherLanguages) {
                // The count goes 3, 2, 1, 0. The first two reads stop at four languages each; at
                // zero the limit is lifted, so whatever is still pending becomes ready and none is
                // stranded.
                if (translations.value(code) == u"pending"_s && (left == 0 || moved < 4)) {
                    translations.insert(code, u"ready"_s);
                    ++moved;
                }
            }
            page.insert(u"translations"_s, translations);
            // `page` is a copy, so without writing it back the next read would find the same
            // languages pending.
            list[index] = page;
        }
        return page;
    }

    // Shared by create and update. Both nickname checks come before store(), so a refused save
    // changes neither the list nor the read count.
    Answer save(const RecordedRequest& request, const QString& id)
    {
        const QJsonObject body = request.json().object();
        const QString nick = body.value(u"nick"_s).toString();
        if (reservedNicks.contains(nick))
            return Answer::error(422, u"nick_reserved"_s);
        if (nickHeldElsewhere(nick, id))
            return Answer::error(409, u"nick_taken"_s);
        const qsizetype at = indexOf(id);
        const QJsonObject stored = store(body, id, at >= 0 ? list[at].toObject() : QJsonObject());
        if (at >= 0)
            list[at] = stored;
        else
            list.append(stored);
        return json(stored);
    }
};

// "/me/pages/<id>[/rest]" → id and rest.
std::pair<QString, QString> splitPath(const QByteArray& path)
{
    // The rest keeps its leading slash: "/me/pages/p-1/works/w-2/image" gives "p-1" and
    // "/works/w-2/image". Decoding comes before the split, so an encoded slash separates too. The
    // prefix is cut by length alone, so callers must pass a path that begins with it.
    const QString rest = QString::fromUtf8(QByteArray::fromPercentEncoding(path.mid(int(qstrlen("/me/pages/")))));
    const qsizetype slash = rest.indexOf(u'/');
    return slash < 0 ? std::pair { rest, QString() } : std::pair { rest.left(slash), rest.mid(slash) };
}

// The picture part of a multipart upload: the bytes between the part's
// headers and the boundary that closes it; empty when there is none.
QByteArray uploadedPicture(const RecordedRequest& request)
{
    const QByteArray type = request.header("Content-Type");
    const qsizetype at = type.indexOf("boundary=");
    if (at < 0)
        return {};
    // Body delimiters are the header's boundary with two dashes in front; quotes around the header
    // value are not part of it. The value is read to the end of the header, so boundary must be
    // its last parameter.
    const QByteArray boundary = "--" + type.mid(at + 9).replace('"', "");
    const qsizetype part = request.body.indexOf("Content-Type: image/");
    const qsizetype start = part < 0 ? -1 : request.body.indexOf("\r\n\r\n", part);
    // The line break before the delimiter belongs to the delimiter, so it is searched for too and
    // stays out of the picture. With the blank line at 100 and the delimiter at 604, the picture
    // is the 500 bytes from 104.
    const qsizetype end = start < 0 ? -1 : request.body.indexOf(QByteArray("\r\n" + boundary), start + 4);
    return end < 0 ? QByteArray() : request.body.mid(start + 4, end - start - 4);
}

} // namespace

// Handlers are installed with replaceWithHandler() because scripted or seeded answers would
// otherwise be used ahead of them. Each captures the shared state it needs by value, which keeps
// that state alive after this function returns.
KIRUN_STANDIN_FEATURE(Pages)
{
    auto pages = std::make_shared<Pages>();

    // Listing does not count as a read: translations advance only when a single page is fetched.
    server.replaceWithHandler("GET", "/me/pages", [pages](const RecordedRequest&) { return json(pages->list); });
    server.replaceWithHandler("POST", "/me/pages", [pages](const RecordedRequest& request) {
        if (pages->list.size() >= 5)
            return Answer::error(422, u"too_many_pages"_s);
        return pages->save(request, shortId("p-"));
    });
    server.replaceWithHandler("GET", "/me/pages/*", [pages](const RecordedRequest& request) {
        const auto [id, rest] = splitPath(request.path);
        const qsizetype at = pages->indexOf(id);
        return at < 0 || !rest.isEmpty() ? Answer::error(404, u"Not Found"_s) : json(pages->read(at));
    });
    server.replaceWithHandler("PUT", "/me/pages/*", [pages, &server](const RecordedRequest& request) {
        const auto [id, rest] = splitPath(request.path);
        // Checked before saving because save() appends a page whose id it does not find, which
        // would turn an update into a create.
        if (pages->indexOf(id) < 0 || !rest.isEmpty())
            return Answer::error(404, u"Not Found"_s);
        const Answer saved = pages->save(request, id);
        // A slow service, on request: the page is saved at once and its
        // answer follows later, so a person can leave while it is on its way.
        static const int answerAfter = qEnvironmentVariableIntValue("KIRUN_STANDIN_PAGE_SAVE_MS");
        // An unset or non-numeric variable reads as 0, meaning no delay. Refusals are never
        // delayed.
        if (answerAfter <= 0 || saved.status != 200)
            return saved;
        // The timer fires from the event loop, so after this handler has returned its held answer.
        // releaseOne() takes the oldest held answer of any route, not this one by name.
        QTimer::singleShot(answerAfter, &server, [&server] { server.releaseOne(); });
        return saved.hold();
    });
    server.replaceWithHandler("DELETE", "/me/pages/*", [pages](const RecordedRequest& request) {
        const auto [id, rest] = splitPath(request.path);
        const qsizetype at = pages->indexOf(id);
        if (at < 0)
            return Answer::error(404, u"Not Found"_s);
        QJsonObject page = pages->list[at].toObject();
        if (rest.isEmpty()) {
            pages->list.removeAt(at);
        } else if (rest == u"/logo") {
            // The key stays with a null value, and later saves carry that null over.
            page.insert(u"logo_url"_s, QJsonValue::Null);
            pages->list[at] = page;
        } else if (rest.startsWith(u"/works/") && rest.endsWith(u"/image")) {
            // The picture is forgotten; the work stays.
        } else {
            return Answer::error(404, u"Not Found"_s);
        }
        return Answer::noContent();
    });
    auto pictures = std::make_shared<QHash<QString, QByteArray>>();
    server.replaceWithHandler("GET", "/pictures/*", [pictures](const RecordedRequest& request) {
        const QByteArray bytes = pictures->value(QString::fromUtf8(request.path).section(u'/', -1));
        // Uploads without bytes are refused before being stored, so empty here means an unknown
        // name.
        if (bytes.isEmpty())
            return Answer::error(404, u"Not Found"_s);
        Answer answer;
        answer.body = bytes;
        answer.headers.append({ QByteArrayLiteral("Content-Type"), QByteArrayLiteral("image/jpeg") });
        return answer;
    });
    server.replaceWithHandler("POST", "/me/pages/*", [pages, pictures, &server](const RecordedRequest& request) {
        const auto [id, rest] = splitPath(request.path);
        const qsizetype at = pages->indexOf(id);
        if (at < 0)
            return Answer::error(404, u"Not Found"_s);
        if (!request.header("Content-Type").startsWith("multipart/form-data"))
            return Answer::error(422, u"expected a picture"_s);
        // The picture is kept and served here, so the app shows it without
        // reaching beyond this machine.
        const QByteArray bytes = uploadedPicture(request);
        if (bytes.isEmpty())
            return Answer::error(422, u"expected a picture"_s);
        const QString name = shortId("i-") + u".jpg"_s;
        pictures->insert(name, bytes);
        // The address is built per request because the port is known only once the server listens.
        const QString picture = server.baseUrl().toString() + u"/pictures/"_s + name;
        if (rest == u"/logo") {
            QJsonObject page = pages->list[at].toObject();
            page.insert(u"logo_url"_s, picture);
            pages->list[at] = page;
            return json(QJsonObject { { u"logo_url"_s, picture } });
        }
        if (rest.startsWith(u"/works/") && rest.endsWith(u"/image"))
            return json(QJsonObject { { u"image_url"_s, picture } });
        return Answer::error(404, u"Not Found"_s);
    });
    // Applies the same checks in the same order as save(), so the verdict agrees with what a save
    // would meet. A taken or reserved nickname is still a 200 answer, with the reason in the body.
    // Without page_id no page is exempt from the comparison.
    server.replaceWithHandler("GET", "/nick/check", [pages](const RecordedRequest& request) {
        const QUrlQuery query(QString::fromLatin1(request.query));
        const QString nick = query.queryItemValue(u"nick"_s, QUrl::FullyDecoded);
        const QString pageId = query.queryItemValue(u"page_id"_s, QUrl::FullyDecoded);
        if (reservedNicks.contains(nick))
            return json(QJsonObject { { u"ok"_s, false }, { u"reason"_s, u"reserved"_s } });
        if (pages->nickHeldElsewhere(nick, pageId))
            return json(QJsonObject { { u"ok"_s, false }, { u"reason"_s, u"taken"_s } });
        return json(QJsonObject { { u"ok"_s, true } });
    });
}
