#pragma once

#include "ProcFrameworkExport.h"

#include <cstdint>

namespace Orvane::Ogl {

/// One texture of a frame on the OpenGL side: its OpenGL name and size in
/// texels. A value; the frame that holds it owns the texture.
class PROCFRAMEWORK_EXPORT Texture
{
public:
    Texture() = default;
    Texture(uint32_t name, uint32_t width, uint32_t height) : m_name(name), m_width(width), m_height(height) {}

    /// The OpenGL texture name; 0 for no texture.
    uint32_t GetName() const { return m_name; }
    uint32_t GetWidth() const { return m_width; }
    uint32_t GetHeight() const { return m_height; }

private:
    uint32_t m_name = 0;
    uint32_t m_width = 0;
    uint32_t m_height = 0;
};

} // namespace Orvane::Ogl
