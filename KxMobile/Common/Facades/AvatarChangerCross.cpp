/*
 * Stands between its callers and the avatar manager. Initialize puts a manager in place, and later
 * calls are forwarded to it or dropped if there is none. RequestFbImage differs in that it can
 * download the picture by itself. OpenContextMenu asks the manager for its state before it lets
 * the shell open the picker, and SendImageData takes a picture to the manager.
 */
#include "KxMobile/Common/Facades/AvatarChangerCross.h"

#include "KxMobile/Common/MsgBox/MsgBoxMgr.h"
#include "KxMobile/Common/Web/WebSprite.h"
#include "KxMobile/Platform/Java/ShellServices.h"
#include "KxMobile/Platform/Settings/DeploymentSettings.h"
#include "Vaskor/Singleton.h"
#include "Vaskor/Text/Escape.h"

namespace KxMobile
{
namespace
{

// Tells the player that an upload is running and should not be repeated, and to log in again if
// the picture still cannot be changed.
constexpr char UPLOADING_TEXT[] = "頭像上傳中\n請勿重複操作\n如持續無法更換頭像\n請重新登入後再次使用";
// Says that avatars cannot be used for now and asks the player to contact customer service. It
// ends with a line break because the contact is appended to it.
constexpr char UNUSABLE_TEXT[] = "暫時無法使用頭像功能，請與客服人員聯絡\n";

} // namespace

AvatarChangerCross& AvatarChangerCross::Instance()
{
    return *Vaskor::Singleton<AvatarChangerCross>::Instance();
}

void AvatarChangerCross::Initialize(std::unique_ptr<IAvatarManager> manager,
                                    std::shared_ptr<Kx2::IUserClient> userClient, std::int16_t gameKind,
                                    bool socialLogin)
{
    // Destroys any earlier manager before the new one is initialised. The caller must pass a
    // manager, as the next line uses it unchecked.
    m_manager = std::move(manager);
    m_manager->Initialize(std::move(userClient), gameKind, socialLogin);
}

void AvatarChangerCross::OpenContextMenu()
{
    // With avatars not shown, the call ends without a box.
    if (!m_manager || !m_manager->IsShowAvatar())
        return;

    MsgBoxMgr& boxes = MsgBoxMgr::GetInstance();
    // The order decides which box appears: a manager that is both unusable and uploading is
    // reported as unusable. The picker opens only when neither holds.
    if (!m_manager->IsUsable())
        boxes.RequestMsgBox(MsgBoxKind::CONFIRM, UNUSABLE_TEXT + DeploymentSettings::Current().customerServiceContact);
    else if (m_manager->IsUploading())
        boxes.RequestMsgBox(MsgBoxKind::CONFIRM, UPLOADING_TEXT);
    else
        Java::CreateContextMenu();
}

void AvatarChangerCross::SendImageData(std::vector<std::uint8_t> picture)
{
    if (m_manager)
        m_manager->SetImageDataToRequest(std::move(picture));
}

void AvatarChangerCross::OnReplyLcEncode(const std::string& loginCode)
{
    if (m_manager)
        m_manager->OnReplyLcEncode(loginCode);
}

void AvatarChangerCross::ClearAvatarImage()
{
    if (m_manager)
        m_manager->ClearAvatarImage();
}

void AvatarChangerCross::UpdateAndRequestSprite(std::uint32_t accountId, Engine::Sprite* sprite)
{
    if (m_manager)
        m_manager->UpdateAndRequestSprite(accountId, sprite);
}

void AvatarChangerCross::UpdateAndRequestSprite(const std::string& nickname, Engine::Sprite* sprite)
{
    if (m_manager)
        m_manager->UpdateAndRequestSprite(nickname, sprite);
}

void AvatarChangerCross::RemoveAvatarSprite(std::uint32_t accountId)
{
    if (m_manager)
        m_manager->RemoveAvatarSprite(accountId);
}

void AvatarChangerCross::RemoveAvatarSprite(const std::string& key)
{
    if (m_manager)
        m_manager->RemoveAvatarSprite(key);
}

void AvatarChangerCross::RequestFbImage(WebSprite* sprite, const std::string& key, const std::string& socialId)
{
    // The manager gets the arguments as they are, even a null sprite. Without one, `key` goes
    // unused, and a null sprite or an empty id ends the call without a download.
    if (m_manager)
        m_manager->RequestFbImage(key, socialId, sprite);
    else if (sprite && !socialId.empty())
        DownloadSocialPicture(*sprite, socialId);
}

void AvatarChangerCross::DownloadSocialPicture(WebSprite& sprite, const std::string& socialId)
{
    // The id is encoded so that a character such as "/" or "?" in it cannot change the address.
    // Nothing is put between the base and the id, so the base must bring its own closing slash.
    const std::string url = DeploymentSettings::Current().socialPictureBase + Vaskor::PercentEncode(socialId) +
                            "/picture?width=90&height=90";
    sprite.SendRequest(url, socialId, "facebook", true);
}

} // namespace KxMobile
