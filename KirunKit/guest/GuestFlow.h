#pragma once

#include "KirunKit/guest/GuestJoinModel.h"

#include <QObject>
#include <QVariantMap>

#include <memory>
#include <optional>

namespace kirun {

// A guest's path through a call link: makes the room model once and loads
// it, holds the profile the guest joins with (the call shows while there is
// one) and the wrong-password flag the form shows. Once the service has
// answered the join, the room password is forgotten by the model and the
// profile; a refused password keeps it for the form to correct.
class GuestFlow : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString roomID READ roomID WRITE setRoomID NOTIFY roomIDChanged)
    Q_PROPERTY(kirun::GuestJoinModel* model READ model NOTIFY modelChanged)
    Q_PROPERTY(bool inCall READ inCall NOTIFY profileChanged)
    // What the call window joins with ({name, lang, gender?, voice?, password?, keep}).
    Q_PROPERTY(QVariantMap profile READ profileMap NOTIFY profileChanged)
    // Counts join attempts: each one is a fresh call.
    Q_PROPERTY(int attempt READ attempt NOTIFY profileChanged)
    Q_PROPERTY(bool wrongPassword READ wrongPassword WRITE setWrongPassword NOTIFY wrongPasswordChanged)

public:
    explicit GuestFlow(QObject* parent = nullptr);
    ~GuestFlow() override;

    const QString& roomID() const { return m_roomID; }
    void setRoomID(const QString& roomID);
    GuestJoinModel* model() const { return m_model.get(); }
    bool inCall() const { return m_profile.has_value(); }
    const std::optional<GuestProfile>& profile() const { return m_profile; }
    QVariantMap profileMap() const;
    int attempt() const { return m_attempt; }
    bool wrongPassword() const { return m_wrongPassword; }
    void setWrongPassword(bool wrong);

    // Makes the model (once) and loads it; later calls do nothing.
    QCoro::Task<> start();
    Q_INVOKABLE void startNow();
    // The join button: the model's finished profile starts the call.
    Q_INVOKABLE void join();
    // The call refused the password: flag first, then back to the form.
    Q_INVOKABLE void refusePassword();
    // The service accepted the join: the password has served its purpose.
    Q_INVOKABLE void joined();

Q_SIGNALS:
    void roomIDChanged();
    void modelChanged();
    void profileChanged();
    void wrongPasswordChanged();

protected:
    virtual AppModel& app() = 0;
    virtual GuestJoinModel::Seams roomSeams() = 0;

private:
    QString m_roomID;
    std::unique_ptr<GuestJoinModel> m_model;
    std::optional<GuestProfile> m_profile;
    int m_attempt = 0;
    bool m_wrongPassword = false;
};

// A profile as the call window takes it.
QVariantMap guestProfileMap(const GuestProfile& profile);

} // namespace kirun
