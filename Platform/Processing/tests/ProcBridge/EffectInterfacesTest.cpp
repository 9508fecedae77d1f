#include "ConfBridge/ImplNames.h"
#include "CoreRegistry/CoreRegistry.h"
#include "MediaKinds/DataPacketFF.h"
#include "ParamCore/SettingsEffectFlip.h"
#include "ParamCore/SettingsEffectImageBlender.h"
#include "ProcBridge/IDataPacket.h"
#include "ProcBridge/IEffectFactory.h"
#include "ProcBridge/IOneInputEffectVideo.h"
#include "ProcBridge/IProgressController.h"
#include "ProcBridge/ITwoInputEffectVideo.h"
#include "ProcBridge/ProgressControllerStub.h"
#include "TestSupport/Framework/TestFrames.h"
#include "XylProperty/Property.h"

#include <gtest/gtest.h>

using namespace Orvane;
using Orvane::Testing::TestFrames;
typedef std::vector<std::vector<uint8_t>> Bytes;

namespace {

class CountingController final : public Core::IProgressController
{
    XYL_IMPLEMENT_REFCOUNTING(m_refCount)
public:
    void Notify(NotifyEvent) override {}
    void SetMaximum(int64_t) override {}
    void SetProgress(int64_t progress) override { last = progress; }
    void IncProgress(int64_t) override {}
    bool CheckForStop() override { return false; }
    int64_t last = -1;

private:
    ~CountingController() override = default;
    RefCountImpl m_refCount;
};

boost::intrusive_ptr<Proc::IOneInputEffectVideo> Flip()
{
    boost::intrusive_ptr<Proc::IOneInputEffectVideo> flip =
        Core::CoreRegistry::Instance().GetEffectFactory()->CreateOneInputEffect(Proc::SettingsEffectFlip::CLASS_ID,
                                                                                Proc::ImplNames::DEFAULT);
    flip->SetSettings(Proc::SettingsEffectFlip(true, false));
    return flip;
}

TEST(EffectInterfacesTest, OneInputDataEntriesReachProcess)
{
    const boost::intrusive_ptr<Proc::IOneInputEffectVideo> flip = Flip();
    boost::intrusive_ptr<Proc::IData> data = TestFrames::FromRows(PIX_FMT_GRAY8, 2, {{1, 2}});
    flip->ProcessData(data);
    EXPECT_EQ(TestFrames::RowsOf(boost::intrusive_ptr<Proc::IDataVideo>(dynamic_cast<Proc::IDataVideo*>(data.get()))),
              (Bytes{{2, 1}}));

    const boost::intrusive_ptr<Proc::IData> result =
        flip->ProcessData(std::vector<boost::intrusive_ptr<Proc::IData>>{data});
    EXPECT_EQ(TestFrames::RowsOf(boost::intrusive_ptr<Proc::IDataVideo>(dynamic_cast<Proc::IDataVideo*>(result.get()))),
              (Bytes{{1, 2}}));

    EXPECT_THROW(flip->ProcessData(std::vector<boost::intrusive_ptr<Proc::IData>>{}), std::logic_error);
    EXPECT_THROW(flip->ProcessData(std::vector<boost::intrusive_ptr<Proc::IData>>{data, data}), std::logic_error);
    boost::intrusive_ptr<Proc::IData> packet = Proc::DataPacketFF::Create(nullptr, MEDIA_TYPE_VIDEO, 0, 0, 0);
    EXPECT_THROW(flip->ProcessData(packet), std::invalid_argument);
}

TEST(EffectInterfacesTest, TwoInputListNeedsExactlyTwoItems)
{
    const boost::intrusive_ptr<Proc::ITwoInputEffectVideo> blender =
        Core::CoreRegistry::Instance().GetEffectFactory()->CreateTwoInputEffect(
            Proc::SettingsEffectImageBlender::CLASS_ID, Proc::ImplNames::DEFAULT);
    const boost::intrusive_ptr<Proc::IData> first = TestFrames::FromRows(PIX_FMT_GRAY8, 1, {{0}});
    const boost::intrusive_ptr<Proc::IData> second = TestFrames::FromRows(PIX_FMT_GRAY8, 1, {{9}});
    const boost::intrusive_ptr<Proc::IData> result =
        blender->ProcessData(std::vector<boost::intrusive_ptr<Proc::IData>>{first, second});
    EXPECT_EQ(TestFrames::RowsOf(boost::intrusive_ptr<Proc::IDataVideo>(dynamic_cast<Proc::IDataVideo*>(result.get()))),
              (Bytes{{9}}));
    try {
        blender->ProcessData(std::vector<boost::intrusive_ptr<Proc::IData>>{first});
        ADD_FAILURE();
    } catch (const std::logic_error& e) {
        EXPECT_EQ(std::string(e.what()).rfind("invalid data count\n", 0), 0u);
    }
    boost::intrusive_ptr<Proc::IData> one = first;
    EXPECT_THROW(blender->ProcessData(one), std::logic_error);
}

TEST(EffectInterfacesTest, ProgressGoesToTheControllerGiven)
{
    const boost::intrusive_ptr<Proc::IOneInputEffectVideo> flip = Flip();
    EXPECT_FALSE(flip->GetProgress());
    flip->SetProgress(3); // no controller: nothing happens
    const boost::intrusive_ptr<CountingController> controller(new CountingController());
    flip->SetProgressController(controller);
    EXPECT_EQ(flip->GetProgress(), controller);
    flip->SetProgress(7);
    EXPECT_EQ(controller->last, 7);
    EXPECT_FALSE(flip->IsGpuEffect());
    EXPECT_EQ(flip->GetInfo().Count(), 0u);

    const boost::intrusive_ptr<Core::IProgressController> stub = Core::ProgressControllerStub::Create();
    stub->Notify(Core::IProgressController::NOTIFY_START);
    stub->IncProgress(1);
    EXPECT_FALSE(stub->CheckForStop());
}

} // namespace
