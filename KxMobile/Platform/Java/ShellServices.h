#pragma once

#include <string>

/// The shell's small services.
/// Engine thread only. A method that the shell lacks does nothing and answers 0, false or the empty text.
namespace KxMobile::Java
{

/// "1" or "0", for whether the picture is cached, followed by its path.
std::string GetFileAddressByJAVA(const std::string& name);

/// Shows the busy spinner.
void Loading();

void Unloading();

/// -1 without an answer.
int GetLanguageWithJava();

void RegisterPushNotifications(int accountId, const std::string& nickname);

/// Opens the picture picker. The choice comes back through PictoTexture.
void CreateContextMenu();

std::string GetBundleIDFromJAVA();
int GetGameKindWithJava();
int GetClientTypeWithJava();

std::string GetKxBoardContentUrlWithJava();
std::string GetKxBoardAdUrlWithJava();

/// Whether the device plays sound effects through OpenSL ES.
bool GetIsOpenSLESModeFromJAVA();

} // namespace KxMobile::Java
