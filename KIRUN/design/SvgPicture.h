#pragma once

#include "PaintedImageItem.h"

#include <QSvgRenderer>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace kirun::design {

// A picture from an SVG file of the app (or a local file), drawn over the
// item at its size in device pixels, fitted and centred. It draws through
// QSvgRenderer itself: the first picture Qt Quick's Image reads makes Qt list
// every image format it can read, which loads all of Qt's image plugins and
// their libraries — the welcome screen's first frame paid a sixth of its
// time for that.
class SvgPicture : public kirun::design::PaintedImageItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QUrl source READ source WRITE setSource NOTIFY sourceChanged)
    // False when the source could not be read as an SVG.
    Q_PROPERTY(bool valid READ valid NOTIFY validChanged)

public:
    explicit SvgPicture(QQuickItem* parent = nullptr);

    QUrl source() const { return m_source; }
    void setSource(const QUrl& source);
    bool valid() const { return m_renderer.isValid(); }

    void paint(QPainter* painter) override;

protected:
    void componentComplete() override;

Q_SIGNALS:
    void sourceChanged();
    void validChanged();

private:
    void load();

    QUrl m_source;
    QSvgRenderer m_renderer;
};

} // namespace kirun::design
