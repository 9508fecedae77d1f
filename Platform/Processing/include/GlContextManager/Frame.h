#pragma once

#include "ConfBridge/FrameInfo.h"
#include "GlContextManager/Texture.h"
#include "ParamCore/PixFmt.h"
#include "ProcFrameworkExport.h"
#include "XylPointer/IRefCountable.h"

#include <boost/intrusive_ptr.hpp>

#include <vector>

namespace Orvane::Ogl {

class ShaderStorage;

/// The textures that hold one picture on the OpenGL side, one texture per
/// plane of the pixel format (NV12: texture 0 the luma plane, texture 1 the
/// interleaved half-resolution chroma plane). Reference counted; shared by the
/// OpenGL frames made from it.
class PROCFRAMEWORK_EXPORT Frame : public virtual IRefCountable
{
    XYL_IMPLEMENT_REFCOUNTING(m_refCount)
public:
    /// New textures for a picture of that format and size, with names of the
    /// context manager. Throws Proc::ProcException for a format without a
    /// description or an empty size.
    static boost::intrusive_ptr<Frame> Create(PixFmt format, const Conf::FrameInfo& info);

    PixFmt GetPixFmt() const { return m_format; }
    const Conf::FrameInfo& GetFrameInfo() const { return m_info; }
    size_t GetTexturesCount() const { return m_textures.size(); }
    /// Texture `index`; throws std::out_of_range past the last one.
    const Texture& GetTexture(size_t index) const;
    /// The picture in NV12, made by the context's shaders; on the context
    /// manager's thread only. An NV12 frame gives itself. Throws
    /// Proc::ProcException when the conversion cannot run.
    boost::intrusive_ptr<Frame> ConvertToNV12(const ShaderStorage& shaders);

private:
    Frame(PixFmt format, const Conf::FrameInfo& info, std::vector<Texture> textures);
    ~Frame() override;

    RefCountImpl m_refCount;
    const PixFmt m_format;
    const Conf::FrameInfo m_info;
    const std::vector<Texture> m_textures;
};

} // namespace Orvane::Ogl
