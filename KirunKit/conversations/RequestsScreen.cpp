/*
 * Turns the model's pending requests into maps for the view and carries out declining and
 * blocking. An action starts from a request id, looks the request up with find() and hands a copy
 * to run(), which awaits the model's coroutine and then settles the problem line. Blocking takes
 * two steps: askBlock() remembers the request, and confirmBlock() or cancelBlock() ends that
 * state. The cards are not cached: a change of the list, the model or the interface language emits
 * cardsChanged, and cards() builds them anew.
 */
#include "KirunKit/conversations/RequestsScreen.h"

#include "KirunKit/conversations/RowTexts.h"
#include "KirunKit/core/Rewatch.h"
#include "KirunKit/design/InterfaceLocale.h"
#include "KirunKit/people/RequestsModel.h"

#include <QVariantMap>

using namespace Qt::StringLiterals;

namespace kirun {

RequestsScreen::RequestsScreen(QObject* parent)
    : QObject(parent)
{
    connect(&InterfaceLocale::instance(), &InterfaceLocale::localeIDChanged, this, &RequestsScreen::cardsChanged);
}

QObject* RequestsScreen::modelObject() const
{
    return m_model;
}

void RequestsScreen::setModel(QObject* model)
{
    // An object that is not a RequestsModel casts to null and counts as no model, which leaves
    // cards() empty and loaded() false.
    if (!rewatch(m_model, qobject_cast<RequestsModel*>(model), this, [this](RequestsModel* requests) {
            connect(requests, &RequestsModel::requestsChanged, this, &RequestsScreen::cardsChanged);
            // The loaded property notifies through cardsChanged as well, so this signal has to
            // lead there too.
            connect(requests, &RequestsModel::loadedChanged, this, &RequestsScreen::cardsChanged);
        }))
        return;
    Q_EMIT modelChanged();
    Q_EMIT cardsChanged();
}

QVariantList RequestsScreen::cards() const
{
    QVariantList cards;
    if (!m_model)
        return cards;
    const QString localeID = interfaceLocaleID();
    // Read once, so that the ages of all the cards are measured from the same instant.
    const QDateTime now = QDateTime::currentDateTime();
    for (const MessageRequest& request : m_model->requests()) {
        const MessageRequest::Sender& from = request.from;
        cards.append(QVariantMap {
            { u"id"_s, request.id },
            { u"name"_s, from.name },
            { u"photoUrl"_s, from.photoUrl.value_or(QString()) },
            { u"lang"_s, from.lang ? from.lang->toUpper() : QString() },
            { u"nick"_s, from.nick ? u"@"_s + *from.nick : QString() },
            { u"pageName"_s, request.page ? request.page->name.value_or(QString()) : QString() },
            { u"age"_s, ConversationTexts::requestAge(request.createdAt, now, localeID) },
            { u"lastText"_s, request.lastText.value_or(QString()) },
        });
    }
    return cards;
}

bool RequestsScreen::loaded() const
{
    return m_model && m_model->loaded();
}

QString RequestsScreen::blockingName() const
{
    return m_blockingName;
}

std::optional<MessageRequest> RequestsScreen::find(const QString& requestID) const
{
    if (!m_model)
        return std::nullopt;
    for (const MessageRequest& request : m_model->requests()) {
        if (request.id == requestID)
            return request;
    }
    return std::nullopt;
}

void RequestsScreen::setProblem(const QString& problem)
{
    if (problem == m_problem)
        return;
    m_problem = problem;
    Q_EMIT problemChanged();
}

template<typename Action> void RequestsScreen::run(MessageRequest request, Action action)
{
    // The lambda captures nothing on purpose: it is a temporary that dies at the end of this
    // statement, while its parameters are copied into the coroutine's frame and live across the
    // wait.
    [](QPointer<RequestsScreen> self, QPointer<RequestsModel> model, MessageRequest req, Action act) -> QCoro::Task<> {
        if (!model)
            co_return;
        try {
            co_await act(*model, std::move(req));
        } catch (const APIError& error) {
            // The screen may have gone during the wait, so self is tested again. A cancelled call
            // leaves the earlier problem line standing.
            if (self && !error.isCancelled())
                self->setProblem(error.userMessage());
            co_return;
        }
        if (self)
            self->setProblem(QString());
    }(this, m_model, std::move(request), std::move(action));
}

void RequestsScreen::load()
{
    if (!m_model)
        return;
    // Nothing of the screen is needed after the wait, so only the model goes in.
    [](QPointer<RequestsModel> model) -> QCoro::Task<> {
        if (model)
            co_await model->load();
    }(m_model);
}

void RequestsScreen::decline(const QString& requestID)
{
    // An id that is no longer in the list does nothing, as when the list changed after the card
    // was drawn.
    if (const std::optional<MessageRequest> request = find(requestID))
        run(*request, [](RequestsModel& model, MessageRequest r) { return model.decline(std::move(r)); });
}

void RequestsScreen::askBlock(const QString& requestID)
{
    const std::optional<MessageRequest> request = find(requestID);
    if (!request)
        return;
    m_blocking = request->id;
    // A copy, so the question keeps its name even if the request leaves the list meanwhile.
    m_blockingName = request->from.name;
    Q_EMIT blockingChanged();
}

void RequestsScreen::confirmBlock()
{
    if (!m_blocking)
        return;
    // Must come before cancelBlock(), which empties m_blocking. The question then closes even when
    // the request is no longer found.
    const std::optional<MessageRequest> request = find(*m_blocking);
    cancelBlock();
    if (request)
        run(*request, [](RequestsModel& model, MessageRequest r) { return model.block(std::move(r)); });
}

void RequestsScreen::cancelBlock()
{
    if (!m_blocking)
        return;
    m_blocking.reset();
    m_blockingName.clear();
    Q_EMIT blockingChanged();
}

} // namespace kirun

#include "moc_RequestsScreen.cpp"
