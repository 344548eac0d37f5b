#pragma once

/// Who the game is, and the keys and event names that its screens share.
namespace ResourceNames
{

inline constexpr char GAME_NAME[] = "Starvellium"; ///< As the portal knows it.
inline constexpr char GAME_TITLE[] = "星輝牌桌之夜";

// Preference keys.
inline constexpr char KEY_LOGIN_TIMES[] = "LOGIN_TIMES";
inline constexpr char KEY_FROM_LOGIN_SCENE[] = "FROM_LOGIN_SCENE";
inline constexpr char KEY_ACCOUNT_NAME[] = "ACOUNT_NAME";
inline constexpr char KEY_DEVICE_TOKEN[] = "DEVICE_TOKEN";
inline constexpr char KEY_DEPOSIT_TAG[] = "DEPOSIT_TAG";
inline constexpr char KEY_USERGROUP_TAG[] = "USERGROUP_TAG";

// Events.
inline constexpr char EVENT_LOADING_TIME_OUT[] = "LOADING_EVENT_TIME_OUT";
inline constexpr char EVENT_EXCHANGE_ONLINE[] = "ExchangeOnlineEvent";
inline constexpr char EVENT_HAVE_NOT_YET_ITEM[] = "HaveNotYetItem";
inline constexpr char EVENT_NO_NOT_YET_ITEM[] = "NoNotYetItem";
inline constexpr char EVENT_LISTENER_TIME_OUT[] = "ListenerTimeOut";
inline constexpr char EVENT_ENTER_SCREEN[] = "EVENT_ENTER_SCREEN";
inline constexpr char EVENT_OUT_SCREEN[] = "EVENT_OUT_SCREEN";
inline constexpr char EVENT_SWITCHLAYER_RETURN_END[] = "EVENT_SWITCHLAYER_RETURN_END";
inline constexpr char EVENT_SWITCHLAYER_OUT_END[] = "EVENT_SWITCHLAYER_OUT_END";
inline constexpr char EVENT_DEPOSIT_VIEW[] = "DepositView";
inline constexpr char EVENT_DEPOSIT_RETURN_THEME_LIST[] = "DEPOSIT_EVENT_RETURN_THEMELIST";

/// Tags the download of the game's own configuration file.
inline constexpr char LOAD_CONFIG_COMPLETE[] = "LoadConfigComplete";

inline constexpr char TEXT_AUTO_CLAIM[] = "自動領取";

} // namespace ResourceNames
