#pragma once

#include "Engine/Services/JavaBridge.h"

#include <jni.h>

namespace Engine
{

/// The Java bridge over JNI. It caches nothing and leaves behind neither a local reference nor a pending exception.
/// Any thread may call; one that the virtual machine does not know is attached for the length of the call.
class JniBridge : public JavaBridge
{
public:
    explicit JniBridge(JavaVM* machine) : m_machine(machine) {}

    std::optional<JavaValue> callStatic(const std::string& className, const std::string& method,
                                        const std::string& signature, const std::vector<JavaValue>& arguments) override;

private:
    JavaVM* m_machine;
};

// Strings cross as UTF-16, because JNI's own "UTF" functions mangle zero bytes and characters beyond U+FFFF. Invalid
// text becomes U+FFFD. A null reference converts to an empty value.

[[nodiscard]] std::string fromJavaString(JNIEnv* env, jstring text);
/// A new local reference.
[[nodiscard]] jstring toJavaString(JNIEnv* env, const std::string& text);
[[nodiscard]] JavaBytes fromJavaBytes(JNIEnv* env, jbyteArray bytes);

} // namespace Engine
