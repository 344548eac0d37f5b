#pragma once

#include "KxMobile/Lobby/Avatar/AavtarImageData.h"

#include <string>

namespace KxMobile
{

/// What the avatar loader tells its owner. Every operation runs on the engine thread and does nothing by default.
class AvatarLoaderCallback
{
public:
    AvatarLoaderCallback() = default;
    AvatarLoaderCallback(const AvatarLoaderCallback&) = delete;
    AvatarLoaderCallback& operator=(const AvatarLoaderCallback&) = delete;
    virtual ~AvatarLoaderCallback() = default;

    /// The key's picture has arrived and is held by the loader.
    virtual void OnDownloadSuccess(const std::string& /*key*/) {}
    virtual void OnUploadSuccess(const std::string& /*key*/) {}
    virtual void OnClearSuccess(const std::string& /*key*/) {}
    virtual void OnAvatarLoaderSuccess(ImageChangeResult /*result*/) {}
    /// The service accepts the player, who has never set a picture.
    virtual void OnAvatarNeverUse(const std::string& /*key*/) {}
    /// The service refused the request, or its picture could not be read.
    virtual void ShowAvatarLoaderDialog(ImageChangeResult /*result*/) {}
};

} // namespace KxMobile
