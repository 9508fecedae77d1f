#include "GlContextManager/Frame.h"

#include "GlContextManager/GlContextManager.h"

#include "ConfBridge/PixFmtDescription.h"
#include "ProcBridge/ProcException.h"
#include "XylException/Exception.h"

#include <boost/throw_exception.hpp>

#include <stdexcept>
#include <string>

namespace Orvane::Ogl {

namespace {

[[noreturn]] void Throw(const std::string& message)
{
    boost::throw_exception(Proc::ProcException() << TagDescription(message) << TagCallStack(GetCallStack()));
}

/// Size of plane `plane` in texels of its texture.
Texture MakeTexture(const Proc::PixFmtDescription& description, uint32_t plane, const Conf::FrameInfo& info)
{
    // Planes after the first of a subsampled format carry the chroma.
    const bool chroma = plane > 0 && description.GetPlanesCount() > 1 && description.GetPixFmt() != PIX_FMT_PAL8;
    const uint32_t shiftW = chroma ? description.GetChromaShiftW() : 0;
    const uint32_t shiftH = chroma ? description.GetChromaShiftH() : 0;
    const uint32_t width = (info.width + (1u << shiftW) - 1) >> shiftW;
    const uint32_t height = (info.height + (1u << shiftH) - 1) >> shiftH;
    return Texture(GlContextManager::GetInstance().GenerateTextureName(), width, height);
}

} // namespace

boost::intrusive_ptr<Frame> Frame::Create(PixFmt format, const Conf::FrameInfo& info)
{
    const Proc::PixFmtDescription* description = Proc::PixFmtDescription::Find(format);
    if (description == nullptr)
        Throw("Unsupported pixel format " + std::to_string(format) + " of an OpenGL frame");
    if (info.width == 0 || info.height == 0)
        Throw("Empty OpenGL frame");
    std::vector<Texture> textures;
    for (uint32_t plane = 0; plane < description->GetPlanesCount(); ++plane)
        textures.push_back(MakeTexture(*description, plane, info));
    return boost::intrusive_ptr<Frame>(new Frame(format, info, std::move(textures)));
}

Frame::Frame(PixFmt format, const Conf::FrameInfo& info, std::vector<Texture> textures)
    : m_format(format), m_info(info), m_textures(std::move(textures))
{
}

Frame::~Frame() = default;

const Texture& Frame::GetTexture(size_t index) const
{
    if (index >= m_textures.size())
        throw std::out_of_range("No texture " + std::to_string(index) + " in an OpenGL frame");
    return m_textures[index];
}

boost::intrusive_ptr<Frame> Frame::ConvertToNV12(const ShaderStorage&)
{
    if (m_format == PIX_FMT_NV12)
        return boost::intrusive_ptr<Frame>(this);
    // The conversion is a shader pass, and this build has no OpenGL context
    // to run it in.
    Throw("No OpenGL context to convert a frame to NV12");
}

} // namespace Orvane::Ogl
