#pragma once

#include <cstdint>
#include <string>
#include <vector>

/// The device, other apps and the phone's store.
/// Engine thread only. A method that the shell lacks does nothing and answers 0, false or the empty text.
namespace KxMobile::Java
{

/// Opens an address outside the app.
void callUrlRequest(const std::string& url);

bool isNetworkConnected();

/// Gives the shell the login code for the pages it opens and the purchases it reports.
void setUserLC(const std::string& loginCode);

std::string GetVersionFromJAVA();
void VibrateMobileByJAVA();
bool checkAppIsInstalled(const std::string& package);

/// Launches another app and hands it the login, or opens its store page.
void openGooglePlay(const std::string& scheme, const std::string& account, const std::string& checkKey);

std::string GetAndOpenMacAddressFromJAVA();
int GetAndroidSDKVersion();

/// 0 until the shell has one.
std::int64_t getDeviceIDFromJAVA();

void requestDeviceIDFromJAVA(const std::string& serviceUrl);
void setToast(const std::string& text);
std::string GetModel();
std::string GetSystemVersion();

/// Whether the purchase started. Its result comes back through CallPurchaseResponse.
bool sendRequestPurchase(const std::string& productId);

std::string getPackageName();
std::string getAndroidMacAddr();
std::string getUTF8FromBig5(const std::vector<std::uint8_t>& big5);

/// -1 without an answer.
int getByteLength(const std::string& text, const std::string& encoding);

std::string getLoginAddress();
std::string GetMacAddressFromJAVA();
void SetGameStage(int stage);
bool zovCallBackPurchaseStateChanged(int state, const std::string& text);

} // namespace KxMobile::Java
