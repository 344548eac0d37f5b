#pragma once

#include "Engine/Graphics/SpriteFrame.h"

#include <map>
#include <set>
#include <string>

namespace Engine
{

/// The frames of the loaded sheets, by name. Whoever holds a frame keeps it when the cache drops it.
/// For the engine thread only.
///
/// A sheet is a property list. Its "frames" dictionary has a dictionary for each name, with "frame" as
/// "{{x,y},{width,height}}" in pixels from the top left, and optionally "offset" and "sourceSize" as "{a,b}" and the
/// boolean "rotated". The picture is "textureFileName" of its "metadata" dictionary, or else the sheet's name with
/// ".png".
class SpriteFrameCache
{
public:
    [[nodiscard]] static SpriteFrameCache& getInstance();

    /// Does nothing for a sheet that is loaded. False, and a line in the log, for a missing or damaged sheet or
    /// picture.
    bool addSpriteFramesWithFile(const std::string& sheet, const std::string& picture = {});
    void addSpriteFrame(const Ref<SpriteFrame>& frame, const std::string& name);
    /// Null for an unknown name.
    [[nodiscard]] SpriteFrame* getSpriteFrameByName(const std::string& name) const;

    void removeSpriteFramesFromFile(const std::string& sheet);
    void removeSpriteFrameByName(const std::string& name);
    void removeUnusedSpriteFrames();
    void removeSpriteFrames();

private:
    struct Entry
    {
        Ref<SpriteFrame> frame;
        std::string sheet;
    };

    SpriteFrameCache() = default;

    std::map<std::string, Entry> m_frames;
    /// The sheets of which no frame has been removed.
    std::set<std::string> m_wholeSheets;
};

} // namespace Engine
