#pragma once

#include "KirunKit/setup/SamplePlayback.h"

#include <QAudioOutput>
#include <QMediaPlayer>

namespace kirun::app {

// A voice sample through Qt Multimedia: a player and an audio output of its
// own, made for one sample and dropped after it.
class MediaSamplePlayback final : public SamplePlayback
{
    Q_OBJECT

public:
    explicit MediaSamplePlayback(QObject* parent = nullptr);

    void play(const QUrl& source) override;
    void pause() override;

private:
    QAudioOutput m_output;
    QMediaPlayer m_player;
};

} // namespace kirun::app
