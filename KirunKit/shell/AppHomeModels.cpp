#include "KirunKit/shell/AppHomeModels.h"

#include "KirunKit/scheduling/BusyCalendar.h"
#include "KirunKit/scheduling/CallsModel.h"

namespace kirun {

AppHomeModels::AppHomeModels(AuthSession& session)
    : m_session(session)
{ }

QObject* AppHomeModels::make(Kind kind, QObject* owner)
{
    switch (kind) {
    case Kind::calls:
        return new CallsModel(m_session, owner);
    case Kind::busy:
        return new BusyCalendar(m_session, owner);
    case Kind::people:
    case Kind::requests:
        return nullptr;
    }
    return nullptr;
}

QCoro::Task<void> AppHomeModels::load(Kind kind, QObject* model)
{
    if (kind == Kind::calls) {
        if (auto* calls = qobject_cast<CallsModel*>(model))
            co_await calls->load();
    } else if (kind == Kind::busy) {
        if (auto* busy = qobject_cast<BusyCalendar*>(model))
            co_await busy->refresh();
    }
}

} // namespace kirun
