/*
 * Holds the open card and its close action; both are cleared before the action runs, so an action
 * that calls `present` keeps its new card.
 */
#include "design/MacModals.h"

namespace kirun::design {

void MacModals::present(QQmlComponent* content, const QJSValue& onClose)
{
    m_onClose = onClose;
    m_content = content;
    ++m_revision;
    Q_EMIT contentChanged();
}

void MacModals::dismiss()
{
    // Copied because the member is cleared before the call.
    const QJSValue onClose = m_onClose;
    const bool wasOpen = m_content != nullptr;
    m_content = nullptr;
    m_onClose = QJSValue();
    if (wasOpen)
        Q_EMIT contentChanged();
    // Run last: the action may present another card.
    if (onClose.isCallable())
        onClose.call();
}

} // namespace kirun::design

#include "moc_MacModals.cpp"
