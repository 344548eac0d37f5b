#pragma once

#include "Engine/Graphics/Texture.h"
#include "Engine/Ref.h"

#include <cstdint>
#include <string>

namespace KxMobile
{

/// What a request to the picture service asks for.
enum class ImageRequestType : std::uint8_t
{
    DOWNLOAD = 1,
    UPLOAD = 2,
    VALIDATE = 3,
    CLEAR = 4
};

/// What the avatar loader reports an outcome of; the numbers are those of ImageRequestType.
enum class ImageChangeResult : std::uint8_t
{
    DOWNLOAD = 1,
    UPLOAD = 2,
    VALIDATE = 3,
    CLEAR = 4
};

/// One request on its way to the picture service, and its answer once it has come.
struct AavtarImageData
{
    /// The account id in decimal, or a nickname.
    std::string key;
    ImageRequestType type = ImageRequestType::DOWNLOAD;
    std::string answer{};
};

/// A player's picture: the one from the picture service, and the social-network id whose picture stands in for it.
struct AvatarEntry
{
    std::string socialId;
    Engine::Ref<Engine::Texture> texture{};
};

} // namespace KxMobile
