#pragma once

#include <string>

/// The social network.
/// Engine thread only. A method that the shell lacks does nothing and answers 0, false or the empty text.
namespace KxMobile::Java
{

void loginToFB();
void logoutFromFB();

/// 2 when the login failed, 3 when connected.
int GetFBConnectState();

/// The login code for the portal. Never log it.
std::string GetFacebookLCFromJAVA();

std::string GetSelfFBIDFromJAVA();

/// Fetches the next page of friends.
void loadNextFBData();

void postToFBWall(const std::string& name, const std::string& description, const std::string& picture,
                  const std::string& message);
int isLoginFB();
void GetFacebookImg(const std::string& userId);

} // namespace KxMobile::Java
