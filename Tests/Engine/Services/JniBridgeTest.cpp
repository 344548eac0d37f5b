/*
 * Checks the bridge from C++ to Java without a virtual machine, by filling in JNI's function
 * tables with small fakes. Local references are strings in a list that grows with each one made
 * and shrinks when a frame is popped, so an empty list after a call proves that none leaked. The
 * fakes set the pending exception as Java would, and the bridge has to clear it.
 */
#include "Engine/Services/JniBridge.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <deque>

using namespace Engine;
using namespace std::string_literals;

namespace
{

/// As much of a virtual machine as a class "Shell" needs, whose `String echo(String)` throws on an empty text.
struct Jni : testing::Test
{
    // JNI's tables hold plain function pointers, which can't capture, so the fakes reach the
    // running test through this.
    static inline Jni* self = nullptr;

    /// The live local references.
    std::deque<std::u16string> references;
    // There is just one start, so frames can't be nested.
    std::size_t frameStart = 0;
    bool exceptionPending = false;
    std::u16string received;

    JNINativeInterface_ functions{};
    JNIEnv env{&functions};
    JNIInvokeInterface_ invocations{};
    JavaVM machine{&invocations};
    JniBridge bridge{&machine};

    static jstring Make(std::u16string text)
    {
        // The address of the string serves as the reference. A deque doesn't move its elements
        // when it grows at the end, so earlier references stay valid.
        return reinterpret_cast<jstring>(&self->references.emplace_back(std::move(text)));
    }
    static const std::u16string& Text(jobject object) { return *reinterpret_cast<std::u16string*>(object); }

    Jni()
    {
        self = this;
        JavaBridge::install(&bridge);
        invocations.GetEnv = [](JavaVM*, void** result, jint) {
            *result = &self->env;
            return JNI_OK;
        };
        functions.PushLocalFrame = [](JNIEnv*, jint) {
            self->frameStart = self->references.size();
            return JNI_OK;
        };
        functions.PopLocalFrame = [](JNIEnv*, jobject) -> jobject {
            self->references.resize(self->frameStart);
            return nullptr;
        };
        functions.ExceptionCheck = [](JNIEnv*) -> jboolean { return self->exceptionPending; };
        functions.ExceptionClear = [](JNIEnv*) { self->exceptionPending = false; };
        functions.FindClass = [](JNIEnv*, const char* name) {
            self->exceptionPending = name != "Shell"s;
            return self->exceptionPending ? nullptr : reinterpret_cast<jclass>(Make(u"class"));
        };
        functions.GetStaticMethodID = [](JNIEnv*, jclass, const char* name, const char* signature) {
            self->exceptionPending = name != "echo"s || signature != "(Ljava/lang/String;)Ljava/lang/String;"s;
            // A method ID isn't a local reference, so any pointer that isn't null will do and
            // nothing is added to the list.
            return self->exceptionPending ? nullptr : reinterpret_cast<jmethodID>(self);
        };
        functions.CallStaticObjectMethodA = [](JNIEnv*, jclass, jmethodID, const jvalue* arguments) -> jobject {
            self->received = Text(arguments[0].l);
            self->exceptionPending = self->received.empty();
            return self->exceptionPending ? nullptr : Make(self->received);
        };
        functions.NewString = [](JNIEnv*, const jchar* units, jsize length) { return Make({units, units + length}); };
        functions.GetStringLength = [](JNIEnv*, jstring text) { return static_cast<jsize>(Text(text).size()); };
        functions.GetStringRegion = [](JNIEnv*, jstring text, jsize start, jsize length, jchar* units) {
            std::copy_n(Text(text).begin() + start, length, units);
        };
    }
    // The bridge is a member, so it must be uninstalled before it goes.
    ~Jni() override { JavaBridge::install(nullptr); }
};

// The text holds a zero and a character beyond 16 bits, which takes two units: 9 bytes of UTF-8
// become 5 units and come back unchanged.
TEST_F(Jni, TextCrossesAsUtf16AndLeavesNoReference)
{
    const std::string text = "a\0籌🂡"s;
    EXPECT_EQ(callJava<std::string>("Shell", "echo", text), text);
    EXPECT_EQ(received, u"a\0籌🂡"s);
    EXPECT_TRUE(references.empty());
}

// The byte FF never occurs in UTF-8, and a surrogate without its partner is no character. Each
// gives one replacement character, and the good letter beside it stays.
TEST_F(Jni, InvalidTextIsReplacedBothWays)
{
    EXPECT_EQ(Text(toJavaString(&env, "a\xFF")), u"a\uFFFD");
    EXPECT_EQ(fromJavaString(&env, Make({0xDC00, u'a', 0xD83C})), "\uFFFDa\uFFFD");
    EXPECT_EQ(fromJavaString(&env, nullptr), "");
}

TEST_F(Jni, FailedCallGivesNothingAndLeavesNoException)
{
    const std::array<const char*, 3> cases[] = {
        {"Absent", "echo", "x"}, {"Shell", "absent", "x"}, {"Shell", "echo", ""}};
    for (const auto& [className, method, argument] : cases)
    {
        EXPECT_EQ(callJava<std::string>(className, method, argument), std::nullopt) << className << method;
        EXPECT_FALSE(exceptionPending);
        EXPECT_TRUE(references.empty());
    }
    // A number doesn't fit a signature that takes a string. The bridge must refuse it before the
    // call, as the fake would follow it as a pointer.
    EXPECT_EQ(bridge.callStatic("Shell", "echo", "(Ljava/lang/String;)Ljava/lang/String;", {7}), std::nullopt);
}

} // namespace
