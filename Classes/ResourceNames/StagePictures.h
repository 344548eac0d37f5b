/*
 * Gives the picture files of these screens names that code can use in place of literal strings.
 * The compiler checks the constant's name but not the file name in it, so a renamed picture has to
 * be changed here too.
 */
#pragma once

/// Pictures of the loading, login, lobby and store screens.
namespace ResourceNames
{

inline constexpr char PIC_SPLASH[] = "Default2_iPhone.png";
inline constexpr char PIC_LOGIN_BG[] = "LoginBg.png";
inline constexpr char PIC_HALO_TITLE[] = "HaloTitle.png";
inline constexpr char PIC_HALO_ACCOUNT[] = "HaloAccount.png";
inline constexpr char PIC_HALO_PW[] = "HaloPW.png";
inline constexpr char PIC_HALO_VERIFY[] = "HaloVerify.png";
inline constexpr char PIC_NREM[] = "Nrem.png";
// From here to the DESC pictures the names come in pairs, a normal and a push picture for each
// button, so a replacement usually concerns both.
inline constexpr char PIC_LOGIN_NORMAL[] = "LoginNormal.png";
inline constexpr char PIC_LOGIN_PUSH[] = "LoginPush.png";
inline constexpr char PIC_FB_NORMAL[] = "FBNormal.png";
inline constexpr char PIC_FB_PUSH[] = "FBPush.png";
inline constexpr char PIC_REGISTER_NORMAL[] = "RegisterNormal.png";
inline constexpr char PIC_REGISTER_PUSH[] = "RegisterPush.png";
inline constexpr char PIC_DESC_NORMAL[] = "DescNormal.png";
inline constexpr char PIC_DESC_PUSH[] = "DescPush.png";
inline constexpr char PIC_AUTO_THEME[] = "AutoTheme.png";
inline constexpr char PIC_BUY_COINS[] = "BuyCoins.png";
inline constexpr char PIC_BUY_COINS_BG[] = "BuyCoinsBG.png";
inline constexpr char PIC_BUY_BTN_1[] = "BuyBtn_1.png";
inline constexpr char PIC_BUY_BTN_2[] = "BuyBtn_2.png";

} // namespace ResourceNames
