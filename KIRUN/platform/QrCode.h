#pragma once

#include <QByteArray>
#include <QImage>
#include <QQuickPaintedItem>
#include <QString>
#include <QtQml/qqmlregistration.h>

class QPainter;

namespace kirun::platform {

// The QR code of `text` as libqrencode makes it from the text's UTF-8 bytes
// (no terminator, no byte-order mark) at the highest error correction (H):
// one pixel per module, black on white, with a white margin of one module.
// A null image when the text cannot be encoded (too long for any version).
QImage qrModules(const QString& text);

// The code of `text` as the app shows it, filling `square`: the modules
// enlarged ten times and drawn without smoothing, so they keep hard edges
// at any size, and the app's mark on a small white plate in the centre.
// The plate never covers the patterns a reader finds the code by: it is
// smaller where they come near the centre, and left out where they sit in
// it. A text that cannot be encoded leaves the mark alone on white.
void paintQrWithMark(QPainter& painter, const QRectF& square, const QString& text);

// The side of the mark's plate over the code of `text`, as a part of the
// code's side: 0.23 at most, 0 when the mark is left out.
double qrPlateSide(const QString& text);

// A drawing of codes and the mark (greys only) in 8-bit grey. A grey
// pixel's channels are its grey, so one is copied: Qt's own conversion goes
// through colour spaces and took longer than compressing the file.
QImage qrGrey(const QImage& drawing);

// The PNG file of the code: 1152 × 1152 pixels in 8-bit grey, the 1024-pixel
// code square inside a white border of 64 pixels.
QByteArray qrPng(const QString& text);
inline constexpr int qrPngSide = 1152;
inline constexpr int qrPngBorder = 64;

// The file name a saved code is offered under: "KIRUN-<nick>.png", or
// "KIRUN-page.png" without a nickname.
QString qrFileName(const QString& nick);

// The code with its mark for QML, square in whatever size it is given:
//     QrCode { width: 260; height: 260; text: page.link }
// and its PNG saved where the person chose (see FilePicker):
//     const problem = code.saveImage(path) // "" when saved
class QrCode : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)

public:
    explicit QrCode(QQuickItem* parent = nullptr);

    QString text() const { return m_text; }
    void setText(const QString& text);

    void paint(QPainter* painter) override;

    // Writes the PNG of the code to `path`, whole or not at all; the
    // system's description of a failure, "" on success.
    Q_INVOKABLE QString saveImage(const QString& path) const;
    Q_INVOKABLE static QString fileName(const QString& nick);

Q_SIGNALS:
    void textChanged();

private:
    QString m_text;
};

} // namespace kirun::platform
