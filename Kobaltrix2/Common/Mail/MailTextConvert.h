#pragma once

#include <string>

namespace KxMobile
{

/// Between the game's UTF-8 and the message service's Big5. A text that cannot be converted is passed on as it is.
class MailTextConvert
{
public:
    [[nodiscard]] static std::string ConvertBig5ToUTF8(const std::string& text);
    [[nodiscard]] static std::string ConvertUTF8ToBig5(const std::string& text);
};

} // namespace KxMobile
