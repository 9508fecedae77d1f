#include "DibFixture.h"

#include "PhotoUtil/Interfaces/Format/IClipboardUser.h"
#include "PhotoUtil/QtImageUtil/Clipboard/ClipWrapper.h"
#include "PhotoUtil/QtImageUtil/Clipboard/Clipboard.h"

#include "CoreRegistry/RegistryCoreFactories.h"
#include "ZQtMediaUtil/ImageUtils.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QPixmap>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Orvane;
using namespace Orvane::PhotoUtil;

namespace {

/// Records what the clipboard functions report.
class RecordingUser : public IClipboardUser
{
public:
    ~RecordingUser() override = default;

    void OnClipboardHasData(int kind) override { kinds.push_back(kind); }
    void OnPasteImage(const QPixmap& pixmap) override { pixmaps.push_back(pixmap); }
    void OnPasteSceneItems(const std::string& items) override { sceneItems.push_back(items); }

    int Calls() const { return static_cast<int>(kinds.size() + pixmaps.size() + sceneItems.size()); }

    std::vector<int> kinds;
    std::vector<QPixmap> pixmaps;
    std::vector<std::string> sceneItems;
};

QPixmap Solid(const QColor& colour, int width = 4, int height = 3)
{
    QPixmap pixmap(width, height);
    pixmap.fill(colour);
    return pixmap;
}

class ClipboardTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_folder.isValid());
        m_dib = std::make_shared<Testing::DibFixture::FakeDibClipboard>();
        m_previous = ClipWrapper::SetDibClipboard(m_dib);
        QGuiApplication::clipboard()->clear();
    }
    void TearDown() override
    {
        ClipWrapper::SetDibClipboard(m_previous);
        QGuiApplication::clipboard()->clear();
    }

    static void Offer(QMimeData* content) { QGuiApplication::clipboard()->setMimeData(content); }

    int Check()
    {
        RecordingUser user;
        CheckClipboardHasData(user);
        EXPECT_EQ(user.Calls(), 1);
        return user.kinds.empty() ? -1 : user.kinds.front();
    }

    RecordingUser Paste()
    {
        RecordingUser user;
        GetClipboardData(user, m_utils, &m_factories);
        EXPECT_EQ(user.Calls(), 1);
        return user;
    }

    QString WriteImage(const QString& name, const QColor& colour)
    {
        const QString path = m_folder.filePath(name);
        QImage image(5, 2, QImage::Format_RGB32);
        image.fill(colour);
        EXPECT_TRUE(image.save(path, "PNG"));
        return path;
    }

    QString WriteText(const QString& name)
    {
        const QString path = m_folder.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("notes\n");
        return path;
    }

    QTemporaryDir m_folder;
    Util::ImageUtils m_utils;
    Core::RegistryCoreFactories m_factories;
    std::shared_ptr<Testing::DibFixture::FakeDibClipboard> m_dib;
    std::shared_ptr<IDibClipboard> m_previous;
};

TEST_F(ClipboardTest, SceneItemBytesComeBackWhole)
{
    RecordingUser copier;
    const std::string items("a\0b", 3);
    CopyToClipboard(copier, items);
    EXPECT_EQ(copier.Calls(), 0);

    const QMimeData* content = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(content, nullptr);
    EXPECT_EQ(content->formats(), QStringList{MIME_SCENE_ITEMS});
    EXPECT_EQ(Check(), 2);

    const RecordingUser user = Paste();
    ASSERT_EQ(user.sceneItems.size(), 1u);
    EXPECT_EQ(user.sceneItems.front().size(), 3u);
    EXPECT_EQ(user.sceneItems.front(), items);
}

TEST_F(ClipboardTest, SceneItemsWinOverAnImage)
{
    auto* content = new QMimeData();
    content->setData(MIME_SCENE_ITEMS, QByteArray("items"));
    content->setImageData(Solid(Qt::red));
    Offer(content);
    EXPECT_EQ(Check(), 2);
    const RecordingUser user = Paste();
    ASSERT_EQ(user.sceneItems.size(), 1u);
    EXPECT_EQ(user.sceneItems.front(), "items");
}

TEST_F(ClipboardTest, PlainTextOnlyGivesNoImage)
{
    QGuiApplication::clipboard()->setText(QStringLiteral("hello"));
    EXPECT_EQ(Check(), 0);
    const RecordingUser user = Paste();
    ASSERT_EQ(user.pixmaps.size(), 1u);
    EXPECT_TRUE(user.pixmaps.front().isNull());
}

TEST_F(ClipboardTest, UrlListPastesTheFirstImageFile)
{
    auto* content = new QMimeData();
    content->setUrls(
        {QUrl::fromLocalFile(WriteText("notes.txt")), QUrl::fromLocalFile(WriteImage("photo.png", QColor(0, 200, 0)))});
    Offer(content);
    EXPECT_EQ(Check(), 1);
    const RecordingUser user = Paste();
    ASSERT_EQ(user.pixmaps.size(), 1u);
    const QImage pasted = user.pixmaps.front().toImage();
    ASSERT_EQ(pasted.size(), QSize(5, 2));
    EXPECT_EQ(pasted.pixel(4, 1), qRgb(0, 200, 0));
}

TEST_F(ClipboardTest, ImageFileIsJudgedByNameWithoutOpeningIt)
{
    // Not a PNG inside: the check trusts the name, the paste finds nothing.
    const QString path = WriteText("broken.png");
    auto* content = new QMimeData();
    content->setUrls({QUrl::fromLocalFile(path)});
    Offer(content);
    EXPECT_EQ(Check(), 1);
    const RecordingUser user = Paste();
    ASSERT_EQ(user.pixmaps.size(), 1u);
    EXPECT_TRUE(user.pixmaps.front().isNull());
}

TEST_F(ClipboardTest, NonImageUrlsGiveNothing)
{
    auto* content = new QMimeData();
    content->setUrls({QUrl::fromLocalFile(WriteText("notes.txt")), QUrl(QStringLiteral("https://example.com/a.png"))});
    Offer(content);
    EXPECT_EQ(Check(), 0);
    const RecordingUser user = Paste();
    ASSERT_EQ(user.pixmaps.size(), 1u);
    EXPECT_TRUE(user.pixmaps.front().isNull());
}

TEST_F(ClipboardTest, FolderNamedLikeAnImageIsNotPasted)
{
    ASSERT_TRUE(QDir(m_folder.path()).mkdir(QStringLiteral("album.png")));
    auto* content = new QMimeData();
    content->setUrls({QUrl::fromLocalFile(m_folder.filePath(QStringLiteral("album.png")))});
    Offer(content);
    EXPECT_EQ(Check(), 0);
    EXPECT_TRUE(Paste().pixmaps.front().isNull());
}

TEST_F(ClipboardTest, PngFragmentFormatTakesQtImageDataFirst)
{
    m_dib->entries[ClipWrapper::CF_DIB] = Testing::DibFixture::Make([] {
        Testing::DibFixture::Layout layout;
        layout.width = 1;
        layout.height = 1;
        layout.rows = {{0, 0, 255}};
        return layout;
    }());
    auto* content = new QMimeData();
    content->setData(QStringLiteral("application/x-qt-windows-mime;value=\"PNG\""), QByteArray("png"));
    content->setImageData(Solid(Qt::blue, 7, 7));
    content->setUrls({QUrl::fromLocalFile(WriteImage("photo.png", Qt::green))});
    Offer(content);
    const RecordingUser user = Paste();
    ASSERT_EQ(user.pixmaps.size(), 1u);
    EXPECT_EQ(user.pixmaps.front().size(), QSize(7, 7));
    EXPECT_EQ(user.pixmaps.front().toImage().pixel(0, 0), QColor(Qt::blue).rgb());
}

TEST_F(ClipboardTest, WithoutFragmentAnImageFileWinsOverImageData)
{
    auto* content = new QMimeData();
    content->setImageData(Solid(Qt::blue, 7, 7));
    content->setUrls({QUrl::fromLocalFile(WriteImage("photo.png", Qt::green))});
    Offer(content);
    const RecordingUser user = Paste();
    ASSERT_EQ(user.pixmaps.size(), 1u);
    EXPECT_EQ(user.pixmaps.front().size(), QSize(5, 2));
}

TEST_F(ClipboardTest, BitmapOnlyIsPastedThroughTheBitmapPath)
{
    Testing::DibFixture::Layout layout;
    layout.width = 2;
    layout.height = 1;
    layout.rows = {{255, 0, 0, 0, 0, 255}}; // blue, red (bytes B, G, R)
    m_dib->entries[ClipWrapper::CF_DIB] = Testing::DibFixture::Make(layout);
    EXPECT_EQ(Check(), 1);
    const RecordingUser user = Paste();
    ASSERT_EQ(user.pixmaps.size(), 1u);
    const QImage pasted = user.pixmaps.front().toImage();
    ASSERT_EQ(pasted.size(), QSize(2, 1));
    EXPECT_EQ(pasted.pixel(0, 0), qRgb(0, 0, 255));
    EXPECT_EQ(pasted.pixel(1, 0), qRgb(255, 0, 0));
}

TEST_F(ClipboardTest, SixteenBitBitmapFallsBackToImageData)
{
    Testing::DibFixture::Layout layout;
    layout.width = 1;
    layout.height = 1;
    layout.bitCount = 16;
    layout.rows = {{0, 0}};
    m_dib->entries[ClipWrapper::CF_DIB] = Testing::DibFixture::Make(layout);
    EXPECT_EQ(Check(), 1);
    auto* content = new QMimeData();
    content->setImageData(Solid(Qt::yellow, 3, 3));
    Offer(content);
    const RecordingUser user = Paste();
    ASSERT_EQ(user.pixmaps.size(), 1u);
    EXPECT_EQ(user.pixmaps.front().size(), QSize(3, 3));
}

TEST_F(ClipboardTest, ImageDataThatIsNoImageGivesNullPixmap)
{
    auto* content = new QMimeData();
    content->setData(QStringLiteral("application/x-qt-image"), QByteArray("not an image"));
    Offer(content);
    const RecordingUser user = Paste();
    ASSERT_EQ(user.pixmaps.size(), 1u);
    EXPECT_TRUE(user.pixmaps.front().isNull());
}

TEST_F(ClipboardTest, CopiedImageIsPastedAndReplacesSceneItems)
{
    RecordingUser copier;
    CopyToClipboard(copier, std::string("items"));
    CopyToClipboard(copier, QPixmap());
    EXPECT_EQ(Check(), 2); // a null pixmap leaves the content
    CopyToClipboard(copier, Solid(Qt::red, 6, 2));
    EXPECT_EQ(Check(), 1);
    const RecordingUser user = Paste();
    ASSERT_EQ(user.pixmaps.size(), 1u);
    EXPECT_EQ(user.pixmaps.front().size(), QSize(6, 2));
    EXPECT_EQ(user.pixmaps.front().toImage().pixel(5, 1), QColor(Qt::red).rgb());
    EXPECT_EQ(copier.Calls(), 0);
}

TEST_F(ClipboardTest, EverySubscriptionIsCalledOnEveryChange)
{
    int first = 0;
    int second = 0;
    const QMetaObject::Connection a = SubscribeOnClipboardDataChanged([&first] { ++first; });
    const QMetaObject::Connection b = SubscribeOnClipboardDataChanged([&second] { ++second; });
    EXPECT_TRUE(a);
    EXPECT_TRUE(b);
    QGuiApplication::clipboard()->setText(QStringLiteral("one"));
    QGuiApplication::clipboard()->setText(QStringLiteral("two"));
    EXPECT_EQ(first, 2);
    EXPECT_EQ(second, 2);
    QObject::disconnect(a);
    QGuiApplication::clipboard()->setText(QStringLiteral("three"));
    EXPECT_EQ(first, 2);
    EXPECT_EQ(second, 3);
    QObject::disconnect(b);
    EXPECT_FALSE(SubscribeOnClipboardDataChanged(std::function<void()>()));
}

} // namespace
