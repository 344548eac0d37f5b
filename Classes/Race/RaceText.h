#pragma once

#include "KxMobile/Common/Config/XmlElement.h"

// Reading the children of the race service's elements. A child that is missing reads as empty or 0.

[[nodiscard]] std::string TextOf(const KxMobile::XmlElement& parent, const std::string& child);
[[nodiscard]] int NumberOf(const KxMobile::XmlElement& parent, const std::string& child);

/// Of a text such as "競賽$Race", the part in the player's language, with that language's name for the currency.
[[nodiscard]] std::string LocalTextOf(const KxMobile::XmlElement& parent, const std::string& child);
