#pragma once

#include "KirunKit/pages/MyPageModel.h"
#include "platform/Platform.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace kirun::app {

// A picked picture on its way to a page: read from the chosen file, made a
// JPEG of at most 1600 pixels and 2,000,000 bytes off the main thread, then
// uploaded as a work's picture or the company's logo. A file that cannot be
// used says why in the section's error line (damaged, a kind no reader here
// knows such as HEIC, too large to decode) and sends nothing. The work goes
// on when the view that started it goes, and holds the page until it ends.
class PagePictures : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // Bumped whenever an upload starts or ends, so a binding that asks
    // isUploading() is evaluated again.
    Q_PROPERTY(int revision READ revision NOTIFY uploadsChanged)

public:
    using QObject::QObject;

    int revision() const { return m_revision; }
    // Whether a work's picture (by the work's local id) or a page's logo (by
    // the page's local id) is on its way up.
    Q_INVOKABLE bool isUploading(const QString& key) const { return m_uploads.contains(key); }

    Q_INVOKABLE void uploadWork(kirun::pages::MyPageModel* page, const QString& localID, const QString& path);
    Q_INVOKABLE void uploadLogo(kirun::pages::MyPageModel* page, const QString& path);

    // The text shown for a picture that cannot be used.
    static QString problemText(platform::PictureProblem problem);

Q_SIGNALS:
    void uploadsChanged();

private:
    enum class Target { work, logo };
    static QCoro::Task<> upload(
        QPointer<PagePictures> self, QPointer<pages::MyPageModel> page, Target target, QString key, QString path);
    void setUploading(const QString& key, bool uploading);

    QStringList m_uploads;
    int m_revision = 0;
};

} // namespace kirun::app
