// Previews of real JPEG files through a manager with its worker threads, as
// the organiser's tiles and the editor's file band ask for them.
#include "Applications/GlimmoraPlugins/GlimmoraUtil/Utils/PreviewRequestManager.h"
#include "Applications/GlimmoraPlugins/GlimmoraUtil/Utils/PreviewRequester.h"

#include "PhotoUtil/SortivoInt/IPreviewSimpleSource.h"

#include "ParamCore/SettingsResizer.h"
#include "ProcBridge/EffectException.h"
#include "ProcBridge/IOneInputEffectVideo.h"
#include "TestSupport/Basics/RowName.h"
#include "TestSupport/Framework/ForwardingEffectFactory.h"
#include "TestSupport/Framework/TestCoreFactories.h"
#include "XylProperty/Property.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <boost/throw_exception.hpp>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <vector>

using namespace Orvane;
using Mode = PhotoUtil::IPreviewRequester::Mode;

namespace {

/// A persistent store that keeps what it is given and tells when.
class RecordingPreviewSource : public PhotoUtil::IPreviewSimpleSource
{
public:
    RecordingPreviewSource() { clock.start(); }

    void AddPreview(const std::vector<PreviewEntry>& previews) override
    {
        added.push_back(previews);
        addedAt.push_back(clock.elapsed());
    }
    std::vector<CachedPreview> GetPreviewCache(const std::vector<ioPath>& paths) override
    {
        ++gets;
        auto found = stored.find(paths.at(0));
        if (found == stored.end())
            return {};
        return {found->second};
    }
    void DeletePreviewCache(const std::vector<ioPath>& paths) override { deleted.push_back(paths); }

    QElapsedTimer clock;
    std::vector<std::vector<PreviewEntry>> added;
    std::vector<qint64> addedAt;
    std::vector<std::vector<ioPath>> deleted;
    std::map<ioPath, CachedPreview> stored;
    int gets = 0;
};

struct Delivery
{
    Mode mode;
    QImage image;
};

/// A tile that keeps every preview it receives.
class RecordingRequester : public Glimmora::PreviewRequester
{
public:
    explicit RecordingRequester(bool nonCached = false) : m_nonCached(nonCached) {}

    void OnPreviewReady(Mode mode, const QPixmap& preview) override
    {
        deliveries.push_back({mode, preview.toImage()});
        deliveredAt = clock.isValid() ? clock.elapsed() : 0;
    }
    bool NonCachedRequired() const override { return m_nonCached; }

    std::vector<Mode> Modes() const
    {
        std::vector<Mode> modes;
        for (const Delivery& delivery : deliveries)
            modes.push_back(delivery.mode);
        return modes;
    }
    bool WaitFor(size_t count, int milliseconds = 10000)
    {
        return QTest::qWaitFor([&] { return deliveries.size() >= count; }, milliseconds);
    }

    std::vector<Delivery> deliveries;
    QElapsedTimer clock;
    qint64 deliveredAt = 0;

private:
    bool m_nonCached;
};

/// The colour in the middle of a preview: the test files are blue, the
/// thumbnail embedded in one of them red.
enum class Tint
{
    Blue,
    Red,
    Other
};
Tint CentreTint(const QImage& image)
{
    const QColor colour = image.pixelColor(image.width() / 2, image.height() / 2);
    if (colour.blue() > 200 && colour.red() < 60)
        return Tint::Blue;
    if (colour.red() > 200 && colour.blue() < 60)
        return Tint::Red;
    return Tint::Other;
}

class PreviewRequestManagerTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_folder.isValid());
        source = std::make_shared<RecordingPreviewSource>();
    }

    void CreateManager() { manager = Glimmora::PreviewRequestManager::Create(&factories, source); }

    /// A copy of a test file in the test's own folder.
    ioPath Copy(const char* fixture, const QString& name)
    {
        const QString target = m_folder.filePath(name);
        EXPECT_TRUE(QFile::copy(QDir(PREVIEW_FIXTURES).filePath(fixture), target));
        return ioPath(target.toStdString());
    }
    ioPath Missing() const { return ioPath(m_folder.filePath("missing.jpg").toStdString()); }

    Testing::TestCoreFactories factories;
    std::shared_ptr<RecordingPreviewSource> source;
    std::unique_ptr<PhotoUtil::ICache> manager;

private:
    QTemporaryDir m_folder;
};

struct FirstRequestRow
{
    const char* name;
    const char* fixture;
    std::vector<Mode> modes;
    std::vector<Tint> tints;
};

class PreviewFirstRequestTest : public PreviewRequestManagerTest, public testing::WithParamInterface<FirstRequestRow>
{};

TEST_P(PreviewFirstRequestTest, ShowsTheEmbeddedThumbnailBeforeThePicture)
{
    CreateManager();
    const FirstRequestRow& row = GetParam();
    RecordingRequester tile;
    tile.RegisterPreviewRequest("item", Copy(row.fixture, "photo.jpg"), 80, 60);
    ASSERT_TRUE(tile.WaitFor(row.modes.size()));
    QTest::qWait(200);
    ASSERT_EQ(tile.Modes(), row.modes);
    for (size_t i = 0; i < row.tints.size(); ++i) {
        EXPECT_EQ(tile.deliveries[i].image.size(), QSize(80, 60)) << i;
        EXPECT_EQ(CentreTint(tile.deliveries[i].image), row.tints[i]) << i;
    }
}

const FirstRequestRow kFirstRequests[] = {
    {"WithThumbnail", "thumbed.jpg", {Mode::Preliminary, Mode::Final}, {Tint::Red, Tint::Blue}},
    {"WithoutThumbnail", "plain.jpg", {Mode::Final}, {Tint::Blue}},
};
INSTANTIATE_TEST_SUITE_P(Files, PreviewFirstRequestTest, testing::ValuesIn(kFirstRequests), Testing::RowName());

TEST_F(PreviewRequestManagerTest, ACachedFileIsServedAtOnceAndDecodedAgainOnlyWhenTheRequesterAsks)
{
    CreateManager();
    const ioPath path = Copy("plain.jpg", "photo.jpg");
    RecordingRequester first;
    first.RegisterPreviewRequest("item", path, 80, 60);
    ASSERT_TRUE(first.WaitFor(1));

    RecordingRequester cachedOnly;
    cachedOnly.RegisterPreviewRequest("item", path, 50, 50);
    // Served inside the request, from memory, before any event runs.
    ASSERT_EQ(cachedOnly.Modes(), std::vector<Mode>{Mode::Cached});
    EXPECT_EQ(cachedOnly.deliveries[0].image.size(), QSize(50, 50));
    EXPECT_EQ(CentreTint(cachedOnly.deliveries[0].image), Tint::Blue);

    RecordingRequester refreshing(true);
    refreshing.RegisterPreviewRequest("item", path, 40, 30);
    ASSERT_TRUE(refreshing.WaitFor(2));
    EXPECT_EQ(refreshing.Modes(), (std::vector<Mode>{Mode::Cached, Mode::Final}));
    EXPECT_EQ(refreshing.deliveries[1].image.size(), QSize(40, 30));

    // Only the first decode is stored: a refresh changes no cache.
    QTest::qWait(1300);
    ASSERT_EQ(source->added.size(), 1u);
    EXPECT_EQ(source->added[0].size(), 1u);
    EXPECT_EQ(cachedOnly.Modes(), std::vector<Mode>{Mode::Cached});
    EXPECT_EQ(source->gets, 1);
}

TEST_F(PreviewRequestManagerTest, ABurstOfDecodesIsStoredInOneCallASecondAfterItsLastFrame)
{
    CreateManager();
    std::vector<std::unique_ptr<RecordingRequester>> tiles;
    for (int i = 0; i < 3; ++i) {
        tiles.push_back(std::make_unique<RecordingRequester>());
        tiles.back()->clock = source->clock;
        tiles.back()->RegisterPreviewRequest(QString("item%1").arg(i), Copy("plain.jpg", QString("photo%1.jpg").arg(i)),
                                             64, 64);
    }
    qint64 lastFinal = 0;
    for (const auto& tile : tiles) {
        ASSERT_TRUE(tile->WaitFor(1));
        lastFinal = std::max(lastFinal, tile->deliveredAt);
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return !source->added.empty(); }, 5000));
    QTest::qWait(300);
    ASSERT_EQ(source->added.size(), 1u);
    EXPECT_GE(source->addedAt[0] - lastFinal, 900);
    ASSERT_EQ(source->added[0].size(), 3u);
    std::vector<QString> items;
    for (const auto& entry : source->added[0]) {
        items.push_back(entry.itemId);
        ASSERT_TRUE(entry.frame);
        // 400 x 300 files: the shorter side brought to 160.
        EXPECT_EQ(entry.frame->GetFrameInfo().width, 213u);
        EXPECT_EQ(entry.frame->GetFrameInfo().height, 160u);
    }
    std::sort(items.begin(), items.end());
    EXPECT_EQ(items, (std::vector<QString>{"item0", "item1", "item2"}));
}

TEST_F(PreviewRequestManagerTest, ASecondRequestWhileTheFirstIsInProgressQueuesNothing)
{
    CreateManager();
    RecordingRequester tile;
    tile.RegisterPreviewRequest("a", Copy("plain.jpg", "a.jpg"), 80, 60);
    tile.RegisterPreviewRequest("b", Copy("thumbed.jpg", "b.jpg"), 30, 30);
    ASSERT_TRUE(tile.WaitFor(1));
    QTest::qWait(400);
    ASSERT_EQ(tile.Modes(), std::vector<Mode>{Mode::Final});
    EXPECT_EQ(tile.deliveries[0].image.size(), QSize(80, 60));
}

TEST_F(PreviewRequestManagerTest, UnregisteringWithinTheDelayDecodesNothing)
{
    CreateManager();
    RecordingRequester tile;
    tile.RegisterPreviewRequest("a", Copy("plain.jpg", "a.jpg"), 80, 60);
    tile.UnregisterPreviewRequest();
    QTest::qWait(1300);
    EXPECT_TRUE(tile.deliveries.empty());
    EXPECT_TRUE(source->added.empty());
}

TEST_F(PreviewRequestManagerTest, AMissingFileGetsNoDeliveryAndNoCleanup)
{
    CreateManager();
    RecordingRequester tile;
    tile.RegisterPreviewRequest("a", Missing(), 80, 60);
    QTest::qWait(300);
    EXPECT_TRUE(tile.deliveries.empty());

    manager->CleanupCache({Missing()});
    EXPECT_TRUE(source->deleted.empty());
    const ioPath existing = Copy("plain.jpg", "a.jpg");
    manager->CleanupCache({Missing(), existing});
    ASSERT_EQ(source->deleted.size(), 1u);
    EXPECT_EQ(source->deleted[0], std::vector<ioPath>{existing});
}

TEST_F(PreviewRequestManagerTest, AStoredPreviewServesOnlyWhileItsFileIsUnchangedAndHasAFrame)
{
    CreateManager();
    const ioPath path = Copy("plain.jpg", "a.jpg");
    // A real cache frame, made by a decode of another file.
    RecordingRequester decoder;
    decoder.RegisterPreviewRequest("a", Copy("thumbed.jpg", "t.jpg"), 64, 64);
    ASSERT_TRUE(decoder.WaitFor(2));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !source->added.empty(); }, 5000));
    const boost::intrusive_ptr<Proc::IDataVideo> frame = source->added[0][0].frame;
    const int64_t now = std::filesystem::last_write_time(path.native()).time_since_epoch().count();

    struct Case
    {
        const char* name;
        PhotoUtil::IPreviewSimpleSource::CachedPreview stored;
        Mode mode;
    };
    const Case cases[] = {
        {"WithoutFrame", {now, nullptr}, Mode::Final},
        {"FileChanged", {now - 1, frame}, Mode::Final},
        {"Unchanged", {now, frame}, Mode::Cached},
    };
    for (const Case& c : cases) {
        manager->Reset();
        source->stored[path] = c.stored;
        RecordingRequester tile;
        tile.RegisterPreviewRequest("a", path, 64, 64);
        ASSERT_TRUE(tile.WaitFor(1)) << c.name;
        QTest::qWait(100);
        ASSERT_EQ(tile.Modes(), std::vector<Mode>{c.mode}) << c.name;
        EXPECT_EQ(CentreTint(tile.deliveries[0].image), Tint::Blue) << c.name;
    }
}

TEST_F(PreviewRequestManagerTest, ARequestWithdrawnAndMadeAgainGetsOnlyTheNewPreview)
{
    CreateManager();
    RecordingRequester tile;
    tile.RegisterPreviewRequest("a", Copy("thumbed.jpg", "a.jpg"), 80, 60);
    tile.UnregisterPreviewRequest();
    tile.RegisterPreviewRequest("b", Copy("plain.jpg", "b.jpg"), 40, 40);
    ASSERT_TRUE(tile.WaitFor(1));
    QTest::qWait(400);
    // The first request's delayed job, had it run, would deliver its
    // thumbnail and size to the second.
    ASSERT_EQ(tile.Modes(), std::vector<Mode>{Mode::Final});
    EXPECT_EQ(tile.deliveries[0].image.size(), QSize(40, 40));
}

TEST_F(PreviewRequestManagerTest, AMovedRequesterCanAskAgainAtOnce)
{
    CreateManager();
    const ioPath path = Copy("plain.jpg", "a.jpg");
    auto original = std::make_unique<RecordingRequester>();
    original->RegisterPreviewRequest("a", path, 80, 60);
    RecordingRequester moved(std::move(*original));
    original.reset();
    moved.RegisterPreviewRequest("a", path, 40, 40);
    ASSERT_TRUE(moved.WaitFor(1));
    QTest::qWait(200);
    ASSERT_EQ(moved.Modes(), std::vector<Mode>{Mode::Final});
    EXPECT_EQ(moved.deliveries[0].image.size(), QSize(40, 40));
}

/// A resizer that fails, as one may on a picture it cannot handle.
class FailingResizer : public Proc::IOneInputEffectVideo
{
    XYL_IMPLEMENT_REFCOUNTING(m_refCount)

public:
    explicit FailingResizer(boost::intrusive_ptr<Proc::IOneInputEffectVideo> real) : m_real(std::move(real)) {}

    Core::Property GetInfo() const override { return m_real->GetInfo(); }
    void SetSettings(const Proc::Settings& settings) override { m_real->SetSettings(settings); }
    void Flush() override {}
    void Reset() override {}
    Core::Property GetStatistic() const override { return m_real->GetStatistic(); }
    const Proc::Settings& GetSettingsBase() const override { return m_real->GetSettingsBase(); }
    bool IsGpuEffect() const override { return false; }
    void ProcessFormat(boost::intrusive_ptr<Conf::IFormatCodecVideo>& format) override
    {
        m_real->ProcessFormat(format);
    }
    void Process(boost::intrusive_ptr<Proc::IDataVideo>&) override { boost::throw_exception(Proc::EffectException()); }

private:
    ~FailingResizer() override = default;

    RefCountImpl m_refCount;
    boost::intrusive_ptr<Proc::IOneInputEffectVideo> m_real;
};

class FailingResizerFactory : public Testing::ForwardingEffectFactory
{
public:
    using ForwardingEffectFactory::ForwardingEffectFactory;

    boost::intrusive_ptr<Proc::IOneInputEffectVideo>
    CreateOneInputEffect(const std::string& classId, const std::string& implName,
                         const boost::intrusive_ptr<Proc::ICoreTracker>& tracker) const override
    {
        boost::intrusive_ptr<Proc::IOneInputEffectVideo> effect =
            ForwardingEffectFactory::CreateOneInputEffect(classId, implName, tracker);
        if (classId == Proc::SettingsResizer::CLASS_ID)
            return new FailingResizer(effect);
        return effect;
    }
};

TEST_F(PreviewRequestManagerTest, AFailureInsideAJobEndsTheRequestAsFailed)
{
    factories.SetEffectFactory(new FailingResizerFactory(factories.GetFrameworkEffectFactory()));
    CreateManager();
    const ioPath path = Copy("plain.jpg", "a.jpg");
    RecordingRequester tile;
    tile.RegisterPreviewRequest("a", path, 80, 60);
    ASSERT_TRUE(tile.WaitFor(1));
    ASSERT_EQ(tile.Modes(), std::vector<Mode>{Mode::Failed});
    EXPECT_TRUE(tile.deliveries[0].image.isNull());
    // The request has ended: the next one is served.
    tile.RegisterPreviewRequest("a", path, 80, 60);
    ASSERT_TRUE(tile.WaitFor(2));
    EXPECT_EQ(tile.Modes(), (std::vector<Mode>{Mode::Failed, Mode::Failed}));
}

} // namespace
