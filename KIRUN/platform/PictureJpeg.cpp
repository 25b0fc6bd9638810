#include "KirunKit/core/WorkAway.h"
#include "platform/Platform.h"

#include <QCoro/QCoroFuture>
#include <QtConcurrent/QtConcurrentRun>

#include <array>

namespace kirun::platform {

namespace {

PreparedPicture smallEnough(const QByteArray& data, const JpegEncoder& encoder)
{
    if (const std::optional<PictureProblem> problem = pictureProblem(data))
        return { std::nullopt, *problem };
    // Each step decodes and scales anew; at most four encodings are made.
    for (const double quality : std::array { 0.85, 0.7, 0.5, 0.35 }) {
        std::optional<QByteArray> jpeg = encoder(data, pictureMaxSide, quality);
        if (jpeg && jpeg->size() <= pictureMaxBytes)
            return { std::move(jpeg) };
    }
    return {};
}

// Started outside the coroutine: g++ 12 destroys a coroutine's parameters
// twice when a lambda inside it takes them over.
QFuture<PreparedPicture> inBackground(QByteArray data, JpegEncoder encoder)
{
    return QtConcurrent::run(
        &workAwayPool(), [data = std::move(data), encoder = std::move(encoder)] { return smallEnough(data, encoder); });
}

} // namespace

QCoro::Task<PreparedPicture> pictureJPEG(QByteArray data, JpegEncoder encoder)
{
    co_return co_await inBackground(data, encoder);
}

} // namespace kirun::platform
