// The native methods of com.zov.shell.Surface.

#include "Desktop/Surface/Surface.h"

#include <jni.h>

#include <stdexcept>
#include <vector>

namespace
{

// Released by close, not at exit: by then the thread that owns the context is gone.
Desktop::Surface* surface = nullptr;

template <typename Work>
void ThrowingToJava(JNIEnv* env, Work work)
{
    try
    {
        work();
    }
    catch (const std::exception& error)
    {
        env->ThrowNew(env->FindClass("java/lang/IllegalStateException"), error.what());
    }
}

} // namespace

extern "C" JNIEXPORT void JNICALL Java_com_zov_shell_Surface_open(JNIEnv* env, jclass, jint width, jint height)
{
    ThrowingToJava(env, [&] { surface = new Desktop::Surface(width, height); });
}

extern "C" JNIEXPORT void JNICALL Java_com_zov_shell_Surface_read(JNIEnv* env, jobject, jintArray pixels)
{
    ThrowingToJava(env, [&] {
        // Reading waits for the frame to be drawn, which is too long to keep a Java array pinned.
        static std::vector<std::uint32_t> frame;
        const jsize count = env->GetArrayLength(pixels);
        frame.resize(static_cast<std::size_t>(count));
        surface->readArgb(frame);
        env->SetIntArrayRegion(pixels, 0, count, reinterpret_cast<const jint*>(frame.data()));
    });
}

extern "C" JNIEXPORT void JNICALL Java_com_zov_shell_Surface_close(JNIEnv*, jobject)
{
    delete surface;
    surface = nullptr;
}
