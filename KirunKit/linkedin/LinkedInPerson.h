#pragma once

#include "KirunKit/api/People.h"

#include <QObject>
#include <QString>

namespace kirun {

// The KIRUN account of a contact as the person "Write" opens: a value the
// screen hands on unchanged to the conversations section.
struct LinkedInPerson
{
    Q_GADGET
    Q_PROPERTY(QString name READ name)
    Q_PROPERTY(bool valid READ valid)

public:
    Person person;

    QString name() const { return person.name; }
    bool valid() const { return person.hasAccount(); }

    friend bool operator==(const LinkedInPerson&, const LinkedInPerson&) = default;
};

} // namespace kirun
