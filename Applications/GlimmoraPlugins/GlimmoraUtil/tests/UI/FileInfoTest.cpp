// The file-information dialog on real files, on a real screen in the Dark
// theme: a 6000 x 4000 JPEG whose EXIF was written by exiv2, and the same
// picture without EXIF.
#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/FileInfo.h"

#include "TestSupport/EffectModules/ModuleCoreFactories.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTranslator>

#include <gtest/gtest.h>

using namespace Orvane;
using namespace Orvane::Glimmora;

namespace {

const Proc::ICoreFactories* FileInfoFactories()
{
    return &Testing::ModuleFactories();
}

class FileInfoTest : public ::testing::Test
{
protected:
    FileInfoTest()
    {
        EXPECT_TRUE(m_english.load(GLIMMORA_ENGLISH_QM));
        QCoreApplication::installTranslator(&m_english);
    }
    ~FileInfoTest() override { QCoreApplication::removeTranslator(&m_english); }

    /// The fixture copied into the test's own folder under `name`.
    ioPath Copy(const char* fixture, const char* name)
    {
        const QString target = m_folder.filePath(name);
        EXPECT_TRUE(QFile::copy(QString(FILE_INFO_FIXTURES "/") + fixture, target));
        return ioPath(target.toStdString());
    }

    static std::map<QString, QString> Rows(const FileInfo& info)
    {
        std::map<QString, QString> rows;
        const auto* table = info.findChild<QTableWidget*>("tableWidget");
        for (int row = 0; row < table->rowCount(); ++row) {
            if (table->item(row, 0) != nullptr)
                rows[table->item(row, 0)->text()] = table->item(row, 1)->text();
        }
        return rows;
    }

    /// The rows that head a group.
    static std::vector<int> Separators(const FileInfo& info)
    {
        std::vector<int> separators;
        const auto* table = info.findChild<QTableWidget*>("tableWidget");
        for (int row = 0; row < table->rowCount(); ++row) {
            if (table->columnSpan(row, 0) == 2)
                separators.push_back(row);
        }
        return separators;
    }

private:
    QTranslator m_english;
    QTemporaryDir m_folder;
};

TEST_F(FileInfoTest, ShowsTheFileTheCameraAndOneResolution)
{
    FileInfo info(FileInfoFactories(), Copy("exif.jpg", "photo.jpg"), nullptr, Qt::Dialog);
    EXPECT_EQ(info.windowTitle(), "photo.jpg File Info");
    const std::map<QString, QString> rows = Rows(info);
    EXPECT_EQ(rows.at("Dimensions"), QString::fromUtf8("6000 \u00d7 4000 pixels"));
    EXPECT_EQ(rows.at("Format"), "JPEG");
    EXPECT_TRUE(rows.at("File path").endsWith("/photo.jpg"));
    EXPECT_NE(rows.at("File size"), "n/a");
    EXPECT_EQ(rows.at("F-number"), "2.8");
    EXPECT_EQ(rows.at("Flash mode"), "No flash, no flash function");
    EXPECT_EQ(rows.at("Camera manufacturer"), "Orvane");
    // The EXIF says 300 and 72; the editor core takes the larger for both.
    EXPECT_EQ(rows.at("X resolution"), "300");
    EXPECT_EQ(rows.at("Y resolution"), "300");
    EXPECT_EQ(rows.at("Resolution unit"), "inch");
    EXPECT_EQ(rows.at("Color space"), "Uncalibrated");
    EXPECT_EQ(rows.count("Date modified"), 1u);
    // Groups 0 (the file), 10 (its times), 30 (camera) and 40 (picture).
    const std::vector<int> separators = Separators(info);
    ASSERT_EQ(separators.size(), 4u);
    EXPECT_EQ(separators[0], 0);
    const auto* table = info.findChild<QTableWidget*>("tableWidget");
    EXPECT_EQ(table->rowHeight(separators[1]), 17);
    EXPECT_EQ(table->rowHeight(1), 32);
}

TEST_F(FileInfoTest, WithoutExifOnlyTheFileAndItsTimes)
{
    FileInfo info(FileInfoFactories(), Copy("plain.jpg", "plain.jpg"), nullptr, Qt::Dialog);
    EXPECT_EQ(Separators(info).size(), 2u);
    const std::map<QString, QString> rows = Rows(info);
    EXPECT_EQ(rows.count("F-number"), 0u);
    EXPECT_EQ(rows.at("Dimensions"), QString::fromUtf8("6000 \u00d7 4000 pixels"));
}

TEST_F(FileInfoTest, ASecondDialogOpensWhereTheFirstWasLeft)
{
    const ioPath path = Copy("plain.jpg", "again.jpg");
    QRect left;
    {
        FileInfo first(FileInfoFactories(), path, nullptr, Qt::Dialog);
        first.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&first));
        first.setGeometry(first.geometry().translated(37, 23).adjusted(0, 0, 40, 30));
        QTest::qWait(50);
        left = first.geometry();
    }
    FileInfo second(FileInfoFactories(), path, nullptr, Qt::Dialog);
    second.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&second));
    EXPECT_EQ(second.geometry(), left);
}

TEST_F(FileInfoTest, OnScreenTheSeparatorRowsAndTheButtonShow)
{
    FileInfo info(FileInfoFactories(), Copy("exif.jpg", "photo.jpg"), nullptr, Qt::Dialog);
    info.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&info));
    QTest::qWait(200);
    const QImage shot = info.grab().toImage();
    if (const QByteArray folder = qgetenv("ORVANE_SCREENSHOT_DIR"); !folder.isEmpty())
        shot.save(QDir(QString::fromLocal8Bit(folder)).filePath("file-info.png"));

    const auto* table = info.findChild<QTableWidget*>("tableWidget");
    const auto* ok = info.findChild<QToolButton*>("okButton");
    const int separator = Separators(info)[1];
    const QPoint inSeparator = table->viewport()->mapTo(&info, QPoint(40, table->rowViewportPosition(separator) + 8));
    const QColor base = shot.pixelColor(table->viewport()->mapTo(&info, QPoint(2, 2)));
    EXPECT_EQ(shot.pixelColor(inSeparator), base) << "a separator row holds no text";
    const QColor beside = shot.pixelColor(ok->mapTo(&info, QPoint(-10, ok->height() / 2)));
    int drawn = 0;
    const QRect button(ok->mapTo(&info, QPoint(0, 0)), ok->size());
    for (int y = button.top(); y <= button.bottom(); ++y) {
        for (int x = button.left(); x <= button.right(); ++x)
            drawn += shot.pixelColor(x, y) != beside ? 1 : 0;
    }
    EXPECT_GT(drawn, 20) << "the OK button and its text are drawn";
}

} // namespace
