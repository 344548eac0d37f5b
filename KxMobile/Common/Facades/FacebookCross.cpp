/*
 * Carries social network calls to the shell's Java functions and takes in what the shell reports
 * back. Settings are looked up in ConfigReader on each call and not kept here. Friends gather in
 * m_friends for others to read or sort, while pictures are not stored but go straight to the
 * receiver set beforehand.
 */
#include "KxMobile/Common/Facades/FacebookCross.h"

#include "Engine/Nodes/Sprite.h"
#include "KxMobile/Common/Config/ConfigReader.h"
#include "KxMobile/Platform/Java/FacebookAdapter.h"
#include "KxMobile/Platform/Java/UrlConnect.h"
#include "Vaskor/Singleton.h"
#include "Vaskor/Text/Lexical.h"

#include <algorithm>

namespace KxMobile
{
namespace
{

std::string Config(const char* key)
{
    return ConfigReader::Instance().GetConfigData(key);
}

} // namespace

FacebookCross& FacebookCross::Instance()
{
    return *Vaskor::Singleton<FacebookCross>::Instance();
}

bool FacebookCross::IsFacebookEnabled() const
{
    return Config("FbPublishEnabled") == "1";
}

int FacebookCross::GetFacebookCount() const
{
    // Text that does not parse as an integer counts as 0.
    return Vaskor::Lexical::ParseInteger<int>(Config("FbShowCount")).value_or(0);
}

void FacebookCross::FacebookPublish(const std::string& text)
{
    Java::postToFBWall(Config("FbPublishName"), Config("FbPublishDesc"), Config("FbPublishPicture"), text);
}

void FacebookCross::FacebookLogin()
{
    if (Java::isNetworkConnected())
        Java::loginToFB();
}

void FacebookCross::FacebookLogout()
{
    Java::logoutFromFB();
}

FacebookCross::ConnectionState FacebookCross::GetFacebookConnectionState() const
{
    // The cast checks nothing, so a shell value of 1, say, gives a state equal to neither
    // enumerator. Callers must allow for that.
    return static_cast<ConnectionState>(Java::GetFBConnectState());
}

std::string FacebookCross::GetFacebookLc() const
{
    return Java::GetFacebookLCFromJAVA();
}

std::string FacebookCross::GetFacebookUserId() const
{
    return Java::GetSelfFBIDFromJAVA();
}

void FacebookCross::LoadNextFBData()
{
    Java::loadNextFBData();
}

void FacebookCross::AddFacebookFriend(const std::string& id, int firstValue, int secondValue, const std::string& name,
                                      const std::string& text, int thirdValue)
{
    // A linear search keeps ids unique without an index, so the list can be sorted in place. A
    // repeated id leaves the first record as it was.
    const auto hasId = [&id](const FacebookFriend& known) { return known.id == id; };
    if (!id.empty() && std::none_of(m_friends.begin(), m_friends.end(), hasId))
        m_friends.push_back({id, firstValue, secondValue, name, text, "", thirdValue, 0});
}

void FacebookCross::SetFBImg(std::span<const std::uint8_t> encoded, const std::string& id)
{
    // Tested before decoding, so no texture is made when nobody would take it.
    if (m_pictureReceiver)
        m_pictureReceiver({id, Engine::Sprite::createWithTexture(Engine::Texture::createWithData(encoded)), ""});
}

void FacebookCross::SetFBImg(const std::string& text, const std::string& id)
{
    if (m_pictureReceiver)
        m_pictureReceiver({id, nullptr, text});
}

} // namespace KxMobile
