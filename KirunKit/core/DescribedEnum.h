#pragma once

#include <QLatin1StringView>
#include <QStringView>

#include <boost/describe/enumerators.hpp>
#include <boost/mp11/algorithm.hpp>

#include <optional>

namespace kirun {

// The name of a described enumerator as written in the code; empty for a
// value that names none.
template<typename Enum> QLatin1StringView enumeratorName(Enum value)
{
    QLatin1StringView name;
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<Enum>>([&](auto enumerator) {
        if (enumerator.value == value)
            name = QLatin1StringView(enumerator.name);
    });
    return name;
}

// The enumerator whose name is exactly `text`; nothing for any other text.
template<typename Enum> std::optional<Enum> enumeratorNamed(QStringView text)
{
    std::optional<Enum> found;
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<Enum>>([&](auto enumerator) {
        if (!found && text == QLatin1StringView(enumerator.name))
            found = enumerator.value;
    });
    return found;
}

} // namespace kirun
