/*
 * Joins the server's record of an emoticon set with the date until which the player owns it, and
 * answers from both whether the set may be used, which texts describe its terms and where its
 * files lie. The constructor works out each face's file name and address once. The ownership date
 * comes later through SetOwnedUntil(); until then a set is usable only at price zero. Files are
 * looked up again at each call, so a finished download is found by the next one.
 */
#include "KxMobile/Lobby/Emoticon/EmoticonObjectEntry.h"

#include "Engine/Services/Files.h"
#include "KxMobile/Common/Config/ConfigReader.h"
#include "KxMobile/Common/Facades/DeviceCross.h"
#include "KxMobile/Common/Web/WebClient.h"
#include "KxMobile/Lobby/ResourceNames/PokerServices.h"
#include "KxMobile/Platform/Language/MultiLanguage.h"
#include "KxMobile/Platform/Time/ServerTime.h"
#include "Vaskor/Text/Escape.h"
#include "Vaskor/Text/FillTemplate.h"

#include <algorithm>

using Vaskor::FillTemplate;

namespace KxMobile
{

namespace
{

constexpr char DATE_FORMAT[] = "%Y/%m/%d";

std::string ValidUntil(const std::string& when)
{
    return FillTemplate(LocalizedText(ResourceNames::TEXT_EMOTICON_VALID_UNTIL), when);
}

} // namespace

EmoticonObjectEntry::EmoticonObjectEntry(Kx2::RoleData role)
    : m_role(std::move(role)), m_code(Vaskor::NarrowString(m_role.code)),
      m_urlTemplate(ConfigReader::Instance().GetConfigData("EmoticonIcon"))
{
    // This has to come before the loop, because GetUrl() fills the template for each face.
    if (m_urlTemplate.empty())
        m_urlTemplate = ResourceNames::EmoticonIconUrl();
    for (const Kx2::FacialData& face : m_role.faces)
    {
        const std::string fileName = FillTemplate(ResourceNames::EMOTICON_FILE_FORMAT, m_code, face.name);
        m_faces.push_back({m_role.roleId, face.faceId, fileName, GetUrl(fileName)});
    }
}

std::string EmoticonObjectEntry::GetFacialFramName(std::uint8_t faceId) const
{
    const auto face = std::ranges::find(m_role.faces, faceId, &Kx2::FacialData::faceId);
    return face == m_role.faces.end() ? "" : Vaskor::NarrowString(face->name);
}

bool EmoticonObjectEntry::IsUsable() const
{
    // The last moment still counts, as the comparison is <=. A negative price is not free: such a
    // set needs an ownership date too.
    return m_role.price == 0 || (m_paidUntil && ServerTime::Instance().GetTime() <= *m_paidUntil);
}

std::string EmoticonObjectEntry::DescribeTerms() const
{
    // A usable set without a date can only be one with price zero, hence the text for no limit.
    if (IsUsable())
        return ValidUntil(m_paidUntil ? m_paidUntil->Format(DATE_FORMAT)
                                      : LocalizedText(ResourceNames::TEXT_EMOTICON_NO_LIMIT));
    // A negative price marks a set that is had by meeting a condition, so the condition is named
    // instead of an offer.
    if (m_role.price < 0)
        return FillTemplate(LocalizedText(ResourceNames::TEXT_EMOTICON_CONDITION), m_role.condition);
    return ValidUntil(LocalizedText(ResourceNames::TEXT_EMOTICON_NOT_BOUGHT));
}

std::string EmoticonObjectEntry::DescribeOffer() const
{
    // The two texts follow each other as they are; a translation that wants a line between them ends in one.
    return FillTemplate(LocalizedText(ResourceNames::TEXT_EMOTICON_BUY), m_role.price, m_role.name) +
           ValidUntil(m_role.validUntil.Format(DATE_FORMAT));
}

std::optional<EmoticonObjectEntry::AnimationFiles> EmoticonObjectEntry::CheckAnimationResource() const
{
    const AnimationFiles names{m_code + ".png", m_code + ".xml", m_code + ".plist"};
    // All three files have to come from one place. With two of them in the cache and all three
    // shipped, the shipped ones are returned, never a mixture.
    for (const auto find : {FindCachedFile, FindShippedFile})
    {
        AnimationFiles files{find(names.picture), find(names.description), find(names.frameList)};
        if (!files.picture.empty() && !files.description.empty() && !files.frameList.empty())
            return files;
    }
    for (const std::string& name : {names.picture, names.description, names.frameList})
        WebClient::SendHttpWithGetAction({WebRequestType::CACHE_FILE, name, GetUrl(name)});
    return std::nullopt;
}

std::string EmoticonObjectEntry::FindShippedFile(const std::string& name)
{
    // The name is the server's, so it is made a single path component before it reaches the file
    // system.
    const std::string file = Vaskor::ToPathComponent(name);
    return Engine::Files::exists(file) ? file : "";
}

std::string EmoticonObjectEntry::FindCachedFile(const std::string& name)
{
    std::string path;
    return DeviceCross::Instance().CheckFileIsExist(name, path) ? path : "";
}

std::string EmoticonObjectEntry::GetUrl(const std::string& fileName) const
{
    // Both values end up inside a URL, so each is percent-encoded on its own before the template
    // is filled.
    return FillTemplate(m_urlTemplate, Vaskor::PercentEncode(m_code), Vaskor::PercentEncode(fileName));
}

} // namespace KxMobile
