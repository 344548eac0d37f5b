/*
 * Reads sprite sheets into named frames and keeps them until they are removed. A sheet passes from
 * Plist through readFrame, which turns its pixels into points, into m_frames, where each entry
 * remembers its sheet. m_wholeSheets lets a complete sheet be skipped when it is asked for again,
 * so whatever takes a frame out must also take its sheet off that set.
 */
#include "Engine/Graphics/SpriteFrameCache.h"

#include "Engine/Graphics/TextureCache.h"
#include "Engine/Services/Log.h"
#include "Engine/Services/Plist.h"

#include <algorithm>
#include <array>
#include <optional>
#include <sstream>

namespace Engine
{
namespace
{
/// Reads the numbers of a text such as "{{1,2},{3,4}}".
template <std::size_t COUNT>
std::optional<std::array<float, COUNT>> readNumbers(std::string text)
{
    // With the punctuation blanked, the stream splits the numbers at spaces: "{{1,2},{3,4}}" reads
    // as 1 2 3 4. Too few numbers give nothing.
    std::replace_if(
        text.begin(), text.end(), [](char c) { return c == '{' || c == '}' || c == ','; }, ' ');
    std::istringstream stream(text);
    std::array<float, COUNT> numbers{};
    for (float& number : numbers)
    {
        if (!(stream >> number))
            return std::nullopt;
    }
    return numbers;
}

Ref<SpriteFrame> readFrame(const Plist& description, const Ref<Texture>& texture)
{
    const auto box = readNumbers<4>(description["frame"].asString());
    if (!box)
        return nullptr;
    const auto [x, y, width, height] = *box;
    // Only "frame" is required. An untrimmed picture may leave out the rest: its original size is
    // then the rectangle's, and its offset zero.
    const auto original = readNumbers<2>(description["sourceSize"].asString()).value_or(std::array{width, height});
    const auto offset = readNumbers<2>(description["offset"].asString()).value_or(std::array{0.0F, 0.0F});

    // Sheets measure in pixels and frames in points: 100 pixels at a density of 2 are 50 points.
    const float density = texture->getPixelsPerPoint();
    const SpriteFrame::Packing packing{Size(original[0], original[1]) / density, Point(offset[0], offset[1]) / density,
                                       description["rotated"].asBool()};
    return makeRef<SpriteFrame>(texture, Rect(x, y, width, height) / density, packing, description.key());
}

std::string pictureOf(const std::string& sheet, const Plist& content)
{
    // For "gui/menu.plist", a named "atlas.png" gives "gui/atlas.png", and no name gives
    // "gui/menu.png". Without a slash rfind gives npos, and npos + 1 is 0, so the folder part is
    // empty.
    const std::string& named = content["metadata"]["textureFileName"].asString();
    if (named.empty())
        return sheet.substr(0, sheet.rfind('.')) + ".png";
    return sheet.substr(0, sheet.rfind('/') + 1) + named;
}
} // namespace

SpriteFrameCache& SpriteFrameCache::getInstance()
{
    static auto* const cache = new SpriteFrameCache;
    return *cache;
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& sheet, const std::string& picture)
{
    if (m_wholeSheets.contains(sheet))
        return true;
    const auto content = Plist::load(sheet);
    if (!content)
        return false;
    const Ref<Texture> texture =
        TextureCache::getInstance().addImage(picture.empty() ? pictureOf(sheet, *content) : picture);
    if (!texture)
        return false;

    // All frames are read before the first is stored, so a damaged sheet leaves the cache as it
    // was.
    std::vector<Ref<SpriteFrame>> frames;
    for (const Plist& description : (*content)["frames"].items())
        frames.push_back(readFrame(description, texture));
    if (frames.empty() || std::find(frames.begin(), frames.end(), nullptr) != frames.end())
    {
        log("Missing or damaged frames in sheet: %s", sheet.c_str());
        return false;
    }
    for (const Ref<SpriteFrame>& frame : frames)
    {
        // Taking the old frame out by name also unmarks the sheet it came from, which can then be
        // loaded again.
        removeSpriteFrameByName(frame->getName());
        m_frames[frame->getName()] = {frame, sheet};
    }
    // Must follow the loop: when a sheet is loaded anew, replacing its remaining frames takes its
    // mark away.
    m_wholeSheets.insert(sheet);
    return true;
}

void SpriteFrameCache::addSpriteFrame(const Ref<SpriteFrame>& frame, const std::string& name)
{
    if (!frame)
        return;
    removeSpriteFrameByName(name);
    m_frames[name] = {frame, {}};
}

SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) const
{
    const auto found = m_frames.find(name);
    return found == m_frames.end() ? nullptr : found->second.frame.get();
}

void SpriteFrameCache::removeSpriteFramesFromFile(const std::string& sheet)
{
    std::erase_if(m_frames, [&](const auto& entry) { return entry.second.sheet == sheet; });
    m_wholeSheets.erase(sheet);
}

void SpriteFrameCache::removeSpriteFrameByName(const std::string& name)
{
    if (const auto removed = m_frames.extract(name))
        m_wholeSheets.erase(removed.mapped().sheet);
}

void SpriteFrameCache::removeUnusedSpriteFrames()
{
    for (auto entry = m_frames.begin(); entry != m_frames.end();)
    {
        // Steps on before the removal, which invalidates only the iterator to the removed entry.
        const auto& [name, held] = *entry++;
        // A count of 1 means that the cache alone holds the frame.
        if (held.frame->getReferenceCount() == 1)
            removeSpriteFrameByName(name);
    }
}

void SpriteFrameCache::removeSpriteFrames()
{
    m_frames.clear();
    m_wholeSheets.clear();
}

} // namespace Engine
