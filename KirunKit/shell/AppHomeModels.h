#pragma once

#include "KirunKit/shell/HomeSession.h"

namespace kirun {

class AuthSession;

// The signed-in window's models as far as they exist: the planned calls
// (loaded) and the busy calendar (refreshed). Kinds not built yet are absent,
// and their sections show a placeholder.
class AppHomeModels : public HomeModels
{
public:
    explicit AppHomeModels(AuthSession& session);

    QObject* make(Kind kind, QObject* owner) override;
    QCoro::Task<void> load(Kind kind, QObject* model) override;
    QCoro::Task<void> receiveNotes(QObject*) override { co_return; }
    QCoro::Task<void> syncBadge(QObject*) override { co_return; }
    int unreadTotal(QObject*) override { return 0; }

private:
    AuthSession& m_session;
};

} // namespace kirun
