#pragma once

// The conversation with one person as QML sees it: its state, its timeline
// and the items of a note's menu; and the clipboard its "Copy" writes to.
#include "KirunKit/conversations/ChatTimeline.h"
#include "KirunKit/conversations/NoteRules.h"
#include "KirunKit/conversations/PersonView.h"
#include "KirunKit/conversations/TimelineRules.h"
#include "platform/ShareActions.h"

#include <QObject>
#include <QtQml/qqml.h>

namespace kirun::app {

// `PersonViewState { section: …; recorder: … }`
struct PersonViewStateForeign
{
    Q_GADGET
    QML_FOREIGN(kirun::PersonView)
    QML_NAMED_ELEMENT(PersonViewState)
};

struct ChatTimelineForeign
{
    Q_GADGET
    QML_FOREIGN(kirun::ChatTimeline)
    QML_NAMED_ELEMENT(ChatTimeline)
    QML_UNCREATABLE("A conversation owns its timeline")
};

namespace NoteMenuForeign {
Q_NAMESPACE
QML_FOREIGN_NAMESPACE(kirun::NoteMenu)
QML_NAMED_ELEMENT(NoteMenuItem)
} // namespace NoteMenuForeign

// The numbers of the drag that reveals message times, and the clipboard.
class TimelineMath : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(double maxReveal READ maxReveal CONSTANT)

public:
    using QObject::QObject;

    double maxReveal() const { return RevealMath::maxReveal; }
    // The reveal after a drag step; the current one when the step does not count.
    Q_INVOKABLE double dragged(double w, double h, bool rightToLeft, double current) const
    {
        return RevealMath::dragged(w, h, rightToLeft).value_or(current);
    }
    Q_INVOKABLE double contentOffset(double reveal, bool slides, bool rightToLeft) const
    {
        return RevealMath::contentOffset(reveal, slides, rightToLeft);
    }
    Q_INVOKABLE double labelOffset(double reveal, bool rightToLeft) const
    {
        return RevealMath::labelOffset(reveal, rightToLeft);
    }
    Q_INVOKABLE double labelOpacity(double reveal) const { return RevealMath::labelOpacity(reveal); }
    // Writes the text to the clipboard as plain text, in place of what it held.
    Q_INVOKABLE void copy(const QString& text) const { platform::copyText(text); }
};

} // namespace kirun::app
