#pragma once

#include <cstdint>
#include <string>

/// The game's identity towards the portal and the shell.
namespace KxMobile::ConfigCross
{

inline constexpr char BUNDLE_IDENTIFIER[] = "com.zov.starvellium";
inline constexpr std::uint16_t GAME_KIND = 35;
inline constexpr std::uint16_t CLIENT_TYPE = 1057;

inline constexpr char BANNER_AD_IDENTIFIER[] = "MOBILE_ISV_CH_ANDROID_GOOGLEPLAY_NOTICE";
inline constexpr char BANNER_AD_IDENTIFIER_EN[] = "MOBILE_ISV_EN_ANDROID_GOOGLEPLAY_NOTICE";
inline constexpr char BANNER_AD_NEWS_IDENTIFIER[] = "iSV_ch_android_gp";
inline constexpr char BANNER_AD_NEWS_IDENTIFIER_EN[] = "iSV_en_android_gp";

/// The social network's identifier of the game, from the deployment settings.
[[nodiscard]] std::string FACEBOOK_APP_ID();

} // namespace KxMobile::ConfigCross
