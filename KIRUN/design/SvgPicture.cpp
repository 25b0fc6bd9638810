#include "SvgPicture.h"

#include <QPainter>
#include <QQmlContext>
#include <QQmlFile>

namespace kirun::design {

SvgPicture::SvgPicture(QQuickItem* parent)
    : PaintedImageItem(parent)
{
    setAntialiasing(true);
}

void SvgPicture::setSource(const QUrl& source)
{
    if (source == m_source)
        return;
    m_source = source;
    if (isComponentComplete())
        load();
    Q_EMIT sourceChanged();
}

void SvgPicture::componentComplete()
{
    PaintedImageItem::componentComplete();
    load();
}

void SvgPicture::load()
{
    // A relative address is read from the folder of the QML file that set
    // it. Only files on this machine (the app's resources among them): a
    // picture is never fetched.
    const QQmlContext* context = qmlContext(this);
    const QString file = QQmlFile::urlToLocalFileOrQrc(context ? context->resolvedUrl(m_source) : m_source);
    const bool wasValid = valid();
    if (file.isEmpty() || !m_renderer.load(file))
        m_renderer.load(QByteArray());
    update();
    if (valid() != wasValid)
        Q_EMIT validChanged();
}

void SvgPicture::paint(QPainter* painter)
{
    if (!m_renderer.isValid() || width() <= 0 || height() <= 0)
        return;
    QSizeF drawn = m_renderer.viewBoxF().size();
    if (drawn.isEmpty())
        drawn = size();
    drawn.scale(size(), Qt::KeepAspectRatio);
    const QRectF target(QPointF((width() - drawn.width()) / 2, (height() - drawn.height()) / 2), drawn);
    m_renderer.render(painter, target);
}

} // namespace kirun::design

#include "moc_SvgPicture.cpp"
