// The sealed box, its key agreement and strict base64, checked against
// Node's crypto (WebCrypto seals and opens as the browser client does;
// node:crypto makes boxes with a given one-time key and nonce).
#include "KirunKit/notes/CryptoError.h"
#include "KirunKit/notes/KeyJWK.h"
#include "KirunKit/notes/NoteBox.h"
#include "KirunKit/notes/StrictBase64.h"
#include "NodePeer.h"

#include <QJsonDocument>
#include <QRandomGenerator>

#include <gtest/gtest.h>

using namespace kirun;
using namespace Qt::StringLiterals;
using Kind = CryptoError::Kind;

namespace {

// Runs f and reduces its outcome to a kind: nullopt means nothing was thrown. An exception other
// than CryptoError is not caught here and fails the test itself. The result of f is dropped, so a
// caller who cares about the value has to check it inside f.
template<typename F> std::optional<Kind> failureOf(F&& f)
{
    try {
        f();
        return std::nullopt;
    } catch (const CryptoError& error) {
        return error.kind();
    }
}

// The opened plaintext is thrown away, so nullopt only says that the box opened, not that it held
// the right bytes.
std::optional<Kind> openFailure(QByteArrayView box, const P256PrivateKey& key, QByteArrayView label)
{
    return failureOf([&] { NoteBox::open(box, key, label); });
}

// The generator is seeded, so the same size and seed give the same bytes on each run and a failure
// can be repeated. The array starts uninitialized; the loop has to write every byte of it.
QByteArray noise(qsizetype size, quint32 seed)
{
    QByteArray bytes(size, Qt::Uninitialized);
    QRandomGenerator generator(seed);
    for (char& byte : bytes)
        byte = char(generator.bounded(256));
    return bytes;
}

// The exported text is parsed back into an object because the commands to Node carry the key as
// nested JSON. It holds the private key: Node opens boxes with it.
QJsonObject jwkOf(const P256PrivateKey& key)
{
    return QJsonDocument::fromJson(KeyJWK::exportKey(key)).object();
}

QString text(QByteArrayView label)
{
    return QString::fromLatin1(label);
}

// The order matters to the interop test, which pairs each label with the one after it, and the
// last with the first. That test counts to a literal 4, so a label added here is left out there
// until its bounds change too.
const QByteArrayView labels[] = { NoteBox::noteLabel, NoteBox::linkLabel, NoteBox::voiceLabel, TranscriptSeal::label };

} // namespace

// Each byte string may have one text only. "QQ==" is the bits 010000 010000: eight of them make
// "A" and the four left over are zero. "QR==" ends in 0001 instead, would give the same "A", and
// so must be refused.
TEST(StrictBase64, TakesOnlyCanonicalPaddedText)
{
    const struct
    {
        const char* text;
        // nullopt stands for a refusal, which is not the same as no bytes: the empty text is valid
        // and decodes to an empty array.
        std::optional<QByteArray> bytes;
    } cases[] = {
        { "", QByteArray() },
        { "QQ==", QByteArray("A") },
        { "QUI=", QByteArray("AB") },
        { "QUJD", QByteArray("ABC") },
        { "QQ", std::nullopt }, // no padding
        { "QQ=", std::nullopt },
        { " QQ==", std::nullopt }, // white space
        { "QQ==\n", std::nullopt },
        { "QU\nI=", std::nullopt },
        { "Q-_=", std::nullopt }, // base64url
        { "QR==", std::nullopt }, // non-zero pad bits
        { "QUJ=", std::nullopt },
        { "Q===", std::nullopt },
        { "====", std::nullopt },
        { "QQ==QQ==", std::nullopt }, // padding inside
        { "QQ=A", std::nullopt },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(decodeBase64Strict(QByteArrayView(c.text)), c.bytes);
        // The text overload has to agree with the byte overload on every row.
        EXPECT_EQ(decodeBase64Strict(QString::fromLatin1(c.text)), c.bytes);
    }
    // Four characters long with its padding in place, so neither length nor padding explains the
    // refusal, only the character outside ASCII.
    EXPECT_EQ(decodeBase64Strict(u"QQ\u00e9="), std::nullopt);
    // Sizes 0 to 69 pass through each remainder by three, so texts with no, one and two padding
    // characters all make the round trip.
    for (int size = 0; size < 70; ++size) {
        const QByteArray bytes = noise(size, quint32(size));
        EXPECT_EQ(decodeBase64Strict(QByteArrayView(encodeBase64(bytes))), bytes) << size;
    }
    // A key text cut by one character or grown by one is no key text.
    const QByteArray key = encodeBase64(P256PrivateKey::generate().publicKey().x963());
    // 65 bytes are 21 groups of three and two bytes over, so 22 groups of four characters, the
    // last with one "=". Cut to 87 or grown to 89, the text is no longer a multiple of four.
    ASSERT_EQ(key.size(), 88);
    EXPECT_FALSE(decodeBase64Strict(QByteArrayView(key).chopped(1)));
    EXPECT_FALSE(decodeBase64Strict(QByteArrayView(QByteArray(key + "A"))));
}

// The fixed vector asks for 42 bytes, more than the 32 of one SHA-256 output, so it also covers
// the second expansion step. It leaves salt and info empty; the question to Node fills both.
TEST(KeyAgreement, HkdfMatchesTheRfcAndNode)
{
    // RFC 5869 test case 3: empty salt and info.
    EXPECT_EQ(crypto::hkdfSha256(QByteArray(22, 0x0b), {}, {}, 42).toHex(),
        "8da4e775a563c18f715f802a063c5a31b8a11f5c5ee1879ec3454e5f3c738d2d9d201395faa4b61a96c8");
    const QByteArray ikm = noise(32, 1), salt = noise(13, 2);
    const QJsonObject node = NodePeer().one({ { u"op"_s, u"hkdf"_s }, { u"ikm"_s, QString::fromLatin1(ikm.toHex()) },
        { u"salt"_s, QString::fromLatin1(salt.toHex()) },
        { u"info"_s, QString::fromLatin1(QByteArray("kirun-note-v1").toHex()) }, { u"length"_s, 32 } });
    EXPECT_EQ(crypto::hkdfSha256(ikm, salt, NoteBox::noteLabel, 32).toHex(), node[u"okm"_s].toString().toLatin1());
}

TEST(P256Keys, PrivateScalarsOutsideTheGroupAreRefused)
{
    // The order n of the P-256 group. A private scalar is valid from 1 to n-1, and the rows below
    // sit on both sides of each limit.
    const QByteArray order = QByteArray::fromHex("ffffffff00000000ffffffffffffffffbce6faada7179e84f3b9cac2fc632551");
    QByteArray orderMinusOne = order;
    orderMinusOne[31] = char(0x50);
    const struct
    {
        const char* name;
        QByteArray scalar;
        bool valid;
    } cases[] = {
        { "zero", QByteArray(32, 0), false },
        { "one", QByteArray(31, 0) + '\x01', true },
        { "n-1", orderMinusOne, true },
        { "n", order, false },
        { "2^256-1", QByteArray(32, '\xff'), false },
        { "31 bytes", QByteArray(31, 0x11), false },
        { "33 bytes", QByteArray(33, 0x11), false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto failure = failureOf([&] {
            const P256PrivateKey key = P256PrivateKey::fromRaw(c.scalar);
            // Reached only when fromRaw did not throw. For the scalar one this also shows that the
            // 31 leading zero bytes are kept and not trimmed.
            EXPECT_EQ(key.rawScalar(), c.scalar);
            EXPECT_EQ(key.publicKey().x963().size(), 65);
        });
        EXPECT_EQ(failure, c.valid ? std::nullopt : std::optional(Kind::invalidPrivateKey));
    }
    const P256PrivateKey key = P256PrivateKey::generate();
    EXPECT_EQ(P256PrivateKey::fromRaw(key.rawScalar()).publicKey().x963(), key.publicKey().x963());
}

TEST(P256Keys, OnlyTheUncompressedFormOfAPointIsAPublicKey)
{
    const QByteArray point = P256PrivateKey::generate().publicKey().x963();
    QByteArray hybrid = point;
    // The low bit of Y's last byte picks 0x06 or 0x07, so the prefix agrees with the point and
    // only the form is left as a reason to refuse it.
    hybrid[0] = char(0x06 | (point[64] & 1)); // the library itself would take this one
    QByteArray offCurve = point;
    // An X has at most two Y values on the curve, Y and p - Y. Flipping Y's lowest bit gives
    // neither, short of a vanishing chance, while length and prefix stay right.
    offCurve[64] = char(offCurve[64] ^ 1);
    // The same point in 33 bytes: 0x02 or 0x03 for the parity of Y, then X alone.
    const QByteArray compressed = char(0x02 | (point[64] & 1)) + point.sliced(1, 32);
    const QByteArray longer = point + '\0';
    for (const QByteArray& bytes : { hybrid, offCurve, compressed, point.chopped(1), longer, QByteArray(65, 0) }) {
        SCOPED_TRACE(bytes.toHex().toStdString());
        EXPECT_EQ(failureOf([&] { P256PublicKey::fromX963(bytes); }), Kind::invalidPublicKey);
    }
    EXPECT_EQ(P256PublicKey::fromX963(point).text().size(), 88);
}

// A box is a 65-byte point, a 12-byte nonce, the ciphertext and a 16-byte tag, so 93 bytes more
// than its plaintext. Opening checks the size first, then the point, then the tag, and the kind of
// the error tells which step failed.
TEST(NoteBox, MalformedBoxesFailWithTheirOwnKindInOrder)
{
    const P256PrivateKey key = P256PrivateKey::generate();
    const QByteArray box = NoteBox::seal("x", key.publicKey(), NoteBox::noteLabel);
    ASSERT_EQ(box.size(), 94);
    EXPECT_EQ(NoteBox::open(box, key, NoteBox::noteLabel), "x");

    // Sealing accepts an empty plaintext, but opening wants at least one byte of ciphertext, so
    // the 93-byte result is refused below for its size.
    const QByteArray empty = NoteBox::seal({}, key.publicKey(), NoteBox::noteLabel);
    EXPECT_EQ(empty.size(), 93);
    QByteArray notAPoint = box;
    notAPoint[0] = 0x05;
    QByteArray offCurve = box;
    offCurve[64] = char(offCurve[64] ^ 0x01);
    // The tag's last byte is changed, never replaced: a replacement byte
    // would equal it once in 256 boxes.
    QByteArray lastTagByte = box;
    lastTagByte[box.size() - 1] = char(lastTagByte.back() ^ 0x01);
    const struct
    {
        const char* name;
        QByteArray box;
        Kind kind;
    } cases[] = {
        { "0 bytes", QByteArray(), Kind::incorrectParameterSize },
        { "1 byte", QByteArray(1, 4), Kind::incorrectParameterSize },
        { "65 bytes", box.first(65), Kind::incorrectParameterSize },
        { "93 bytes", box.first(93), Kind::incorrectParameterSize },
        // The size is checked before the key: 93 bytes of nothing is still a size error.
        { "93 zero bytes", QByteArray(93, 0), Kind::incorrectParameterSize },
        { "empty plaintext", empty, Kind::incorrectParameterSize },
        { "first byte not 0x04", notAPoint, Kind::invalidPublicKey },
        { "point off the curve", offCurve, Kind::invalidPublicKey },
        { "tag's last byte changed", lastTagByte, Kind::authenticationFailure },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(openFailure(c.box, key, NoteBox::noteLabel), c.kind);
    }
    // The point in the box is still valid, so a wrong recipient key shows only at the tag, with
    // the same kind as altered bytes.
    EXPECT_EQ(openFailure(box, P256PrivateKey::generate(), NoteBox::noteLabel), Kind::authenticationFailure);
    // A box opens only under the label it was sealed with, which keeps a box made for one use from
    // being taken for another.
    for (const QByteArrayView label : labels) {
        if (label != NoteBox::noteLabel) {
            EXPECT_EQ(openFailure(box, key, label), Kind::authenticationFailure) << text(label).toStdString();
        }
    }
    // Each sealing takes a new one-time key and nonce, so equal plaintexts give different boxes.
    EXPECT_NE(NoteBox::seal("x", key.publicKey(), NoteBox::noteLabel), box);
}

TEST(NoteBox, EverySingleBitFlipIsRefused)
{
    const P256PrivateKey key = P256PrivateKey::generate();
    // The smallest box that opens, with one byte of plaintext, and a longer one with 107.
    for (const qsizetype size : { 94, 200 }) {
        const QByteArray box = NoteBox::seal(noise(size - NoteBox::overhead, 3), key.publicKey(), NoteBox::noteLabel);
        ASSERT_EQ(box.size(), size);
        for (qsizetype offset = 0; offset < size; ++offset) {
            for (int bit = 0; bit < 8; ++bit) {
                QByteArray flipped = box;
                flipped[offset] = char(flipped[offset] ^ (1 << bit));
                const auto failure = openFailure(flipped, key, NoteBox::noteLabel);
                // For offsets 1 to 64, the coordinates of the point, this is the whole check: the
                // flip must fail, but the kind is left open. It also guards the dereferences
                // below.
                ASSERT_TRUE(failure) << "size " << size << " offset " << offset << " bit " << bit;
                if (offset == 0) { // 0x05, 0x06 and 0x07 (the hybrid forms), 0x00, 0x0c, …
                    EXPECT_EQ(*failure, Kind::invalidPublicKey) << "bit " << bit;
                } else if (offset >= 65) {
                    EXPECT_EQ(*failure, Kind::authenticationFailure) << "offset " << offset;
                }
            }
        }
    }
}

TEST(NoteBoxInterop, NodeOpensOursAndWeOpenNodesUnderEveryLabel)
{
    NodePeer node;
    const QJsonObject nodeKey = node.one({ { u"op"_s, u"gen"_s } });
    const P256PublicKey nodePublic = P256PublicKey::fromX963(unb64(nodeKey[u"pub"_s]));
    const P256PrivateKey ours = P256PrivateKey::generate();
    const qsizetype sizes[] = { 1, 1000, qsizetype { 64 } * 1024, qsizetype { 1024 } * 1024 };

    // All commands go to Node in one run. Each label and size adds three, in a fixed order: open
    // our box, seal one for us, open our box under the wrong label. The second loop reads the
    // answers by that order, so both loops must change together.
    QJsonArray commands;
    QList<QByteArray> plaintexts;
    for (int l = 0; l < 4; ++l) {
        const QByteArrayView label = labels[l], other = labels[(l + 1) % 4];
        for (const qsizetype size : sizes) {
            const QByteArray plaintext = noise(size, quint32(size + label.size()));
            plaintexts.append(plaintext);
            const QByteArray box = NoteBox::seal(plaintext, nodePublic, label);
            ASSERT_EQ(box.size(), size + 93);
            commands.append(QJsonObject { { u"op"_s, u"open"_s }, { u"jwk"_s, nodeKey[u"jwk"_s] },
                { u"label"_s, text(label) }, { u"box"_s, b64(box) } });
            commands.append(QJsonObject { { u"op"_s, u"seal"_s }, { u"pub"_s, ours.publicKey().text() },
                { u"label"_s, text(label) }, { u"data"_s, b64(plaintext) } });
            // Under another label, Node must refuse our box.
            commands.append(QJsonObject { { u"op"_s, u"open"_s }, { u"jwk"_s, nodeKey[u"jwk"_s] },
                { u"label"_s, text(other) }, { u"box"_s, b64(box) } });
        }
    }
    const QJsonArray answers = node.run(commands);
    ASSERT_EQ(answers.size(), commands.size());
    int index = 0;
    for (int l = 0; l < 4; ++l) {
        const QByteArrayView label = labels[l], other = labels[(l + 1) % 4];
        for (const qsizetype size : sizes) {
            SCOPED_TRACE(text(label).toStdString() + " " + std::to_string(size));
            // One plaintext serves three commands: index 15 is the sixth group, so plaintext 5,
            // the second size under the second label.
            const QByteArray& plaintext = plaintexts[index / 3];
            EXPECT_EQ(unb64(answers[index][u"data"_s]), plaintext);
            const QByteArray nodeBox = unb64(answers[index + 1][u"box"_s]);
            // TranscriptSeal::open takes no label argument, so boxes under its label are opened
            // through it and the others through NoteBox.
            if (label == TranscriptSeal::label) {
                EXPECT_EQ(TranscriptSeal::open(nodeBox, ours), plaintext);
            } else {
                EXPECT_EQ(NoteBox::open(nodeBox, ours, label), plaintext);
            }
            EXPECT_EQ(openFailure(nodeBox, ours, other), Kind::authenticationFailure);
            // WebCrypto reports a failed decryption by this name, so Node got as far as decrypting
            // and did not stumble over the command.
            EXPECT_EQ(answers[index + 2][u"error"_s].toString(), u"OperationError"_s);
            index += 3;
        }
    }
}

// Both private keys are hashes of fixed texts and the nonce is given, so the box is the same on
// each run. Comparing with Node shows that the two sides agree; the literal texts would also catch
// a change made to both alike.
TEST(NoteBoxInterop, KnownAnswerRecomputedByNode)
{
    const P256PrivateKey recipient = P256PrivateKey::fromRaw(crypto::sha256("kirun test recipient"));
    const P256PrivateKey ephemeral = P256PrivateKey::fromRaw(crypto::sha256("kirun test ephemeral"));
    const QByteArray nonce = QByteArray::fromHex("000102030405060708090a0b");
    const QByteArray box = NoteBox::sealWith("hello", recipient.publicKey(), NoteBox::noteLabel, ephemeral, nonce);

    const QJsonObject node = NodePeer().one(
        { { u"op"_s, u"sealFixed"_s }, { u"pub"_s, recipient.publicKey().text() }, { u"label"_s, u"kirun-note-v1"_s },
            { u"data"_s, b64("hello") }, { u"ephemeral"_s, QString::fromLatin1(ephemeral.rawScalar().toHex()) },
            { u"nonce"_s, QString::fromLatin1(nonce.toHex()) } });
    EXPECT_EQ(b64(box), node[u"box"_s].toString());
    // Compared on its own so that a mismatch in the box can be traced to the key agreement or to
    // the steps after it.
    EXPECT_EQ(crypto::sharedSecret(ephemeral, recipient.publicKey()).toHex(), node[u"shared"_s].toString().toLatin1());
    EXPECT_EQ(box.toBase64(),
        "BB3FOINPcSeFGwdCQTaEzHhc1byd0eIK4m1TFEVbsE1TrI+Olr4pllcKyFZHz8aIu2AraQS1AYgx9p8KAbI1L8kAAQIDBAUGBwgJCgtOuE2+"
        "gHoycdAKDQ2JY1NvdhhJMtc=");
    EXPECT_EQ(recipient.publicKey().text(),
        u"BIuqW4Dp8P4w3LkCYvLYSqqcXQSIqNG0XjPEpZv+TO6M5/ogo+GQK7AVs+6UGqIyGg/D9veGXMn2bFcODEVeTqc=");
    EXPECT_EQ(NoteBox::open(box, recipient, NoteBox::noteLabel), "hello");
}

// A shared secret is the X coordinate as 32 bytes. Code that treats it as a number may drop a
// leading zero byte and derive another key, which would break about one box in 256.
TEST(NoteBoxInterop, ASharedSecretWithALeadingZeroKeepsItsLength)
{
    const P256PrivateKey recipient = P256PrivateKey::generate();
    std::optional<P256PrivateKey> ephemeral;
    // About one candidate in 256 fits, so 20000 tries practically never run out; the bound keeps a
    // broken key agreement from looping for ever.
    for (int tries = 0; tries < 20000 && !ephemeral; ++tries) {
        P256PrivateKey candidate = P256PrivateKey::generate();
        if (crypto::sharedSecret(candidate, recipient.publicKey())[0] == 0)
            ephemeral = std::move(candidate);
    }
    ASSERT_TRUE(ephemeral);
    const QByteArray shared = crypto::sharedSecret(*ephemeral, recipient.publicKey());
    ASSERT_EQ(shared.size(), 32);
    const QByteArray box = NoteBox::sealWith(
        "leading zero", recipient.publicKey(), NoteBox::noteLabel, *ephemeral, crypto::randomBytes(12));
    const QJsonArray answers = NodePeer().run({
        QJsonObject { { u"op"_s, u"open"_s }, { u"jwk"_s, jwkOf(recipient) }, { u"label"_s, u"kirun-note-v1"_s },
            { u"box"_s, b64(box) } },
        QJsonObject { { u"op"_s, u"shared"_s }, { u"d"_s, QString::fromLatin1(recipient.rawScalar().toHex()) },
            { u"pub"_s, ephemeral->publicKey().text() } },
    });
    EXPECT_EQ(unb64(answers[0][u"data"_s]), "leading zero");
    // Node computes the secret from the other side, the recipient's private key and the one-time
    // public key. Compared as hex, a dropped zero byte would show as two missing digits.
    EXPECT_EQ(answers[1][u"shared"_s].toString().toLatin1(), shared.toHex());
}
