#include "WinRegistry/RegistrySettingsFactory.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QSettings>
#include <QStandardPaths>

using namespace Orvane;
using App::RegistrySettingsFactory;

TEST(RegistrySettingsFactoryTest, OneTreePerRootUnderTheUserConfigFolder)
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/Orvane/Registry";
    EXPECT_EQ(RegistrySettingsFactory::Folder(), folder);
    EXPECT_EQ(RegistrySettingsFactory::FileOf("HKEY_CURRENT_USER", RegistrySettingsFactory::Native),
              folder + "/HKEY_CURRENT_USER.ini");
    EXPECT_EQ(RegistrySettingsFactory::FileOf("HKEY_CURRENT_USER", RegistrySettingsFactory::Registry32),
              folder + "/HKEY_CURRENT_USER.ini");
    EXPECT_EQ(RegistrySettingsFactory::FileOf("HKEY_LOCAL_MACHINE", RegistrySettingsFactory::Native),
              folder + "/HKEY_LOCAL_MACHINE.ini");
    EXPECT_EQ(RegistrySettingsFactory::FileOf("HKEY_LOCAL_MACHINE", RegistrySettingsFactory::Registry64),
              folder + "/HKEY_LOCAL_MACHINE.ini");
    EXPECT_EQ(RegistrySettingsFactory::FileOf("HKEY_LOCAL_MACHINE", RegistrySettingsFactory::Registry32),
              folder + "/HKEY_LOCAL_MACHINE-32.ini");
}

TEST(RegistrySettingsFactoryTest, AKeyOpensWithItsPathEnteredAndWritesReadBack)
{
    {
        auto key = RegistrySettingsFactory::Open("HKEY_LOCAL_MACHINE\\SOFTWARE\\Orvane\\",
                                                 RegistrySettingsFactory::Registry32);
        EXPECT_EQ(key->format(), QSettings::IniFormat);
        EXPECT_EQ(key->group(), "SOFTWARE/Orvane");
        key->setValue("Glimmora/Path", QString::fromUtf8("/opt/Привет"));
        key->sync();
        EXPECT_EQ(key->status(), QSettings::NoError);
    }
    auto product = RegistrySettingsFactory::Open("HKEY_LOCAL_MACHINE\\SOFTWARE\\Orvane\\Glimmora",
                                                 RegistrySettingsFactory::Registry32);
    EXPECT_EQ(product->value("Path").toString(), QString::fromUtf8("/opt/Привет"));
    // The native view is another tree.
    auto native =
        RegistrySettingsFactory::Open("HKEY_LOCAL_MACHINE\\SOFTWARE\\Orvane\\", RegistrySettingsFactory::Native);
    EXPECT_TRUE(native->childGroups().isEmpty());
}
