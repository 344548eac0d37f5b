// Where the library starts, and the native methods of the engine's Java classes. EngineRenderer's are called on the
// engine thread.

#include "Classes/GameShellDelegate.h"
#include "Engine/Core/Director.h"
#include "Engine/Services/EngineQueue.h"
#include "Engine/Services/JniBridge.h"
#include "Engine/Services/Log.h"
#include "Engine/Widgets/TextEntry.h"
#include "KxMobile/Common/Java/ShellCalls.h"
#include "KxMobile/Platform/Settings/DeploymentSettings.h"
#include "Vaskor/Exception.h"

#include <utility>

namespace
{

using Engine::Director;
using Engine::View;

constexpr char APP_FILES[] = "com/zov/engine/AppFiles";

/// Ended by nativeShutdown, on the engine thread; at exit it would be too late.
GameShellDelegate* delegate = nullptr;

/// No C++ exception may unwind Java's frames: one that gets this far goes on as a Java exception.
template <typename Work>
bool ThrowingToJava(JNIEnv* env, Work work)
{
    std::string message;
    try
    {
        work();
        return true;
    }
    catch (const Vaskor::Exception& error)
    {
        message = error.GetMessage();
    }
    catch (const std::exception& error)
    {
        message = error.what();
    }
    env->ThrowNew(env->FindClass("java/lang/IllegalStateException"), message.c_str());
    return false;
}

void InstallSettings()
{
    const auto ask = [](const char* method) { return Engine::callJava<std::string>(APP_FILES, method).value_or(""); };
    KxMobile::DeploymentSettings settings;
    settings.artFolder = ask("getArtFolder");
    settings.dataFolder = ask("getDataFolder");
    if (const std::string file = ask("getSettingsFile"); !file.empty())
        settings.Read(file);
    KxMobile::DeploymentSettings::Install(settings);
}

void Launch(int width, int height)
{
    View::getInstance().setFrameSize({width, height});
    // What the shell reported beforehand, such as the network and a handed-over login, bears on the launch.
    KxMobile::ShellCalls::AdoptEngineThread();
    delegate = new GameShellDelegate;
    if (!delegate->run())
        VASKOR_THROW("The game could not be launched.");
}

} // namespace

extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* machine, void* /*reserved*/)
{
    static Engine::JniBridge bridge(machine);
    Engine::JavaBridge::install(&bridge);

    // The settings come first, since the shell may ask for addresses before the launch.
    void* env = nullptr;
    if (machine->GetEnv(&env, JNI_VERSION_1_4) != JNI_OK || !ThrowingToJava(static_cast<JNIEnv*>(env), InstallSettings))
        return JNI_ERR;
    return JNI_VERSION_1_4;
}

extern "C" JNIEXPORT void JNICALL Java_com_zov_engine_EngineRenderer_nativeInit(JNIEnv* env, jobject, jint width,
                                                                                jint height)
{
    Engine::log("main: nativeInit");
    if (!Director::getInstance().getView())
        ThrowingToJava(env, [&] { Launch(width, height); });
}

extern "C" JNIEXPORT jboolean JNICALL Java_com_zov_engine_EngineRenderer_nativeRender(JNIEnv* env, jobject)
{
    ThrowingToJava(env, [] {
        // The director does nothing in the background, where the shell must still be answered.
        Engine::EngineQueue::drain();
        Director::getInstance().drawFrame();
    });
    return Director::getInstance().hasEnded() ? JNI_FALSE : JNI_TRUE;
}

extern "C" JNIEXPORT jdouble JNICALL Java_com_zov_engine_EngineRenderer_nativeGetFrameInterval(JNIEnv*, jobject)
{
    return Director::getInstance().getAnimationInterval();
}

namespace
{
/// The shell reports typed text and closed fields from its own thread into the engine's queue, and touches through
/// the frame loop. What it reported before a touch must reach the engine first, or a tap on the next field ends the
/// last one before its last keys have arrived.
template <typename Handle>
void HandleTouch(JNIEnv* env, Handle handle)
{
    ThrowingToJava(env, [&] {
        Engine::EngineQueue::drain();
        handle(View::getInstance());
    });
}
} // namespace

extern "C" JNIEXPORT void JNICALL Java_com_zov_engine_EngineRenderer_nativeTouchBegan(JNIEnv* env, jobject, jint finger,
                                                                                      jfloat x, jfloat y)
{
    HandleTouch(env, [&](View& view) { view.handleTouchBegan(finger, {x, y}); });
}

extern "C" JNIEXPORT void JNICALL Java_com_zov_engine_EngineRenderer_nativeTouchMoved(JNIEnv* env, jobject, jint finger,
                                                                                      jfloat x, jfloat y)
{
    HandleTouch(env, [&](View& view) { view.handleTouchMoved(finger, {x, y}); });
}

extern "C" JNIEXPORT void JNICALL Java_com_zov_engine_EngineRenderer_nativeTouchEnded(JNIEnv* env, jobject, jint finger,
                                                                                      jfloat x, jfloat y)
{
    HandleTouch(env, [&](View& view) { view.handleTouchEnded(finger, {x, y}); });
}

extern "C" JNIEXPORT void JNICALL Java_com_zov_engine_EngineRenderer_nativeTouchCancelled(JNIEnv* env, jobject,
                                                                                          jint finger, jfloat x,
                                                                                          jfloat y)
{
    HandleTouch(env, [&](View& view) { view.handleTouchCancelled(finger, {x, y}); });
}

extern "C" JNIEXPORT void JNICALL Java_com_zov_engine_EngineRenderer_nativeOnPause(JNIEnv* env, jobject)
{
    if (delegate)
        ThrowingToJava(env, [] { delegate->applicationDidEnterBackground(); });
}

extern "C" JNIEXPORT void JNICALL Java_com_zov_engine_EngineRenderer_nativeOnResume(JNIEnv* env, jobject)
{
    if (delegate)
        ThrowingToJava(env, [] { delegate->applicationWillEnterForeground(); });
}

extern "C" JNIEXPORT void JNICALL Java_com_zov_engine_EngineRenderer_nativeShutdown(JNIEnv* env, jobject)
{
    ThrowingToJava(env, [] { delete std::exchange(delegate, nullptr); });
    // What is destroyed at exit must not call into a virtual machine that is going away.
    Engine::JavaBridge::install(nullptr);
}

extern "C" JNIEXPORT void JNICALL Java_com_zov_engine_EngineHelper_textChanged(JNIEnv* env, jclass, jint key,
                                                                               jstring wholeText)
{
    Engine::TextEntry::textChanged(key, Engine::fromJavaString(env, wholeText));
}

extern "C" JNIEXPORT void JNICALL Java_com_zov_engine_EngineHelper_textEntryEnded(JNIEnv*, jclass, jint key,
                                                                                  jboolean byReturnKey)
{
    Engine::TextEntry::textEntryEnded(key, byReturnKey != JNI_FALSE);
}
