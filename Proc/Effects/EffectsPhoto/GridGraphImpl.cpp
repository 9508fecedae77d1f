#include "Proc/Effects/EffectsPhoto/GridGraphImpl.h"

#include "Proc/Effects/EffectsPhoto/EffectBase.h"
#include "Proc/Effects/EffectsPhoto/GridGraph/Graph.h"
#include "Proc/Effects/EffectsPhoto/GridGraph/ProgressController.h"
#include "Proc/Effects/EffectsPhoto/GridGraph/Weights.h"
#include "Proc/Effects/EffectsPhoto/Matting.h"
#include "Proc/Settings/Neural/SettingsEffectSegmentation.h"

#include <cstdlib>
#include <vector>

namespace Orvane::Proc::GridGraph {

namespace {

/// Workers of the solver and the side of its square regions.
constexpr int32_t WORKERS = 12;
constexpr int32_t REGION_SIZE = 640;

/// What the log announces for the solver's block: the node arrays of the
/// unpadded picture and the seams of regions of 640, for 12 workers.
uint64_t AnnouncedBytes(uint64_t width, uint64_t height)
{
    const uint64_t columns = (width + 639) / 640;
    const uint64_t rows = (height + 639) / 640;
    return (width * height * 9 + (columns * 640 - 640) * rows + (rows * 640 - 640) * columns) * 4 + 1984;
}

/// How one pixel format is read: grey, or colour bytes at three offsets of
/// a pixel of `step` bytes.
struct ColorLayout
{
    bool grey;
    uint32_t step;
    uint32_t offset;
};

bool FindLayout(PixFmt format, ColorLayout& layout)
{
    switch (format) {
    case PIX_FMT_RGB24:
    case PIX_FMT_BGR24:
        layout = {false, 3, 0};
        return true;
    case PIX_FMT_ARGB:
    case PIX_FMT_ABGR:
    case PIX_FMT_0RGB:
    case PIX_FMT_0BGR:
        layout = {false, 4, 1};
        return true;
    case PIX_FMT_RGBA:
    case PIX_FMT_BGRA:
    case PIX_FMT_RGB0:
    case PIX_FMT_BGR0:
        layout = {false, 4, 0};
        return true;
    case PIX_FMT_GRAY8:
        layout = {true, 1, 0};
        return true;
    default:
        return false;
    }
}

class GridGraphImpl final : public EffectBaseTwoInput<SettingsEffectSegmentation>
{
    XYL_IMPLEMENT_REFCOUNTING(m_refCount)
    typedef EffectBaseTwoInput<SettingsEffectSegmentation> Base;

public:
    explicit GridGraphImpl(const ICoreFactories* factories) : Base(factories), m_progress(MakeProgressControllerStub())
    {
    }

    void SetProgressController(const boost::intrusive_ptr<Core::IProgressController>& controller) override
    {
        m_progress = controller ? controller : MakeProgressControllerStub();
    }

protected:
    ~GridGraphImpl() override = default;

    void AddStatistic(Core::Property& statistic) const override
    {
        if (m_converter)
            statistic.Add(m_converter->GetStatistic());
    }

    void ProcessInternalImpl(boost::intrusive_ptr<IDataVideo>& frame,
                             const boost::intrusive_ptr<const IDataVideo>& hint) override
    {
        m_progress->SetMaximum(100);
        m_progress->SetProgress(0);
        const Conf::FrameInfo info = frame->GetFrameInfo();
        if (hint) {
            const Conf::FrameInfo hintInfo = hint->GetFrameInfo();
            if (hintInfo.width != info.width || hintInfo.height != info.height)
                ORVANE_THROW_EFFECT_ERROR("The marks of a segmentation must have the image's size");
        }
        VLOG(30) << "Allocate memory for GridGraph: " << AnnouncedBytes(info.width, info.height);
        const boost::intrusive_ptr<Core::IProgressController> solverProgress = MakeProgressController(m_progress, 34);
        Graph graph(static_cast<int32_t>(info.width), static_cast<int32_t>(info.height), WORKERS, REGION_SIZE,
                    solverProgress);
        VLOG(30) << "Prepare GridGraph graph";
        BuildGraph(frame, hint, graph);
        if (solverProgress->CheckForStop())
            return;
        VLOG(30) << "Compute GridGraph graph";
        graph.Compute();
        if (solverProgress->CheckForStop())
            return;
        VLOG(30) << "Prepare GridGraph result";
        boost::intrusive_ptr<IDataVideo> mask = m_frameFactory->Create(PIX_FMT_GRAY8, info);
        const Details::PlaneTemplate<0> plane = mask->GetWritablePlane(0);
        const uint8_t foreground = static_cast<uint8_t>(m_settings.GetForeground());
        const uint8_t background = static_cast<uint8_t>(m_settings.GetBackground());
        for (uint32_t y = 0; y < info.height; ++y) {
            uint8_t* row = plane.GetOffsetPtr(0, y);
            for (uint32_t x = 0; x < info.width; ++x)
                row[x] = graph.GetSegment(graph.PixelNode(int32_t(x), int32_t(y))) == 1 ? background : foreground;
        }
        frame = mask;
        VLOG(30) << "GridGraph done";
    }

private:
    void BuildGraph(const boost::intrusive_ptr<IDataVideo>& frame, const boost::intrusive_ptr<const IDataVideo>& hint,
                    Graph& graph)
    {
        m_workingImage = frame;
        ColorLayout layout{};
        if (!FindLayout(m_workingImage->GetPixFmt(), layout)) {
            if (!m_converter)
                m_converter =
                    m_effectFactory->CreateOneInputEffect(SettingsColorspaceConverter::CLASS_ID, ImplNames::DEFAULT);
            m_converter->SetSettings(SettingsColorspaceConverter(PIX_FMT_GRAY8, true));
            m_converter->Process(m_workingImage);
            layout = {true, 1, 0};
        }
        const Conf::FrameInfo info = m_workingImage->GetFrameInfo();
        const uint32_t width = info.width;
        const uint32_t height = info.height;
        const size_t pixels = size_t(width) * size_t(height);
        std::vector<int16_t> source(pixels), sink(pixels), left(pixels), right(pixels), up(pixels), down(pixels);

        const boost::intrusive_ptr<Core::IProgressController> progress = MakeProgressController(m_progress, 66);
        progress->SetMaximum(height);
        const Details::PlaneTemplate<1> image = static_cast<const IDataVideo&>(*m_workingImage).GetReadOnlyPlane(0);
        Details::PlaneTemplate<1> marks;
        if (hint)
            marks = hint->GetReadOnlyPlane(0);
        const uint8_t foreground = static_cast<uint8_t>(m_settings.GetForeground());
        const uint8_t background = static_cast<uint8_t>(m_settings.GetBackground());
        const uint32_t step = layout.step;
        const auto weight = [&layout](const uint8_t* a, const uint8_t* b) {
            if (layout.grey)
                return Weights::Grey(static_cast<uint32_t>(std::abs(int(*a) - int(*b))));
            uint32_t sum = 0;
            for (uint32_t c = 0; c < 3; ++c) {
                const int delta = int(a[c]) - int(b[c]);
                sum += uint32_t(delta * delta);
            }
            return Weights::Color(sum);
        };
        for (uint32_t y = 0; y < height; ++y) {
            const uint8_t* row = image.GetOffsetPtr(0, y) + layout.offset;
            const uint8_t* below = y + 1 < height ? image.GetOffsetPtr(0, y + 1) + layout.offset : nullptr;
            const uint8_t* hintRow = hint ? marks.GetOffsetPtr(0, y) : nullptr;
            for (uint32_t x = 0; x < width; ++x) {
                if (progress->CheckForStop())
                    return;
                const size_t k = size_t(y) * width + x;
                if (hintRow) {
                    if (hintRow[x] == foreground)
                        source[k] = 1024;
                    else if (hintRow[x] == background)
                        sink[k] = 1024;
                }
                if (x + 1 < width) {
                    const int16_t w = weight(row + x * step, row + (x + 1) * step);
                    right[k] = w;
                    left[k + 1] = w;
                }
                if (below) {
                    const int16_t w = weight(row + x * step, below + x * step);
                    down[k] = w;
                    up[k + width] = w;
                }
            }
            progress->IncProgress(1);
        }
        graph.SetCapacities(source.data(), sink.data(), left.data(), right.data(), up.data(), down.data());
    }

    RefCountImpl m_refCount;
    boost::intrusive_ptr<IOneInputEffectVideo> m_converter;
    boost::intrusive_ptr<IDataVideo> m_workingImage;
    boost::intrusive_ptr<Core::IProgressController> m_progress;
};

} // namespace

boost::intrusive_ptr<ITwoInputEffectVideo> MakeGridGraphImpl(const ICoreFactories* factories)
{
    return boost::intrusive_ptr<ITwoInputEffectVideo>(new GridGraphImpl(factories));
}

} // namespace Orvane::Proc::GridGraph
