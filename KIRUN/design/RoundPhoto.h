#pragma once

#include <QImage>
#include <QPointer>
#include <QQuickPaintedItem>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

class QNetworkReply;

namespace kirun::design {

// A downloaded picture drawn to fill its item (keeping its proportions,
// overflow cut off) inside a rounded shape. Only web addresses load: the
// avatar hands over an address it has already checked; anything else stays
// empty. While loading and after a failure nothing is drawn.
class RoundPhoto : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QUrl source READ source WRITE setSource NOTIFY sourceChanged)
    Q_PROPERTY(qreal radius READ radius WRITE setRadius NOTIFY radiusChanged)
    Q_PROPERTY(Status status READ status NOTIFY statusChanged)

public:
    enum class Status { Null, Loading, Ready, Error };
    Q_ENUM(Status)

    explicit RoundPhoto(QQuickItem* parent = nullptr);
    ~RoundPhoto() override;

    QUrl source() const { return m_source; }
    void setSource(const QUrl& source);
    qreal radius() const { return m_radius; }
    void setRadius(qreal radius);
    Status status() const { return m_status; }

    void paint(QPainter* painter) override;

Q_SIGNALS:
    void sourceChanged();
    void radiusChanged();
    void statusChanged();

protected:
    void componentComplete() override;

private:
    void load();
    void setStatus(Status status);

    QUrl m_source;
    qreal m_radius = 0;
    Status m_status = Status::Null;
    QImage m_image;
    QPointer<QNetworkReply> m_reply;
};

} // namespace kirun::design
