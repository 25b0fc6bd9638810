/*
 * Runs the GoogleTest cases with a Qt core application alive; the folders object is made before it
 * and destroyed after it.
 */
#include "IsolatedFolders.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

int main(int argc, char* argv[])
{
    const kirun::test::IsolatedFolders folders;
    QCoreApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("KIRUN-tests"));
    QCoreApplication::setApplicationName(QStringLiteral("kirun-tests"));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
