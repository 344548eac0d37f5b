#pragma once

#include "Vaskor/Exception.h"

namespace Vaskor::Detail
{

/// The failure of a reader or writer that has fewer bytes left than an operation needs.
[[noreturn]] inline void ThrowNoRoom(unsigned line, const char* file, const char* function, const std::string& sizeText)
{
    throw Exception(line, file, function, "Check failed \"m_end >= m_current + " + sizeText + '"');
}

} // namespace Vaskor::Detail

#define VASKOR_CHECK_ROOM(size, sizeText)                                                                              \
    ((size) <= GetRemaining() ? void() : Detail::ThrowNoRoom(__LINE__, __FILE_NAME__, __func__, (sizeText)))
