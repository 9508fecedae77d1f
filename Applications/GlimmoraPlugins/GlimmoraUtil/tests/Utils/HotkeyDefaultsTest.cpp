// The default hotkeys the main program carries, as the hotkey reader finds them.
#include "Applications/GlimmoraPlugins/GlimmoraUtil/Utils/UtilConstants.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

#include <gtest/gtest.h>

using namespace Orvane;
using namespace Orvane::Glimmora;

namespace {

TEST(HotkeyDefaultsTest, TheResourceHoldsFourGroupsOfTwentySevenHotkeysInFileOrder)
{
    QFile file(HotkeyNames::DEFAULT_FILE);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << "linked with the main program's resources";
    QJsonParseError error;
    const QJsonObject config = QJsonDocument::fromJson(file.readAll(), &error).object()["config"].toObject();
    ASSERT_EQ(error.error, QJsonParseError::NoError);
    EXPECT_EQ(config["schemaVersion"].toInt(-1), 0);
    const QJsonArray groups = config["HotkeyGroups"].toArray();
    QStringList groupNames;
    QStringList firstGroup;
    int hotkeys = 0;
    for (const QJsonValue& group : groups) {
        groupNames << group["Group"].toString();
        for (const QJsonValue& sequence : group["Sequences"].toArray()) {
            ++hotkeys;
            if (groupNames.size() == 1)
                firstGroup << sequence["name"].toString();
            // The held keys of the view stay fixed.
            if (sequence["name"] == "HandMode" || sequence["name"] == "compareOverlay")
                EXPECT_EQ(sequence["editable"].toInt(-1), 0);
        }
    }
    EXPECT_EQ(groupNames, QStringList({"File actions", "Scale", "Brush size", "Image actions"}));
    EXPECT_EQ(hotkeys, 27);
    EXPECT_EQ(firstGroup, QStringList({"open", "save", "saveAs", "print", "prevImage", "nextImage", "undo", "redo",
                                       "help", "quit"}));
}

} // namespace
