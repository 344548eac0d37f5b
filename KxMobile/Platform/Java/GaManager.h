#pragma once

#include <string>

/// The analytics service.
/// Engine thread only. A method that the shell lacks does nothing and answers 0, false or the empty text.
namespace KxMobile::Java
{

void SendEvent(const std::string& category, const std::string& action, const std::string& label, int value);
void SendSession(const std::string& category, const std::string& action);
void SetScreenName(const std::string& name);
void SetUserId(const std::string& id);
void SetProperty(const std::string& name, const std::string& value);

} // namespace KxMobile::Java
