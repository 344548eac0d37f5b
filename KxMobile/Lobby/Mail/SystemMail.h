#pragma once

#include "KxMobile/Lobby/Mail/MailData.h"

namespace KxMobile
{

/// A prize notice travels as "template number,activity,prize". This gives its wording, and any other text unchanged.
[[nodiscard]] std::string ExpandSystemMail(const MAIL_DESC_DATA& head, const std::string& text);

} // namespace KxMobile
