#pragma once

#include <string>
#include <string_view>

/// The bytes of the files that the game reads.
namespace Art
{
class Canvas;
class Sound;

std::string EncodePng(const Canvas& canvas);
/// What is transparent comes out black.
std::string EncodeJpeg(const Canvas& canvas);
std::string EncodeOgg(const Sound& sound);

std::string EscapeXml(std::string_view text);
/// A property list whose root dictionary holds `entries`.
std::string PlistDocument(const std::string& entries);
std::string PlistString(std::string_view key, std::string_view value);
std::string PlistDictionary(std::string_view key, const std::string& entries);
} // namespace Art
