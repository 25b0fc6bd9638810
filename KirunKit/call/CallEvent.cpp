/*
 * Turns a call event into one line of text by visiting the variant with an overload for each
 * alternative. An alternative added to CallEvent needs an overload here, or the visit does not
 * compile.
 */
#include "KirunKit/call/CallEvent.h"

using namespace Qt::StringLiterals;

namespace kirun {

namespace {

// Real text is quoted, so a value of "none" differs from an absent one.
QString optionalText(const std::optional<QString>& text)
{
    return text ? u'"' + *text + u'"' : u"none"_s;
}

struct Describer
{
    QString operator()(const call::PartnerJoined& e) const
    {
        // One arg call with several strings fills the placeholders in a single pass, so a "%2"
        // inside a partner's name stays as it is.
        return u"partnerJoined(%1, %2, %3, %4)"_s.arg(
            e.name, optionalText(e.lang), optionalText(e.user), e.keep ? u"keep"_s : u"no keep"_s);
    }
    QString operator()(const call::Transcript& e) const
    {
        return u"transcript(%1, %2, %3, %4, \"%5\")"_s.arg(e.speaker, e.speakerName, e.listener, e.kind, e.delta);
    }
    QString operator()(const call::Levels& e) const
    {
        return u"levels(%1, %2, %3)"_s.arg(e.me).arg(e.translation).arg(e.peer);
    }
    QString operator()(const call::Translator& e) const
    {
        return e.present ? u"translator(present)"_s : u"translator(gone)"_s;
    }
    QString operator()(const call::PartnerLeft&) const { return u"partnerLeft"_s; }
    QString operator()(const call::Reconnecting&) const { return u"reconnecting"_s; }
    QString operator()(const call::Reconnected&) const { return u"reconnected"_s; }
    QString operator()(const call::Disconnected&) const { return u"disconnected"_s; }
    QString operator()(const call::CallEnded&) const { return u"callEnded"_s; }
};

} // namespace

QString describe(const CallEvent& event)
{
    return std::visit(Describer {}, event);
}

} // namespace kirun
