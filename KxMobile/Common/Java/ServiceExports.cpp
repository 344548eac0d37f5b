// The native methods by which the shell asks for texts and reports on the social network, pictures and purchases.

#include "Engine/Services/JniBridge.h"
#include "Kobaltrix2/UserClient/Models/Deposit/DepositFavorModel.h"
#include "KxMobile/Common/Facades/AvatarChangerCross.h"
#include "KxMobile/Common/Facades/FacebookCross.h"
#include "KxMobile/Common/Java/ShellCalls.h"
#include "KxMobile/Platform/Language/MultiLanguage.h"

using namespace KxMobile;
using Engine::fromJavaString;
using ShellCalls::Post;

// Java needs the text as the return value, so this one waits for the engine thread instead of
// posting. The caller can be held up for as long as Ask is willing to wait.
extern "C" JNIEXPORT jstring JNICALL Java_com_zov_utility_MultiLanguage_GetLocalizedStringWithCPlus(JNIEnv* env, jclass,
                                                                                                    jstring key,
                                                                                                    jstring table)
{
    const std::string name = fromJavaString(env, key);
    // The closure owns copies of both strings, because the engine thread may still run it after
    // the wait has been given up.
    const auto text = ShellCalls::Ask([name, table = fromJavaString(env, table)] {
        return MultiLanguage::Instance().LocalizedStringFromTable(name, table);
    });
    // Without an answer the key itself is returned, so Java gets "STRING_SYSTEM_INFO", say, and
    // not null.
    return Engine::toJavaString(env, text.value_or(name));
}

extern "C" JNIEXPORT void JNICALL Java_com_zov_utility_FacebookAdapter_AddFbFriend(JNIEnv* env, jclass, jstring id,
                                                                                   jint first, jint second,
                                                                                   jstring name, jint third)
{
    // The order differs from Java's: the third number goes last, behind an empty text for which
    // Java sends nothing.
    Post([id = fromJavaString(env, id), first, second, name = fromJavaString(env, name), third] {
        FacebookCross::Instance().AddFacebookFriend(id, first, second, name, "", third);
    });
}

extern "C" JNIEXPORT void JNICALL Java_com_zov_utility_UserPictureChanger_ClearTexture(JNIEnv*, jclass)
{
    // Posted like the pictures, so clearing and sending take effect in the order of the calls.
    Post([] { AvatarChangerCross::Instance().ClearAvatarImage(); });
}

extern "C" JNIEXPORT void JNICALL Java_com_zov_utility_UserPictureChanger_PictoTexture(JNIEnv* env, jclass,
                                                                                       jbyteArray picture, jint size)
{
    Engine::JavaBytes bytes = Engine::fromJavaBytes(env, picture);
    // The array may be longer than the picture in it. With 8192 bytes, a size of 5000 keeps 5000,
    // 9000 keeps 8192 and -1 keeps none; the data is cut but not padded.
    bytes.resize(std::min(bytes.size(), static_cast<std::size_t>(std::max(size, 0))));
    Post([bytes = std::move(bytes)] { AvatarChangerCross::Instance().SendImageData(bytes); });
}

/// The library asks for a file's place when it needs it.
extern "C" JNIEXPORT void JNICALL Java_com_zov_utility_CacheFile_nativeCallGetImageLocation(JNIEnv*, jclass, jstring,
                                                                                            jstring)
{
}

extern "C" JNIEXPORT void JNICALL Java_com_zov_utility_BillingManager_CallPurchaseResponse(
    JNIEnv* env, jclass, jint result, jstring message, jstring productId, jstring productType, jstring payload)
{
    // Built on the calling thread, since the Java strings can't be read later.
    const Kx2::GoogleRequestPurchase purchase{fromJavaString(env, productId), fromJavaString(env, productType),
                                              fromJavaString(env, payload)};
    Post([result, purchase, message = fromJavaString(env, message)] {
        // The result code is passed on whatever it says; failures reach the model too.
        Kx2::DepositFavorModel::Instance()->OnGooglePlayResult(Kx2::GoogleResponseCode{result}, message, purchase);
    });
}
