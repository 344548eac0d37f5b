/*
 * Sends requests to the picture service and turns its XML answers into textures held by key. A
 * public request method builds an address and goes through SendImageRequest or SendUploadImage to
 * Send; the answer returns through OnHttpResponse and OnImageresult to the handler for its type,
 * which updates the state and tells m_callback. The key a request carries, a decimal account id or
 * a nickname, is also the key its texture is stored under. Initialize has to come first, as it
 * sets the switch, the base address and the own key. Uploads also wait until a validation answer
 * has been accepted.
 */
#include "KxMobile/Lobby/Avatar/AvatarLoader.h"

#include "Engine/Graphics/Image.h"
#include "Engine/Services/HttpClient.h"
#include "Engine/Services/Log.h"
#include "KxMobile/Common/Config/ConfigReader.h"
#include "KxMobile/Common/Facades/AvatarChangerCross.h"
#include "KxMobile/Common/Web/WebSprite.h"
#include "KxMobile/Lobby/Avatar/AvatarLoaderCallback.h"
#include "KxMobile/Platform/Settings/UserPreferences.h"
#include "Vaskor/Text/Escape.h"
#include "Vaskor/Text/Sprintf.h"

#include <algorithm>
#include <array>
#include <vector>

namespace KxMobile
{
namespace
{

constexpr char ENABLED_KEY[] = "UserAvatarChangerEnabled";
constexpr char ADDRESS_KEY[] = "UserAvatarChangerURL";
constexpr char APPLE_TEST_KEY[] = "IsAppleTest";

constexpr char VALIDATE_METHOD[] = "ValidateUser?accountId=%d";
// Both parameters are present in either kind of lookup: by nickname the account is "0", by account
// the nickname is empty.
constexpr char DOWNLOAD_METHOD[] = "GetImage?accountId=%s&nickname=%s";
constexpr char CLEAR_METHOD[] = "ClearImage?accountId=%d";
constexpr char UPLOAD_METHOD[] = "UploadFile";
// The image field comes last and open-ended, so that SendUploadImage can append the picture's
// digits straight to the text.
constexpr char UPLOAD_FORM[] = "accountId=%d&account=%s&lcCode=%s&image=";
constexpr char NO_ACCOUNT[] = "0";
/// A picture service that keeps silent this long is given up, so that a seat's portrait does not wait for a minute.
constexpr std::chrono::seconds QUERY_TIMEOUT(15);

constexpr char TABLE_ELEMENT[] = "Table";
constexpr char PICTURE_ELEMENT[] = "UserImage";
constexpr char BLOCKED_ELEMENT[] = "isBlock";
constexpr char DATE_ELEMENT[] = "Date";

constexpr char DONE = '1';
// Counts as acceptance in a validation answer only; in an upload answer the same '2' is a refusal,
// listed in UPLOAD_REFUSALS.
constexpr char NEVER_USED = '2';
constexpr char YES[] = "1";

struct UploadRefusal
{
    char code;
    const char* name;
};

// These names reach the log only. The callback gets the same UPLOAD result whatever the code was.
constexpr std::array UPLOAD_REFUSALS{UploadRefusal{'2', "LCCheckFaild"}, UploadRefusal{'3', "LCTimeOut"},
                                     UploadRefusal{'4', "UploadSizeFaild"}, UploadRefusal{'5', "UploadFormatFaild"},
                                     UploadRefusal{'6', "ReturnValueNULL"}};
constexpr char OTHER_REFUSAL[] = "UploadFaild";

constexpr std::array<std::uint8_t, 8> PNG_SIGNATURE{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

int HexDigit(char digit)
{
    if (digit >= '0' && digit <= '9')
        return digit - '0';
    if (digit >= 'A' && digit <= 'F')
        return digit - 'A' + 10;
    if (digit >= 'a' && digit <= 'f')
        return digit - 'a' + 10;
    return 0;
}

/// Two characters a byte; an odd last character is dropped, and a character that is no digit counts as 0.
std::vector<std::uint8_t> DecodeHex(const std::string& text)
{
    // The division rounds down, which keeps the index 2 * index + 1 inside the text: "4FA" gives
    // one byte, 4 * 16 + 15 = 79.
    std::vector<std::uint8_t> bytes(text.size() / 2);
    for (std::size_t index = 0; index < bytes.size(); ++index)
        bytes[index] = static_cast<std::uint8_t>(HexDigit(text[2 * index]) * 16 + HexDigit(text[2 * index + 1]));
    return bytes;
}

// Null for data without the PNG signature. The size is compared first, because std::equal would
// otherwise read past the end of a short buffer.
Engine::Ref<Engine::Texture> ReadPng(std::span<const std::uint8_t> bytes)
{
    if (bytes.size() < PNG_SIGNATURE.size() || !std::equal(PNG_SIGNATURE.begin(), PNG_SIGNATURE.end(), bytes.begin()))
        return {};
    return Engine::Texture::createWithData(bytes);
}

} // namespace

AvatarLoader::~AvatarLoader()
{
    // The response handlers capture this, so their subscriptions are dropped before the state they
    // would touch.
    m_requests.clear();
    m_textures.Clear();
}

void AvatarLoader::Initialize(std::uint32_t accountId, bool socialLogin)
{
    // Only the exact text "1" switches the feature on. When it stays off, the address and own key
    // are not set and no validation is sent.
    m_isShown = ConfigReader::Instance().GetConfigData(ENABLED_KEY) == YES &&
                !UserPreferences::Instance().FindIsBoolEnabled(APPLE_TEST_KEY) && !socialLogin;
    if (!m_isShown)
        return;
    m_baseAddress = ConfigReader::Instance().GetConfigData(ADDRESS_KEY);
    // Has to be set before any download is answered, since OnDownloadImage compares keys with it
    // to recognise the player's own picture.
    m_ownKey = std::to_string(accountId);
    RequestConfirmAccountId(accountId);
}

void AvatarLoader::RequestConfirmAccountId(std::uint32_t accountId)
{
    if (m_isShown)
        SendImageRequest(m_baseAddress + Vaskor::Sprintf(VALIDATE_METHOD, accountId), std::to_string(accountId),
                         ImageRequestType::VALIDATE);
}

void AvatarLoader::RequestDownloadAvatar(std::uint32_t accountId)
{
    RequestDownloadData(std::to_string(accountId));
}

void AvatarLoader::RequestDownloadAvatar(const std::string& nickname)
{
    // The nickname is encoded for the address only. The key stays as given, so the texture is
    // later found under the plain nickname.
    if (m_isShown)
        SendImageRequest(m_baseAddress +
                             Vaskor::Sprintf(DOWNLOAD_METHOD, NO_ACCOUNT, Vaskor::PercentEncode(nickname).c_str()),
                         nickname, ImageRequestType::DOWNLOAD);
}

void AvatarLoader::RequestDownloadData(const std::string& accountIdText)
{
    if (m_isShown)
        SendImageRequest(m_baseAddress +
                             Vaskor::Sprintf(DOWNLOAD_METHOD, Vaskor::PercentEncode(accountIdText).c_str(), ""),
                         accountIdText, ImageRequestType::DOWNLOAD);
}

void AvatarLoader::RequestClearAvatar(std::uint32_t accountId)
{
    if (m_isShown)
        SendImageRequest(m_baseAddress + Vaskor::Sprintf(CLEAR_METHOD, accountId), std::to_string(accountId),
                         ImageRequestType::CLEAR);
}

void AvatarLoader::RequestUploadData(std::uint32_t accountId, const std::string& accountName,
                                     const std::string& loginCode, const unsigned char* bytes, int length)
{
    // A call before validation is dropped without a word to the callback.
    if (m_isShown && m_isValidated)
        SendUploadImage(accountId, accountName, loginCode, bytes, length);
}

bool AvatarLoader::Contains(const std::string& key) const
{
    return GetAvatarTexture(key) != nullptr;
}

bool AvatarLoader::Contains(std::uint32_t accountId) const
{
    return Contains(std::to_string(accountId));
}

Engine::Ref<Engine::Texture> AvatarLoader::GetAvatarTexture(const std::string& key) const
{
    AvatarEntry entry;
    // An entry may exist without a texture, as RequestFbImage stores entries that have just a
    // social id. The result is then null too, and Contains answers false.
    return m_textures.Find(key, entry) ? entry.texture : nullptr;
}

Engine::Ref<Engine::Texture> AvatarLoader::GetAvatarTexture(std::uint32_t accountId) const
{
    return GetAvatarTexture(std::to_string(accountId));
}

void AvatarLoader::SetAvatarTexture(const Engine::Ref<Engine::Texture>& texture)
{
    // Replaces the whole entry, so a social id remembered for the own key is emptied with it.
    m_textures.InsertOrUpdate(m_ownKey, AvatarEntry{.socialId = {}, .texture = texture});
}

bool AvatarLoader::RequestFbImage(const std::string& key, const std::string& socialId, WebSprite* webSprite)
{
    AvatarEntry entry;
    m_textures.Find(key, entry);
    if (!socialId.empty())
    {
        // The entry was read before this change, so writing it back keeps a texture that the key
        // already holds.
        entry.socialId = socialId;
        m_textures.InsertOrUpdate(key, entry);
    }
    // With an empty argument the id remembered from an earlier call is used; only a key that has
    // neither ends here.
    if (entry.socialId.empty())
        return false;
    if (webSprite)
        AvatarChangerCross::DownloadSocialPicture(*webSprite, entry.socialId);
    return true;
}

void AvatarLoader::SendImageRequest(const std::string& address, const std::string& key, ImageRequestType type)
{
    Send(address, key, type, {});
}

void AvatarLoader::SendUploadImage(std::uint32_t accountId, const std::string& accountName,
                                   const std::string& loginCode, const unsigned char* bytes, int length)
{
    if (m_baseAddress.empty())
        return;
    // Name and code are percent-encoded, as a '&' or '=' inside them would otherwise split the
    // form's fields.
    std::string body = Vaskor::Sprintf(UPLOAD_FORM, accountId, Vaskor::PercentEncode(accountName).c_str(),
                                       Vaskor::PercentEncode(loginCode).c_str());
    // Each byte becomes two characters, so 3 bytes reserve 6 more. The max keeps a negative length
    // from turning into a huge unsigned size.
    body.reserve(body.size() + 2 * static_cast<std::size_t>(std::max(length, 0)));
    // Two digits are written even for small bytes (10 becomes "0A"), because the pairs have no
    // separator. A null pointer or a length of 0 or less adds nothing.
    for (int index = 0; bytes && index < length; ++index)
        body += Vaskor::Sprintf("%02X", bytes[index]);
    Send(m_baseAddress + UPLOAD_METHOD, std::to_string(accountId), ImageRequestType::UPLOAD, body);
}

void AvatarLoader::Send(const std::string& address, const std::string& key, ImageRequestType type,
                        const std::string& body)
{
    if (address.empty() || m_baseAddress.empty())
        return;
    // Shared with the response handler, so that the key and type are still at hand when the answer
    // comes, after this method has returned.
    auto record = std::make_shared<AavtarImageData>(AavtarImageData{.key = key, .type = type});
    Engine::HttpRequest request{.url = address,
                                .method = type == ImageRequestType::UPLOAD ? Engine::HttpMethod::POST
                                                                           : Engine::HttpMethod::GET,
                                .body = body,
                                .tag = key};
    // Uploads keep the request's default timeout, as sending a whole picture may take longer than
    // a short query.
    if (type != ImageRequestType::UPLOAD)
        request.timeout = QUERY_TIMEOUT;
    // Requests are numbered rather than filed by key, since one key can have several on the way,
    // such as a validation and a download of the same account.
    const int number = ++m_lastRequest;
    m_requests[number] = Engine::HttpClient::instance().send(
        std::move(request), [this, number, record](const Engine::HttpResponse& answer) {
            // The handle goes last, as it holds this very function.
            Engine::Subscription done = std::move(m_requests[number]);
            // The entry leaves the map before the answer is handled, so a callback that sends a
            // new request works on a map already in order.
            m_requests.erase(number);
            OnHttpResponse(record, answer);
        });
}

void AvatarLoader::OnHttpResponse(const std::shared_ptr<AavtarImageData>& request, const Engine::HttpResponse& answer)
{
    if (!answer.succeeded)
    {
        Engine::log("AvatarLoader Response Error!!");
        return;
    }
    // Stops at a NUL, as the answer is text.
    request->answer = std::string(answer.body.c_str());
    OnImageresult(*request);
}

void AvatarLoader::OnImageresult(const AavtarImageData& request)
{
    switch (request.type)
    {
    case ImageRequestType::DOWNLOAD:
        OnDownloadImage(request);
        break;
    case ImageRequestType::UPLOAD:
        OnUploadImage(request);
        break;
    case ImageRequestType::VALIDATE:
        OnConfirmAccountId(request);
        break;
    case ImageRequestType::CLEAR:
        OnClearImage(request);
        break;
    }
}

std::optional<XmlElement> AvatarLoader::CheckAavtarData(const std::string& answer)
{
    std::optional<XmlElement> document = XmlElement::Parse(answer);
    if (!document)
    {
        Engine::log("CheckAavtarData ParseError : %s", "the answer is no XML document");
        return std::nullopt;
    }
    // Callers take children.front() without a check of their own; this test is what allows it.
    if (document->children.empty())
        return std::nullopt;
    return document;
}

std::optional<char> AvatarLoader::FirstAnswerCharacter(const std::string& answer)
{
    const std::optional<XmlElement> document = CheckAavtarData(answer);
    if (!document)
        return std::nullopt;
    const std::string& text = document->children.front().text;
    // An empty element gives '\0', which is still an answer: an upload then counts as refused. An
    // unreadable document gives nothing, and the upload and clear handlers stop without a
    // callback.
    return text.empty() ? '\0' : text.front();
}

void AvatarLoader::CheckUpdateData(char reason)
{
    // Code '3' logs "LCTimeOut"; a code outside the table, '\0' included, falls back to
    // OTHER_REFUSAL.
    const auto refusal = std::ranges::find(UPLOAD_REFUSALS, reason, &UploadRefusal::code);
    Engine::log("%s", refusal == UPLOAD_REFUSALS.end() ? OTHER_REFUSAL : refusal->name);
    Engine::log("Avatar Upload Failure");
}

void AvatarLoader::OnDownloadImage(const AavtarImageData& request)
{
    const std::optional<XmlElement> document = CheckAavtarData(request.answer);
    if (!document)
        return;
    const auto& rows = document->children.front().children;
    // The first matching row is used. Without one the handler ends and the stored textures stay as
    // they are.
    const auto table = std::ranges::find(rows, TABLE_ELEMENT, &XmlElement::name);
    if (table == rows.end())
        return;

    // The block mark and the date are read for the player's own key only, so another player's
    // picture is stored whatever its mark says.
    const bool isOwn = request.key == m_ownKey;
    // The fields are gathered before anything is decided, because the block mark may come after
    // the picture. If a field is repeated, the last one counts.
    std::string picture;
    bool isBlocked = false;
    for (const XmlElement& field : table->children)
    {
        if (field.name == PICTURE_ELEMENT)
            picture = field.text;
        else if (isOwn && field.name == BLOCKED_ELEMENT)
            isBlocked = field.text == YES;
        else if (isOwn && field.name == DATE_ELEMENT)
            m_date = field.text;
    }
    // An own row without the mark resets the flag to false, whereas m_date keeps its previous
    // value when the date is absent.
    if (isOwn)
        m_isBlocked = isBlocked;
    if (picture.empty() || isBlocked)
        return;

    const std::vector<std::uint8_t> bytes = DecodeHex(picture);
    const Engine::Ref<Engine::Texture> texture = ReadPng(bytes);
    if (!texture)
    {
        if (m_callback)
            m_callback->ShowAvatarLoaderDialog(ImageChangeResult::DOWNLOAD);
        return;
    }
    AvatarEntry entry;
    // The stored entry is read first so that its social id survives; only the texture is replaced.
    m_textures.Find(request.key, entry);
    entry.texture = texture;
    m_textures.InsertOrUpdate(request.key, entry);
    if (m_callback)
    {
        // The texture is already in the map here, which AvatarManager needs: its OnDownloadSuccess
        // fetches it back through GetAvatarTexture.
        m_callback->OnAvatarLoaderSuccess(ImageChangeResult::DOWNLOAD);
        m_callback->OnDownloadSuccess(request.key);
    }
}

void AvatarLoader::OnUploadImage(const AavtarImageData& request)
{
    const std::optional<char> result = FirstAnswerCharacter(request.answer);
    if (!result)
        return;
    // The answer carries no picture, so nothing is stored here; the callback's owner hands over
    // the new texture through SetAvatarTexture.
    if (*result == DONE)
    {
        if (m_callback)
        {
            m_callback->OnAvatarLoaderSuccess(ImageChangeResult::UPLOAD);
            m_callback->OnUploadSuccess(request.key);
        }
        return;
    }
    CheckUpdateData(*result);
    if (m_callback)
        m_callback->ShowAvatarLoaderDialog(ImageChangeResult::UPLOAD);
}

void AvatarLoader::OnConfirmAccountId(const AavtarImageData& request)
{
    // An unreadable answer is treated like an empty one: neither matches an accepted code, and
    // m_isValidated stays as it was.
    const char result = FirstAnswerCharacter(request.answer).value_or('\0');
    if (result != DONE && result != NEVER_USED)
        return;
    // Set before the callback runs, so that code called from there already sees uploads allowed.
    m_isValidated = true;
    if (!m_callback)
        return;
    if (result == DONE)
        m_callback->OnAvatarLoaderSuccess(ImageChangeResult::VALIDATE);
    else
        m_callback->OnAvatarNeverUse(request.key);
}

void AvatarLoader::OnClearImage(const AavtarImageData& request)
{
    const std::optional<char> result = FirstAnswerCharacter(request.answer);
    if (!result)
        return;
    if (*result != DONE)
    {
        if (m_callback)
            m_callback->ShowAvatarLoaderDialog(ImageChangeResult::CLEAR);
        return;
    }
    // Removes the whole entry, its social id included. It comes before the callbacks, so Contains
    // already answers false inside them.
    m_textures.Erase(request.key);
    if (m_callback)
    {
        m_callback->OnClearSuccess(request.key);
        m_callback->OnAvatarLoaderSuccess(ImageChangeResult::CLEAR);
    }
}

} // namespace KxMobile
