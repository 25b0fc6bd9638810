#pragma once

#include <QTemporaryDir>

namespace kirun::test {

// Gives one test process settings, data and cache folders of its own, so
// tests that ctest runs in parallel never see each other's QSettings or
// stores. Child processes inherit them. Create it before the application
// object; the folders go away with it.
class IsolatedFolders
{
public:
    IsolatedFolders();

private:
    QTemporaryDir m_root;
};

} // namespace kirun::test
