// The key hand-over's JWK, link codes and link texts, with Node's WebCrypto
// as the browser client.
#include "KirunKit/notes/CryptoError.h"
#include "KirunKit/notes/KeyJWK.h"
#include "KirunKit/notes/LinkCode.h"
#include "NodePeer.h"

#include <QJsonDocument>
#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace kirun;
using namespace Qt::StringLiterals;
using Kind = CryptoError::Kind;

namespace {

// No value means the import succeeded. Exceptions of another type are not caught and fail the test
// that called this.
std::optional<Kind> importFailure(const QByteArray& jwk)
{
    try {
        KeyJWK::importKey(jwk);
        return std::nullopt;
    } catch (const CryptoError& error) {
        return error.kind();
    }
}

// QJsonObject keeps its members sorted by name, so the order in which a case lists them does not
// reach the text.
QByteArray json(const QJsonObject& object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

} // namespace

TEST(KeyJWK, ExportIsTheExactFormAndWebCryptoReadsTheSameKey)
{
    const P256PrivateKey key = P256PrivateKey::generate();
    const QByteArray jwk = KeyJWK::exportKey(key);
    // Three values of 43 characters make 129, and the names, quotes and punctuation another 47. A
    // 32-byte value is 44 characters in base64 with one "=", hence 43 without it.
    EXPECT_EQ(jwk.size(), 176);
    // Fixes the order of the members and allows no spaces, padding or further members.
    static const QRegularExpression form(
        uR"(^\{"crv":"P-256","d":"[A-Za-z0-9_-]{43}","kty":"EC","x":"[A-Za-z0-9_-]{43}","y":"[A-Za-z0-9_-]{43}"\}$)"_s);
    EXPECT_TRUE(form.match(QString::fromLatin1(jwk)).hasMatch()) << jwk.constData();

    const P256PrivateKey back = KeyJWK::importKey(jwk);
    EXPECT_EQ(back.rawScalar(), key.rawScalar());
    EXPECT_EQ(back.publicKey().x963(), key.publicKey().x963());

    // WebCrypto refuses a JWK whose x and y do not belong to d.
    const QJsonObject node = NodePeer().one({ { u"op"_s, u"importJwk"_s }, { u"jwk"_s, QString::fromLatin1(jwk) } });
    // Node derives its answer from the text alone, so equal public and private halves show that
    // both sides read the same key.
    EXPECT_EQ(node[u"pub"_s].toString(), key.publicKey().text());
    EXPECT_EQ(node[u"d"_s].toString().toLatin1(), key.rawScalar().toHex());
}

TEST(KeyJWK, ImportReadsOnlyATextObjectsD)
{
    const QJsonObject browser = NodePeer().one({ { u"op"_s, u"gen"_s } });
    const QJsonObject webCrypto = browser[u"jwk"_s].toObject(); // with "ext" and "key_ops"
    QJsonObject stripped = webCrypto;
    stripped.remove(u"ext"_s);
    stripped.remove(u"key_ops"_s);
    const QString d = stripped[u"d"_s].toString();
    // The 43 characters are decoded and encoded again without the option that omits padding, which
    // gives 44 ending in "=".
    const QString padded = QString::fromLatin1(
        QByteArray::fromBase64(d.toLatin1(), QByteArray::Base64UrlEncoding).toBase64(QByteArray::Base64UrlEncoding));

    // A key whose base64url holds "-" and "_", written in the standard
    // alphabet ("+" and "/"); a 31-byte "d" with one "=" of its two.
    QByteArray raw(32, 1);
    // The bytes FB FF 01 split into the 6-bit values 62, 63, 60 and 1: "+/8B" in the standard
    // alphabet, "-_8B" in base64url. The scalar stays below the curve's order, which starts with
    // FF FF FF FF, so the key itself is valid and the alphabet alone is at fault.
    raw[0] = char(0xFB);
    raw[1] = char(0xFF);
    const QString standard = QString::fromLatin1(P256PrivateKey::fromRaw(raw).rawScalar().toBase64());
    // 31 bytes encode to 42 characters and "==". Taking one "=" off leaves 43, the same length as
    // a good unpadded "d", so a check of the length would not catch it.
    const QString halfPadded
        = QString::fromLatin1(QByteArray(31, 1).toBase64(QByteArray::Base64UrlEncoding)).chopped(1);

    // The kinds follow how far the import gets: notJson when the text does not parse,
    // incorrectParameterSize when it is not an object of texts with a decodable "d",
    // invalidPrivateKey when "d" decodes but is no P-256 scalar. So 31 bytes with full padding
    // fail later than the same bytes with half of it.
    const struct
    {
        const char* name;
        QByteArray jwk;
        std::optional<Kind> failure;
    } cases[] = {
        { "browser key without ext and key_ops", json(stripped), std::nullopt },
        { "only d", json({ { u"d"_s, d } }), std::nullopt },
        { "wrong kty, crv, x and y",
            json({ { u"kty"_s, u"RSA"_s }, { u"crv"_s, u"P-384"_s }, { u"x"_s, u"AA"_s }, { u"y"_s, u""_s },
                { u"d"_s, d } }),
            std::nullopt },
        { "d with its padding", json({ { u"d"_s, padded } }), std::nullopt },
        { "WebCrypto's own export", json(webCrypto), Kind::incorrectParameterSize },
        { "a number member", json({ { u"d"_s, d }, { u"n"_s, 1 } }), Kind::incorrectParameterSize },
        { "a boolean member", json({ { u"d"_s, d }, { u"ext"_s, true } }), Kind::incorrectParameterSize },
        { "no d", json({ { u"kty"_s, u"EC"_s } }), Kind::incorrectParameterSize },
        { "d not base64url", json({ { u"d"_s, u"a*b"_s } }), Kind::incorrectParameterSize },
        { "d in the standard alphabet", json({ { u"d"_s, standard } }), Kind::incorrectParameterSize },
        { "d with half its padding", json({ { u"d"_s, halfPadded } }), Kind::incorrectParameterSize },
        { "a top-level array", "[\"d\"]", Kind::incorrectParameterSize },
        { "not JSON", "{\"d\":", Kind::notJson },
        { "d of 31 bytes",
            json({ { u"d"_s, QString::fromLatin1(QByteArray(31, 1).toBase64(QByteArray::Base64UrlEncoding)) } }),
            Kind::invalidPrivateKey },
        { "d zero",
            json({ { u"d"_s, QString::fromLatin1(QByteArray(32, 0).toBase64(QByteArray::Base64UrlEncoding)) } }),
            Kind::invalidPrivateKey },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(importFailure(c.jwk), c.failure);
        // The accepted cases all carry the browser's "d", so the public key must be computed from
        // it, even where x and y say something else.
        if (!c.failure) {
            EXPECT_EQ(KeyJWK::importKey(c.jwk).publicKey().text(), browser[u"pub"_s].toString());
        }
    }
}

TEST(LinkCode, EqualsNodesForRandomKeys)
{
    QJsonArray gens;
    for (int i = 0; i < 50; ++i)
        gens.append(QJsonObject { { u"op"_s, u"gen"_s } });
    NodePeer node;
    QJsonArray codes;
    const QJsonArray keys = node.run(gens);
    for (const QJsonValue& key : keys)
        codes.append(QJsonObject { { u"op"_s, u"code"_s }, { u"pub"_s, key[u"pub"_s] } });
    // A second batch, because the codes need the public keys the first one answered with. Answers
    // are matched to keys by index.
    const QJsonArray answers = node.run(codes);
    ASSERT_EQ(answers.size(), 50);
    for (int i = 0; i < 50; ++i) {
        const std::optional<QString> code = LinkCode::fingerprint(keys[i][u"pub"_s].toString());
        ASSERT_TRUE(code);
        EXPECT_EQ(*code, answers[i][u"code"_s].toString());
    }
    EXPECT_EQ(LinkCode::symbols.size(), 31);
    EXPECT_EQ(LinkCode::fingerprint(u"not base64"), std::nullopt);
    // "QQ" is the single byte 0x41 with its "==" left off.
    EXPECT_EQ(LinkCode::fingerprint(u"QQ"), std::nullopt);
}

TEST(LinkCode, DisplaySplitsOnlyTenSymbols)
{
    EXPECT_EQ(LinkCode::display(u"ABCDEFGHJK"_s), u"ABCDE FGHJK");
    // Nine or eleven symbols come back unchanged instead of being split unevenly.
    EXPECT_EQ(LinkCode::display(u"ABCDEFGHJ"_s), u"ABCDEFGHJ");
    EXPECT_EQ(LinkCode::display(u"ABCDEFGHJKM"_s), u"ABCDEFGHJKM");
}

TEST(LinkRequest, ParsesNodeMadeLinkTexts)
{
    NodePeer node;
    const QJsonArray keys = node.run({ QJsonObject { { u"op"_s, u"gen"_s } }, QJsonObject { { u"op"_s, u"gen"_s } } });
    const QString key = keys[0][u"pub"_s].toString();
    const QString otherKey = keys[1][u"pub"_s].toString();
    const QString code = node.one({ { u"op"_s, u"code"_s }, { u"pub"_s, key } })[u"code"_s].toString();
    const QString text = u"KIRUN-LINK:"_s + code + u':' + key;
    // 11 characters of prefix with its colon, 10 of code, a colon and 88 of key: 65 bytes fill 22
    // groups of four, the last with one "=".
    ASSERT_EQ(text.size(), 110);
    const QString unpadded = key.chopped(1); // 88 characters end in "="
    // Swaps the alphabet but keeps the padding. A random key may hold neither "+" nor "/"; the
    // text is then unchanged and must parse, which is why that case expects url == key.
    QString url = key;
    url.replace(u'+', u'-').replace(u'/', u'_');
    QByteArray offCurve = QByteArray::fromBase64(key.toLatin1());
    // Byte 64 is the last of y. For a given x the curve has just y and its negative, so flipping
    // the lowest bit in practice gives a point off the curve. The case uses this key's own code,
    // which leaves the point as the reason for refusal.
    offCurve[64] = char(offCurve[64] ^ 1);
    const QString offCurveText = QString::fromLatin1(offCurve.toBase64());

    const LinkRequest expected { code, key };
    // Empty pieces are dropped before counting, so a doubled or leading colon does no harm, while
    // an empty code leaves two pieces and fails. White space is forgiven around the text but not
    // inside the code, as the display form shows.
    const struct
    {
        const char* name;
        QString text;
        bool parses;
    } cases[] = {
        { "as the browser writes it", text, true },
        { "surrounded by spaces and line breaks", u"  \n"_s + text + u" \r\n\t"_s, true },
        { "code in lower case", u"KIRUN-LINK:"_s + code.toLower() + u':' + key, true },
        { "an empty piece before the code", u"KIRUN-LINK::"_s + code + u':' + key, true },
        { "a leading colon", u":KIRUN-LINK:"_s + code + u':' + key, true },
        { "prefix in lower case", u"kirun-link:"_s + code + u':' + key, false },
        { "only two pieces", u"KIRUN-LINK:"_s + key, false },
        { "the code piece empty", u"KIRUN-LINK::"_s + key, false },
        { "another key's code", u"KIRUN-LINK:"_s + code + u':' + otherKey, false },
        { "the code in display form", u"KIRUN-LINK:"_s + LinkCode::display(code) + u':' + key, false },
        { "the key in base64url", u"KIRUN-LINK:"_s + LinkCode::fingerprint(url).value_or(code) + u':' + url,
            url == key },
        { "the key unpadded", u"KIRUN-LINK:"_s + code + u':' + unpadded, false },
        { "the key off the curve", u"KIRUN-LINK:"_s + *LinkCode::fingerprint(offCurveText) + u':' + offCurveText,
            false },
        { "a bare code", code, false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<LinkRequest> request = LinkRequest::parse(c.text);
        EXPECT_EQ(request.has_value(), c.parses);
        if (request && c.parses) {
            // A code sent in lower case must also come back as Node wrote it.
            EXPECT_EQ(*request, expected);
        }
    }
}
