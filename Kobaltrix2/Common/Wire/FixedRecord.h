#pragma once

#include "Vaskor/FixedString.h"
#include "Vaskor/MemoryReader.h"

#include <algorithm>
#include <array>
#include <optional>

namespace Kx2
{

/// Reads a record of Record::SIZE bytes of which a sender may leave out the unused end; what is missing reads as 0.
/// Nothing when there are fewer than Record::MIN_SIZE bytes.
template <class Record>
[[nodiscard]] std::optional<Record> ReadFixedRecord(const void* payload, std::size_t length)
{
    if (length < Record::MIN_SIZE)
        return std::nullopt;
    std::array<char, Record::SIZE> padded{};
    std::copy_n(static_cast<const char*>(payload), std::min(length, padded.size()), padded.data());
    Vaskor::MemoryReader reader(padded.data(), padded.size());
    return reader.ReadObject<Record>();
}

} // namespace Kx2
