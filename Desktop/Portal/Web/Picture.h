#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Portal
{

/// A PNG file of `width` x `height` pixels, given row by row as red, green and blue bytes.
[[nodiscard]] std::string EncodePng(int width, int height, const std::vector<std::uint8_t>& pixels);

/// A PNG emblem whose colour and mirrored pattern follow from `name`, so that different names can be told apart.
[[nodiscard]] std::string EmblemPng(std::string_view name, int width, int height);

} // namespace Portal
