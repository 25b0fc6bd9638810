#pragma once

#include <QCoro/QCoroTask>
#include <QString>

#include <functional>
#include <memory>

namespace kirun {

// One recording from the microphone into an AAC (.m4a) file: the platform
// side of the voice recorder.
class VoiceCapture
{
public:
    virtual ~VoiceCapture() = default;

    // Starts recording into the file for at most `maxSeconds`; false when
    // the platform refuses.
    virtual bool record(const QString& file, double maxSeconds) = 0;
    // Ends the recording; the file is complete when this returns.
    virtual void stop() = 0;
    // Removes the file of a stopped recording.
    virtual void deleteRecording() = 0;
    virtual bool isRecording() const = 0;
    // Seconds recorded so far.
    virtual double currentTime() const = 0;
    // The average input power since the last call, in dBFS (0 = full scale).
    virtual float averagePower() = 0;
};

// What the recorder needs of the platform: whether recording is allowed
// (on this desktop: an input device exists and opens), and a new capture
// (nullptr when none can be made).
struct VoiceCaptureSeams
{
    std::function<QCoro::Task<bool>()> permission;
    std::function<std::unique_ptr<VoiceCapture>()> make;
};

} // namespace kirun
