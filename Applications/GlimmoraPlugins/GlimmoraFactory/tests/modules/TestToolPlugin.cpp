// A tool plug-in module as the shipped ones are made: its Registrator
// registers one creator; the creator registers the "TEXT" paint mode under its
// tool id and returns a plug-in with one item. It reports each call to the
// paint tool's ActivateMode with its registered name, so that a test sees the
// order the creators run in.

#include TEST_PLUGIN_EXPORT_HEADER

#include "Applications/GlimmoraPlugins/Interfaces/IPaintTool.h"
#include "Applications/GlimmoraPlugins/Interfaces/IPaintToolsRegistrator.h"
#include "Applications/GlimmoraPlugins/Interfaces/IPhotoPlugin.h"
#include "Applications/GlimmoraPlugins/Interfaces/IPluginFactoryRegistrator.h"

#include <stdexcept>

namespace {

using namespace Orvane;
using namespace Orvane::Glimmora;

class TestToolPlugin : public IPhotoPlugin
{
    XYL_IMPLEMENT_REFCOUNTING(m_refCount)

public:
    explicit TestToolPlugin(const std::vector<PhotoPluginItem>& items) : IPhotoPlugin(items) {}

private:
    RefCountImpl m_refCount;
};

boost::intrusive_ptr<IPhotoPlugin> CreatePlugin(std::weak_ptr<IPaintToolsRegistrator>,
                                                std::weak_ptr<IPaintTool> paintTool)
{
    IPaintToolsRegistrator::PaintMode mode;
    mode.toolsId = TEST_PLUGIN_TOOL_ID;
    IPaintToolsRegistrator::RegisterPaintTool("TEXT", mode, TEST_PLUGIN_TOOL_ID == PhotoCore::IToolsId::TEXT);
    if (const std::shared_ptr<IPaintTool> tool = paintTool.lock())
        tool->ActivateMode(TEST_PLUGIN_NAME);

    PhotoPluginItem item;
    item.toolsId = static_cast<PhotoCore::IToolsId::Value>(TEST_PLUGIN_TOOL_ID);
    item.key = QStringLiteral(TEST_PLUGIN_NAME);
    return new TestToolPlugin({item});
}

} // namespace

extern "C" TEST_PLUGIN_EXPORT void Registrator(Orvane::Glimmora::IPluginFactoryRegistrator* registrator)
{
    registrator->RegisterPhotoPlugin(TEST_PLUGIN_NAME, &CreatePlugin);
#ifdef TEST_PLUGIN_THROWS
    throw std::runtime_error("the test module refuses to register");
#endif
}
