#pragma once

#include <array>
#include <bit>
#include <type_traits>
#include <vector>

// The wire rules, which MemoryWriter and MemoryReader share. Fields follow each other with no gap and no tag.
//
//   integer, enumeration, float   its own width, least significant byte first
//   bool                          one byte; anything but 0 is true
//   std::string                   16-bit count of bytes, the bytes
//   std::wstring                  16-bit count of UTF-16 units, UTF-16LE
//   SharedBuffer                  16-bit count of bytes, the bytes
//   FixedString<N>                N bytes, padded with zeros
//   std::vector<T>                16-bit count, the items
//   T[N], std::array<T, N>        the items, with no count
//   DateTime                      16-bit year; month, day, hour, minute and second in a byte each
//   record                        its fields
//
// A record lists its fields once, for reading and writing both:
//
//     template <class Archive>
//     void Fields(Archive& archive) { archive(id, name, awards); }
//
// Fields must change nothing itself, since it also runs on constant records; it may test a field that it has already
// passed to the archive. A type whose two directions differ has ReadFromStream(MemoryReader&) and
// WriteToStream(MemoryWriter&) const instead.

namespace Vaskor::Detail
{

static_assert(std::endian::native == std::endian::little, "Numbers are copied to and from the wire as they are");

template <class T>
inline constexpr bool IS_WIRE_LIST = false;
template <class T>
inline constexpr bool IS_WIRE_LIST<std::vector<T>> = true;

template <class T>
inline constexpr bool IS_WIRE_ARRAY = std::is_array_v<T>;
template <class T, std::size_t N>
inline constexpr bool IS_WIRE_ARRAY<std::array<T, N>> = true;

} // namespace Vaskor::Detail
