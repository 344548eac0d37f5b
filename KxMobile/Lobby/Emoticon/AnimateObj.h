#pragma once

#include "Engine/Widgets/Armature.h"
#include "KxMobile/Lobby/Emoticon/EmoticonObjectEntry.h"

#include <deque>

namespace KxMobile
{

/// A queue of emoticons, and the armature that plays them one at a time.
class AnimateObj
{
public:
    /// Drops the oldest of a long queue, since a late emoticon is worth less than a new one.
    void AddAnimateQueue(const Kx2::EmotionInfo& info);
    void ClearAnimateQueue() { m_queue.clear(); }
    /// The emoticon whose turn it is; nothing while one plays or none waits.
    [[nodiscard]] std::optional<Kx2::EmotionInfo> GetDue() const;
    void DropDue() { m_queue.pop_front(); }

    /// Plays the face in `parent`. Nothing plays while the set's files are missing.
    void RunAnimate(Engine::Node& parent, const EmoticonObjectEntry& set, std::uint8_t faceId, Engine::Point position);

private:
    bool LoadArmature(Engine::Node& parent, const EmoticonObjectEntry& set);
    static void OnAnimateEventCallBack(Engine::Armature* armature, Engine::Armature::Event event);

    std::deque<Kx2::EmotionInfo> m_queue;
    /// Visible only while it plays.
    Engine::Ref<Engine::Armature> m_armature;
};

} // namespace KxMobile
