/*
 * Links sprites on the screen with the loader's textures through a common key, the decimal account
 * id or the nickname. A sprite is registered first, then filled at once from a held texture or
 * later, when OnDownloadSuccess arrives. An upload takes two steps: SetImageDataToRequest keeps
 * the bytes and asks for a login code, and OnReplyLcEncode sends them with it. Initialize comes
 * first, because it registers this object as the loader's callback and starts the validation that
 * uploads depend on.
 */
#include "KxMobile/Lobby/Avatar/AvatarManager.h"

#include "Engine/Actions/CompositeActions.h"
#include "Engine/Actions/InstantActions.h"
#include "Engine/Actions/MotionActions.h"
#include "Kobaltrix2/Common/IUserClient.h"
#include "KxMobile/Common/MsgBox/MsgBoxMgr.h"
#include "KxMobile/Common/Web/WebSprite.h"
#include "KxMobile/UI/DisplayFix.h"

namespace KxMobile
{
namespace
{

constexpr char BUBBLE_PICTURE[] = "ChangerAvatar.png";
constexpr char FINGER_PICTURE[] = "Finger.png";

constexpr Engine::Point BUBBLE_PLACE{1.5F, 1.2F};
constexpr Engine::Point FINGER_TARGET{0.85F, 0.35F};
constexpr Engine::Point FINGER_START{1.2F, 0};
constexpr float FINGER_MOVE_SECONDS = 0.5F;
constexpr float FINGER_TURN_SECONDS = 0.25F;
constexpr float FINGER_TURN_DEGREES = 15;
constexpr float FINGER_REST_SECONDS = 1.0F;

constexpr char UPLOAD_FAILED_TEXT[] = "上傳失敗，請稍後再試";
constexpr char DOWNLOAD_FAILED_TEXT[] = "頭像下載失敗，請稍後再試";
constexpr char CLEAR_FAILED_TEXT[] = "刪除失敗，請稍後再試";
constexpr char UPLOADED_TEXT[] = "頭像上傳成功";
constexpr char CLEARED_TEXT[] = "刪除頭像成功";
constexpr char NO_PICTURE_TEXT[] = "您尚未使用換頭像功能";

void ShowBox(const char* text)
{
    MsgBoxMgr::GetInstance().RequestMsgBox(MsgBoxKind::CONFIRM, text);
}

/// A web sprite keeps the size it was made for; another takes the picture's.
void ShowTexture(Engine::Sprite& sprite, const Engine::Ref<Engine::Texture>& texture)
{
    // The texture must not be null: the branch for plain sprites reads its size. Callers check it
    // beforehand.
    if (auto* webSprite = dynamic_cast<WebSprite*>(&sprite))
        return webSprite->SetTexture(texture);
    sprite.setTexture(texture);
    // The rectangle is set to the full picture, as the one of an earlier texture may have another
    // size.
    sprite.setTextureRect({{0, 0}, texture->getContentSize()});
}

} // namespace

AvatarManager::~AvatarManager()
{
    HideTips();
    for (const Engine::Ref<Engine::Sprite>& tip : {m_bubble, m_finger})
    {
        // The tips are children of a sprite that may outlive this object, so releasing the
        // references alone would leave them on the screen.
        if (tip)
            tip->removeFromParent();
    }
    m_sprites.Clear();
    // m_loader is the first member and so is destroyed last; without this it would still point to
    // a manager whose other members are gone.
    m_loader.SetCallback(nullptr);
    m_userClient.reset();
}

void AvatarManager::Initialize(std::shared_ptr<Kx2::IUserClient> userClient, std::int16_t gameKind, bool socialLogin)
{
    m_userClient = std::move(userClient);
    m_gameKind = gameKind;
    // Comes before the loader's Initialize, which sends the validation request whose outcome is
    // reported here.
    m_loader.SetCallback(this);
    m_loader.Initialize(m_userClient ? m_userClient->GetAccountId() : 0, socialLogin);
}

bool AvatarManager::IsUsable() const
{
    return m_loader.IsValidated() && m_loader.IsShowAvatar() && !m_loader.IsBlocked();
}

bool AvatarManager::IsUsing() const
{
    // Judged by the texture the loader holds at the moment; the service is not asked.
    return m_userClient && m_loader.Contains(m_userClient->GetAccountId());
}

bool AvatarManager::MayUpload() const
{
    return m_loader.IsShowAvatar() && m_loader.IsValidated() && !m_loader.IsBlocked();
}

void AvatarManager::SetImageDataToRequest(std::vector<std::uint8_t> picture)
{
    if (!MayUpload())
        return;
    // Kept because the bytes are needed twice: for the upload once the code arrives, and in
    // OnUploadSuccess to make the new texture.
    m_picture = std::move(picture);
    if (!m_userClient)
        return;
    m_userClient->QueryLcEncode(static_cast<std::uint8_t>(m_gameKind), false);
    m_isUploading = true;
}

void AvatarManager::OnReplyLcEncode(const std::string& loginCode)
{
    // MayUpload is asked again, since an own download answered after the code was requested may
    // have marked the picture as blocked.
    if (!MayUpload() || !m_isUploading || !m_userClient)
        return;
    m_loader.RequestUploadData(m_userClient->GetAccountId(), m_userClient->GetUserName(), loginCode, m_picture.data(),
                               static_cast<int>(m_picture.size()));
}

void AvatarManager::ClearAvatarImage()
{
    // IsUsing also covers a missing client, so m_userClient can be used in this branch.
    if (IsUsing())
        m_loader.RequestClearAvatar(m_userClient->GetAccountId());
    else
        ShowBox(NO_PICTURE_TEXT);
}

void AvatarManager::UpdateAvatarSprite(std::uint32_t accountId, Engine::Sprite* sprite)
{
    UpdateAvatarSprite(std::to_string(accountId), sprite);
}

void AvatarManager::UpdateAvatarSprite(const std::string& key, Engine::Sprite* sprite)
{
    // A key has one sprite at a time; registering another under the same key replaces it.
    m_sprites.InsertOrUpdate(key, sprite);
}

void AvatarManager::UpdateAndRequestSprite(std::uint32_t accountId, Engine::Sprite* sprite)
{
    // Registration comes first because both RefreshAvatarSprite and the later download answer find
    // the sprite through the map.
    UpdateAvatarSprite(accountId, sprite);
    if (!RefreshAvatarSprite(std::to_string(accountId)))
        m_loader.RequestDownloadAvatar(accountId);
}

void AvatarManager::UpdateAndRequestSprite(const std::string& nickname, Engine::Sprite* sprite)
{
    UpdateAvatarSprite(nickname, sprite);
    if (!RefreshAvatarSprite(nickname))
        m_loader.RequestDownloadAvatar(nickname);
}

void AvatarManager::RemoveAvatarSprite(std::uint32_t accountId)
{
    RemoveAvatarSprite(std::to_string(accountId));
}

void AvatarManager::RemoveAvatarSprite(const std::string& key)
{
    m_sprites.Erase(key);
}

void AvatarManager::ClearAvatarSprite()
{
    m_sprites.Clear();
}

Engine::Sprite* AvatarManager::FindSprite(const std::string& key) const
{
    Engine::WeakRef<Engine::Sprite> sprite;
    // The map holds weak references, so a key can still be present after its sprite has died;
    // get() then gives null.
    return m_sprites.Find(key, sprite) ? sprite.get() : nullptr;
}

bool AvatarManager::RefreshAvatarSprite(const std::string& key)
{
    Engine::Sprite* sprite = FindSprite(key);
    const Engine::Ref<Engine::Texture> texture = m_loader.GetAvatarTexture(key);
    if (!sprite || !texture)
        return false;
    ShowTexture(*sprite, texture);
    return true;
}

bool AvatarManager::RequestFbImage(const std::string& key, const std::string& socialId, WebSprite* sprite)
{
    return m_loader.RequestFbImage(key, socialId, sprite);
}

void AvatarManager::ShowTips(Engine::Sprite* sprite)
{
    if (!sprite)
        return;
    // The two tip sprites are made on first use and then moved from sprite to sprite. If either
    // cannot be made, no tip is shown.
    if (!m_bubble)
        m_bubble = Engine::Sprite::create(BUBBLE_PICTURE);
    if (!m_finger)
        m_finger = Engine::Sprite::create(FINGER_PICTURE);
    if (!m_bubble || !m_finger)
        return;
    // Stops the finger's endless action if a tip is already showing; otherwise a second one would
    // run on the same finger.
    HideTips();

    for (const Engine::Ref<Engine::Sprite>& tip : {m_bubble, m_finger})
    {
        if (tip->getParent() != sprite)
        {
            // m_bubble and m_finger hold references, so a tip stays alive between leaving its old
            // parent and joining the new one.
            tip->removeFromParent();
            sprite->addChild(tip);
        }
        tip->setVisible(true);
    }
    m_bubble->setPosition(DisplayFix::Percent(sprite, BUBBLE_PLACE));
    m_finger->setPosition(DisplayFix::Percent(sprite, FINGER_START));
    // An action stopped in the middle of a turn can leave the finger tilted.
    m_finger->setRotation(0);
    // One round takes 0.5 + 0.25 + 0.25 + 1 = 2 seconds. The turns of -15 and +15 degrees cancel
    // out, so the tilt does not build up, and Place jumps back to the start for the next round.
    m_finger->runAction(Engine::RepeatForever::create(Engine::Sequence::create({
        Engine::MoveTo::create(FINGER_MOVE_SECONDS, DisplayFix::Percent(sprite, FINGER_TARGET)),
        Engine::RotateBy::create(FINGER_TURN_SECONDS, -FINGER_TURN_DEGREES),
        Engine::RotateBy::create(FINGER_TURN_SECONDS, FINGER_TURN_DEGREES),
        Engine::DelayTime::create(FINGER_REST_SECONDS),
        Engine::Place::create(DisplayFix::Percent(sprite, FINGER_START)),
    })));
    m_isTipShown = true;
}

void AvatarManager::HideTips()
{
    // The flag is set only after both tips exist, so past this test neither pointer is null.
    if (!m_isTipShown)
        return;
    m_bubble->setVisible(false);
    m_finger->stopAllActions();
    m_finger->setVisible(false);
    m_isTipShown = false;
}

void AvatarManager::OnDownloadSuccess(const std::string& key)
{
    RefreshAvatarSprite(key);
}

void AvatarManager::OnUploadSuccess(const std::string& key)
{
    HideTips();
    // The texture is made from the kept bytes, which spares a download of the picture just sent.
    if (const Engine::Ref<Engine::Texture> texture = Engine::Texture::createWithData(m_picture))
    {
        m_loader.SetAvatarTexture(texture);
        if (Engine::Sprite* sprite = FindSprite(key))
            ShowTexture(*sprite, texture);
    }
    m_isUploading = false;
}

void AvatarManager::OnClearSuccess(const std::string& key)
{
    // Only a WebSprite can be reset. The cast gives null for another kind of sprite and also when
    // none is found, and then nothing changes.
    if (auto* sprite = dynamic_cast<WebSprite*>(FindSprite(key)))
        sprite->ResetTexture();
}

void AvatarManager::OnAvatarLoaderSuccess(ImageChangeResult result)
{
    // Successful downloads and validations show no box; a download's visible result is the filled
    // sprite.
    if (result == ImageChangeResult::UPLOAD)
        ShowBox(UPLOADED_TEXT);
    else if (result == ImageChangeResult::CLEAR)
        ShowBox(CLEARED_TEXT);
}

void AvatarManager::OnAvatarNeverUse(const std::string& key)
{
    // The tip needs a sprite registered under the player's key by the time the validation answer
    // arrives; without one nothing is shown.
    if (Engine::Sprite* sprite = FindSprite(key))
        ShowTips(sprite);
}

void AvatarManager::ShowAvatarLoaderDialog(ImageChangeResult result)
{
    if (result == ImageChangeResult::UPLOAD)
        ShowBox(UPLOAD_FAILED_TEXT);
    else if (result == ImageChangeResult::DOWNLOAD)
        ShowBox(DOWNLOAD_FAILED_TEXT);
    else if (result == ImageChangeResult::CLEAR)
        ShowBox(CLEAR_FAILED_TEXT);
}

} // namespace KxMobile
