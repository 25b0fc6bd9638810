#pragma once

#include "KirunKit/setup/SamplePlayback.h"
#include "voice/MediaPlayback.h"

namespace kirun::app {

// A voice sample through the app's one media player, made for one sample and
// dropped after it.
class MediaSamplePlayback final : public SamplePlayback
{
    Q_OBJECT

public:
    explicit MediaSamplePlayback(QObject* parent = nullptr);

    void play(const QUrl& source) override;
    void pause() override;

private:
    voice::MediaPlayback m_playback;
};

} // namespace kirun::app
