#pragma once

#include "Engine/Labels/Label.h"
#include "KxMobile/Platform/ResourceNames/ButtonPictures.h"

/// What the mail panel's frames share in looks.
namespace KxMobile::MailLook
{

inline constexpr char FONT[] = "Helvetica";
inline constexpr ResourceNames::ButtonPictures DELETE_BUTTON{"Mail_Btn_Delete_Normal.png",
                                                             "Mail_Btn_Delete_Selected.png"};
/// From the middle of the screen to the middle of what the banner leaves, in design pixels.
inline constexpr Engine::Point BELOW_BANNER{0, -40};

/// Black, with its size in design pixels.
[[nodiscard]] Engine::Ref<Engine::Label> CreateLabel(const std::string& text, float fontSize);
/// A mail's date, in local time.
[[nodiscard]] std::string DateText(std::int32_t time);
/// A sheet of paper. Null when the size leaves no room for its corners.
[[nodiscard]] Engine::Ref<Engine::Node> CreateInputBackground(Engine::Size size);

} // namespace KxMobile::MailLook
