// The native methods of GameConfig and DefaultConfig: constants, answered at once on any thread.

#include "Engine/Services/JniBridge.h"
#include "KxMobile/Common/Config/ConfigCross.h"
#include "KxMobile/Common/Config/UrlTable.h"

using namespace KxMobile;
using Engine::toJavaString;

namespace
{

// Set here and not in ConfigCross; its type is already the one Java receives.
constexpr jint SYSTEM_ENVIRONMENT = 2;

} // namespace

// The virtual machine finds these functions by name: package, class and method, joined by
// underscores. Renaming one here, or its Java method alone, makes the Java call fail when it is
// made. The `jclass` parameter shows that the Java methods are static.
extern "C" JNIEXPORT jstring JNICALL Java_com_zov_utility_GameConfig_GetBannerAdNewsIdentifier(JNIEnv* env, jclass)
{
    return toJavaString(env, ConfigCross::BANNER_AD_NEWS_IDENTIFIER);
}

// A method of its own, not a parameter of the one above, so the Java side chooses which of the two
// identifiers it wants.
extern "C" JNIEXPORT jstring JNICALL Java_com_zov_utility_GameConfig_GetBannerAdNewsIdentifierEn(JNIEnv* env, jclass)
{
    return toJavaString(env, ConfigCross::BANNER_AD_NEWS_IDENTIFIER_EN);
}

extern "C" JNIEXPORT jstring JNICALL Java_com_zov_utility_GameConfig_GetBannerAdIdentifier(JNIEnv* env, jclass)
{
    return toJavaString(env, ConfigCross::BANNER_AD_IDENTIFIER);
}

extern "C" JNIEXPORT jstring JNICALL Java_com_zov_utility_GameConfig_GetBannerAdIdentifierEn(JNIEnv* env, jclass)
{
    return toJavaString(env, ConfigCross::BANNER_AD_IDENTIFIER_EN);
}

extern "C" JNIEXPORT jstring JNICALL Java_com_zov_utility_GameConfig_GetFacebookAppId(JNIEnv* env, jclass)
{
    // A function call, unlike the plain constants around it, so the text is fetched anew each time
    // Java asks.
    return toJavaString(env, ConfigCross::FACEBOOK_APP_ID());
}

extern "C" JNIEXPORT jstring JNICALL Java_com_zov_utility_GameConfig_GetBundleIdentifier(JNIEnv* env, jclass)
{
    return toJavaString(env, ConfigCross::BUNDLE_IDENTIFIER);
}

// Numbers need no Java object, which is why the environment goes unused here.
extern "C" JNIEXPORT jint JNICALL Java_com_zov_utility_GameConfig_GetGameKind(JNIEnv*, jclass)
{
    return ConfigCross::GAME_KIND;
}

extern "C" JNIEXPORT jint JNICALL Java_com_zov_utility_GameConfig_GetClientType(JNIEnv*, jclass)
{
    return ConfigCross::CLIENT_TYPE;
}

// From here on the methods belong to the Java class DefaultConfig, so that part of the name
// changes.
extern "C" JNIEXPORT jint JNICALL Java_com_zov_utility_DefaultConfig_GetSystemEnvironment(JNIEnv*, jclass)
{
    return SYSTEM_ENVIRONMENT;
}

extern "C" JNIEXPORT jstring JNICALL Java_com_zov_utility_DefaultConfig_GetKxBoardContentUrl(JNIEnv* env, jclass)
{
    return toJavaString(env, KX_BOARD_CONTENT_URL());
}

extern "C" JNIEXPORT jstring JNICALL Java_com_zov_utility_DefaultConfig_GetKxBoardAdUrl(JNIEnv* env, jclass)
{
    return toJavaString(env, KX_BOARD_AD_URL());
}

extern "C" JNIEXPORT jstring JNICALL Java_com_zov_utility_DefaultConfig_GetFacebookLoginUrl(JNIEnv* env, jclass)
{
    // The Java name and the native one differ: the login URL is the one called KX_FB_AUTH_URL
    // here.
    return toJavaString(env, KX_FB_AUTH_URL());
}

extern "C" JNIEXPORT jstring JNICALL Java_com_zov_utility_DefaultConfig_GetKxConfigUrl(JNIEnv* env, jclass)
{
    return toJavaString(env, KX_CONFIG_URL());
}

extern "C" JNIEXPORT jstring JNICALL Java_com_zov_utility_DefaultConfig_GetGameConfigUrl(JNIEnv* env, jclass)
{
    return toJavaString(env, GAME_CONFIG_URL());
}

extern "C" JNIEXPORT jstring JNICALL Java_com_zov_utility_DefaultConfig_GetCdnConfigDomain(JNIEnv* env, jclass)
{
    // Unlike the methods above, this hands out a domain.
    return toJavaString(env, CONFIG_DOMAIN());
}
