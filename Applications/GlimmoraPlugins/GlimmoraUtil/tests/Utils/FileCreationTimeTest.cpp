#include "Applications/GlimmoraPlugins/GlimmoraUtil/Utils/Platforms/FileCreationTime.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Orvane;

namespace {

TEST(SetFileDateTimeCreate, ReportsFailureAndLeavesTheFileAlone)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath("saved.jpg");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("pixels");
    file.close();
    const QDateTime written = QFileInfo(path).lastModified();

    EXPECT_FALSE(Glimmora::SetFileDateTimeCreate(ioPath(path.toStdString()),
                                                 QDateTime(QDate(2001, 2, 3), QTime(4, 5, 6), Qt::UTC)));
    EXPECT_EQ(QFileInfo(path).lastModified(), written);
    EXPECT_EQ(QFileInfo(path).size(), 6);
    EXPECT_FALSE(Glimmora::SetFileDateTimeCreate(ioPath(folder.filePath("missing").toStdString()),
                                                 QDateTime::currentDateTime()));
}

} // namespace
