#include "PhotoUtil/Interfaces/Password/SaltPassword.h"

#include "PhotoUtil/Interfaces/Password/Details/ProjectArchiveSalt.h"
#include "XylHash/CRC32.h"

#include <charconv>
#include <cstdint>

namespace Orvane::PhotoUtil {

std::string SaltPassword(const std::string& productId)
{
    const std::string salt = ProjectArchiveSalt();
    const uint32_t crc = Core::CRC32::Get(salt.data(), salt.size());

    char digits[10];
    const std::to_chars_result end = std::to_chars(digits, digits + sizeof(digits), crc);
    const std::string decimal(digits, end.ptr);

    std::string password;
    password.reserve(decimal.size() * 2 + productId.size());
    password.append(decimal).append(productId).append(decimal);
    return password;
}

} // namespace Orvane::PhotoUtil
