#pragma once

#include <string>

/// The shell registers a nickname with the portal; the game polls for the outcome.
/// Engine thread only. A method that the shell lacks does nothing and answers 0, false or the empty text.
namespace KxMobile::Java
{

void InitNicknameRegister();
void SendNicknameForRegisterByJava(const std::string& loginContext, const std::string& nickname, int zodiac);
bool GetIsRegisterSuccess();
std::string GetSuggestNickNameByJava();

} // namespace KxMobile::Java
