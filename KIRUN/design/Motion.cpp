/*
 * Forwards the shared motion preference to QML, reading it afresh each time instead of keeping a
 * copy.
 */
#include "design/Motion.h"

#include "KirunKit/design/MotionPreference.h"

namespace kirun::design {

Motion::Motion(QObject* parent)
    : QObject(parent)
{
    connect(&MotionPreference::shared(), &MotionPreference::reduceMotionChanged, this, &Motion::reducedChanged);
}

bool Motion::reduced() const
{
    return MotionPreference::shared().reduceMotion();
}

} // namespace kirun::design

#include "moc_Motion.cpp"
