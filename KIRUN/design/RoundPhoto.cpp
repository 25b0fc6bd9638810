/*
 * Downloads the source through the QML engine's network manager, decodes it and paints it clipped
 * to a rounded rectangle. Each `load` drops the previous picture and request first, so at most one
 * reply counts, the one in `m_reply`. The status follows that reply from Loading to Ready or
 * Error, and is Null when nothing can be requested.
 */
#include "design/RoundPhoto.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPainter>
#include <QPainterPath>
#include <QQmlEngine>

namespace kirun::design {

namespace {

// Pictures people upload are small; anything larger is not a photo.
constexpr qint64 largestPhoto = qint64 { 8 } * 1024 * 1024;

} // namespace

RoundPhoto::RoundPhoto(QQuickItem* parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

RoundPhoto::~RoundPhoto()
{
    if (m_reply)
        m_reply->abort();
}

void RoundPhoto::setSource(const QUrl& source)
{
    if (source == m_source)
        return;
    m_source = source;
    Q_EMIT sourceChanged();
    // While QML is still creating the item, loading waits for `componentComplete`.
    if (isComponentComplete())
        load();
}

void RoundPhoto::setRadius(qreal radius)
{
    if (qFuzzyCompare(radius, m_radius))
        return;
    m_radius = radius;
    Q_EMIT radiusChanged();
    update();
}

void RoundPhoto::componentComplete()
{
    QQuickPaintedItem::componentComplete();
    load();
}

void RoundPhoto::setStatus(Status status)
{
    if (status == m_status)
        return;
    m_status = status;
    Q_EMIT statusChanged();
}

void RoundPhoto::load()
{
    if (m_reply) {
        // Disconnected first, because `abort` emits `finished` at once and would set the status to
        // Error for a source no longer wanted.
        m_reply->disconnect(this);
        m_reply->abort();
    }
    m_image = QImage();
    update();
    const QString scheme = m_source.scheme();
    QQmlEngine* engine = qmlEngine(this);
    if (!m_source.isValid() || (scheme != u"https" && scheme != u"http") || !engine
        || !engine->networkAccessManager()) {
        setStatus(Status::Null);
        return;
    }
    setStatus(Status::Loading);
    QNetworkRequest request(m_source);
    // Redirects are followed, but not from https down to http.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    QNetworkReply* reply = engine->networkAccessManager()->get(request);
    m_reply = reply;
    // The size is checked as the bytes arrive, without relying on an announced length. Past
    // 8388608 bytes the abort ends in `finished` with an error, so the status becomes Error.
    connect(reply, &QNetworkReply::downloadProgress, this, [reply](qint64 received, qint64) {
        if (received > largestPhoto)
            reply->abort();
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply] {
        reply->deleteLater();
        // A reply that has been replaced must not touch the picture or the status.
        if (reply != m_reply)
            return;
        QImage image;
        if (reply->error() == QNetworkReply::NoError)
            image.loadFromData(reply->readAll());
        // Null after a failed request as well as for data that cannot be decoded.
        if (image.isNull()) {
            setStatus(Status::Error);
            return;
        }
        m_image = std::move(image);
        update();
        setStatus(Status::Ready);
    });
}

void RoundPhoto::paint(QPainter* painter)
{
    if (m_image.isNull() || width() <= 0 || height() <= 0)
        return;
    const QRectF frame(0, 0, width(), height());
    QPainterPath shape;
    shape.addRoundedRect(frame, m_radius, m_radius);
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->setClipPath(shape);
    // Fill the frame, cutting off what overflows.
    const QSizeF scaled = QSizeF(m_image.size()).scaled(frame.size(), Qt::KeepAspectRatioByExpanding);
    // Centred, so the overflow is cut equally on both sides: a 200 by 100 picture in a 50 by 50
    // frame is scaled to 100 by 50 and starts at x = -25.
    const QRectF target(
        (width() - scaled.width()) / 2, (height() - scaled.height()) / 2, scaled.width(), scaled.height());
    painter->drawImage(target, m_image);
}

} // namespace kirun::design

#include "moc_RoundPhoto.cpp"
