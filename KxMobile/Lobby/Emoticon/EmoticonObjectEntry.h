#pragma once

#include "Kobaltrix2/UserClient/Models/Emotion/EmotionRecords.h"

#include <optional>

namespace KxMobile
{

/// One face of a set.
struct EmoticonCellEntry
{
    std::uint8_t roleId = 0;
    std::uint8_t faceId = 0;
    /// As the server spelt it: a cache name, and no path.
    std::string fileName;
    std::string url;
};

/// One set of emoticons, with what the player may do with it and where its files are. Engine thread only.
class EmoticonObjectEntry
{
public:
    /// The paths of a set's skeletal animation.
    struct AnimationFiles
    {
        std::string picture;
        std::string description;
        std::string frameList;
    };

    explicit EmoticonObjectEntry(Kx2::RoleData role);

    [[nodiscard]] const Kx2::RoleData& GetRole() const { return m_role; }
    [[nodiscard]] const std::string& GetCode() const { return m_code; }
    /// The first face is also the picture on the set's tab.
    [[nodiscard]] const std::vector<EmoticonCellEntry>& GetFaces() const { return m_faces; }
    /// The name of the face's movement; empty for an unknown face.
    [[nodiscard]] std::string GetFacialFramName(std::uint8_t faceId) const;

    void SetOwnedUntil(Vaskor::DateTime time) { m_paidUntil = time; }
    /// Free, or owned and not expired.
    [[nodiscard]] bool IsUsable() const;
    /// For how long the set may be used, or how to get it.
    [[nodiscard]] std::string DescribeTerms() const;
    /// Asks whether to buy the set.
    [[nodiscard]] std::string DescribeOffer() const;

    /// The files in the cache, or else the app's own. Without either it starts their download and gives nothing.
    [[nodiscard]] std::optional<AnimationFiles> CheckAnimationResource() const;
    /// The app's own file of a name that came from the server; empty when there is none.
    [[nodiscard]] static std::string FindShippedFile(const std::string& name);
    /// Its downloaded copy; empty when there is none.
    [[nodiscard]] static std::string FindCachedFile(const std::string& name);

private:
    [[nodiscard]] std::string GetUrl(const std::string& fileName) const;

    Kx2::RoleData m_role;
    std::string m_code;
    std::string m_urlTemplate;
    std::vector<EmoticonCellEntry> m_faces;
    /// Set once the set is owned.
    std::optional<Vaskor::DateTime> m_paidUntil;
};

} // namespace KxMobile
