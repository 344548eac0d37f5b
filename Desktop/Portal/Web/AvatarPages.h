#pragma once

#include "Desktop/Portal/Accounts/Account.h"
#include "Desktop/Portal/Service.h"
#include "Desktop/Portal/Web/WebMessage.h"

#include <map>

namespace Portal
{

/// The picture service: players' own portraits, which the game checks, fetches, uploads and clears. Portal thread only.
///
/// Every answer is an XML document. Validation, clearing and uploading answer with one digit in the root element:
/// validation 1 (may use, has a picture), 2 (may use, has none) or 0; clearing 1 or 0; uploading 1, or why not: 2 the
/// account or its login code is wrong, 4 too big, 5 no PNG picture. A picture travels as hexadecimal text.
class AvatarPages : public Service
{
public:
    /// The configuration value "UserAvatarChangerURL" is the site's address followed by this.
    static constexpr const char* FOLDER = "ImageService/CommonService.asmx/";
    static constexpr std::size_t MAX_PICTURE_BYTES = 512U << 10U;

    explicit AvatarPages(Context& context);

    /// The picture's bytes, as a PNG file; an empty text takes it away.
    void SetPicture(AccountId account, std::string png);
    [[nodiscard]] std::string PictureOf(AccountId account) const;
    /// A blocked picture is still sent, marked as blocked, and the player may not upload another.
    void Block(AccountId account, bool isBlocked = true);

private:
    struct Portrait
    {
        std::string png;
        bool isBlocked = false;
        std::string date;
    };

    WebReply Validate(const WebRequest& request);
    WebReply Fetch(const WebRequest& request);
    WebReply Clear(const WebRequest& request);
    WebReply Upload(const WebRequest& request);
    [[nodiscard]] Account* Holder(const WebRequest& request);

    Context& m_context;
    std::map<AccountId, Portrait> m_portraits;
};

} // namespace Portal
