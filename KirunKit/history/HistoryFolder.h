#pragma once

#include <QString>

namespace kirun::history {

// Makes "<base>/History/<account>" ready for a store: every folder this
// creates, and the two store folders in any case, are private to the user
// (0700). Returns the account folder, or an empty text when it cannot be made
// private (a file in the way, a folder of someone else).
QString prepareAccountFolder(const QString& baseFolder, const QString& account);

// Creates the store file private to the user (0600) when it is missing, and
// makes an existing one and its journal files private. False when that fails.
bool prepareStoreFile(const QString& filePath);

} // namespace kirun::history
