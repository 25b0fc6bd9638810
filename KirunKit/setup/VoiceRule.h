#pragma once

#include "KirunKit/app/Catalog.h"

#include <QString>

#include <optional>

namespace kirun {

// The voice after choosing a gender: the current one when that gender may
// use it (its own voices and the genderless one), else the gender's default.
QString voiceAfterPicking(Gender gender, const std::optional<QString>& voice);

// "f"/"m" for QML, empty for none.
inline QString genderText(const std::optional<Gender>& gender)
{
    return gender ? genderRawValue(*gender) : QString();
}

} // namespace kirun
