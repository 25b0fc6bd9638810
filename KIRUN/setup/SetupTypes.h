#pragma once

// The setup and settings types in QML.
#include "KirunKit/app/AppModel.h"
#include "KirunKit/setup/ProfileModel.h"
#include "KirunKit/setup/SamplePlayer.h"
#include "KirunKit/setup/SettingsModel.h"
#include "KirunKit/setup/SetupModel.h"
#include "KirunKit/setup/SignInsModel.h"
#include "MediaSamplePlayback.h"

#include <QQmlEngine>

namespace kirun::app {

struct SetupModelForeign
{
    Q_GADGET
    QML_FOREIGN(kirun::SetupModel)
    QML_NAMED_ELEMENT(SetupModel)
};

struct SettingsModelForeign
{
    Q_GADGET
    QML_FOREIGN(kirun::SettingsModel)
    QML_NAMED_ELEMENT(SettingsModel)
};

struct SignInsModelForeign
{
    Q_GADGET
    QML_FOREIGN(kirun::SignInsModel)
    QML_NAMED_ELEMENT(SignInsModel)
};

struct ProfileModelForeign
{
    Q_GADGET
    QML_FOREIGN(kirun::ProfileModel)
    QML_NAMED_ELEMENT(ProfileModel)
    QML_UNCREATABLE("The settings make it")
};

// The root model's type, so screens can take it as a typed property; the one
// instance is the `Kirun` module's AppModel singleton.
struct AppModelTypeForeign
{
    Q_GADGET
    QML_FOREIGN(kirun::AppModel)
    QML_ANONYMOUS
};

struct SamplePlayerForeign
{
    Q_GADGET
    QML_FOREIGN(kirun::SamplePlayer)
    QML_ANONYMOUS
};

// A screen's sample player, playing through Qt Multimedia.
class MediaSamplePlayer : public kirun::SamplePlayer
{
    Q_OBJECT
    QML_NAMED_ELEMENT(SamplePlayer)

public:
    explicit MediaSamplePlayer(QObject* parent = nullptr)
        : SamplePlayer([] { return std::make_unique<MediaSamplePlayback>(); }, parent)
    { }
};

} // namespace kirun::app
