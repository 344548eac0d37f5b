#pragma once

#include "Desktop/Portal/Web/WebMessage.h"

namespace Portal
{

/// A page in the portal's colours. `title` is text; `markup` is HTML 3.2, which is what the shell's web view shows.
[[nodiscard]] WebReply Page(const std::string& title, const std::string& markup, unsigned status = WebReply::OK);

[[nodiscard]] std::string Link(const std::string& address, const std::string& text);
[[nodiscard]] std::string HiddenField(const std::string& name, const std::string& value);

} // namespace Portal
