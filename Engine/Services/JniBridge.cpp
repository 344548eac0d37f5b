/*
 * Calls static Java methods through JNI and converts values both ways. A call works out the result
 * kind from the signature, enters a CallScope for the thread's environment and a local frame,
 * looks up the class and method, converts the arguments with ToJava and hands over to invoke(). A
 * step that fails logs a reason through one lambda and answers nothing, and the scope's destructor
 * cleans up either way.
 */
#include "Engine/Services/JniBridge.h"

#include "Engine/Services/Log.h"
#include "Vaskor/Text/Utf8.h"

namespace Engine
{
namespace
{

constexpr char32_t HIGH_SURROGATES = 0xD800;
constexpr char32_t LOW_SURROGATES = 0xDC00;
constexpr char32_t SURROGATE_VALUES = 0x400;
constexpr char32_t FIRST_PAIRED_CHARACTER = 0x10000;
/// Beside one for each argument: the class and the result.
constexpr std::size_t EXTRA_LOCAL_REFERENCES = 2;

// Each surrogate range spans 0x400 units: high ones are D800 to DBFF, low ones DC00 to DFFF.
bool isAmong(char32_t surrogates, char32_t unit)
{
    return unit >= surrogates && unit < surrogates + SURROGATE_VALUES;
}

/// The calling thread's environment, with a frame that frees every local reference made during one call.
class CallScope
{
public:
    CallScope(JavaVM* machine, std::size_t references) : m_machine(machine)
    {
        void* env = nullptr;
        // Only a thread attached here is detached again by the destructor; one that was attached
        // before, such as a Java thread, must stay so for its callers.
        if (machine->GetEnv(&env, JNI_VERSION_1_4) == JNI_EDETACHED)
            m_attached = machine->AttachCurrentThread(&env, nullptr) == JNI_OK;
        m_env = static_cast<JNIEnv*>(env);
        // When the frame cannot be pushed, env() answers null, but m_env stays set so that the
        // destructor can clear the error that JNI raised.
        m_framed = m_env && m_env->PushLocalFrame(static_cast<jint>(references)) == JNI_OK;
    }
    CallScope(const CallScope&) = delete;
    CallScope& operator=(const CallScope&) = delete;

    ~CallScope()
    {
        // The environment is of no use once the thread is detached, so the exception and the frame
        // go first. Popping with null keeps no reference, so results must be C++ values before the
        // scope ends.
        if (m_env)
            m_env->ExceptionClear();
        if (m_framed)
            m_env->PopLocalFrame(nullptr);
        if (m_attached)
            m_machine->DetachCurrentThread();
    }

    /// Null when Java cannot be called.
    [[nodiscard]] JNIEnv* env() const { return m_framed ? m_env : nullptr; }

private:
    JavaVM* m_machine;
    JNIEnv* m_env = nullptr;
    bool m_attached = false;
    bool m_framed = false;
};

// Fills the member of jvalue that matches the kind. Texts and byte arrays become local references,
// which live in the frame of the current CallScope.
struct ToJava
{
    JNIEnv* env;

    jvalue operator()(std::monostate) const { return {.l = nullptr}; }
    jvalue operator()(bool value) const { return {.z = static_cast<jboolean>(value)}; }
    jvalue operator()(std::int32_t value) const { return {.i = value}; }
    jvalue operator()(std::int64_t value) const { return {.j = value}; }
    jvalue operator()(float value) const { return {.f = value}; }
    jvalue operator()(const std::string& text) const { return {.l = toJavaString(env, text)}; }

    jvalue operator()(const JavaBytes& bytes) const
    {
        const auto length = static_cast<jsize>(bytes.size());
        jbyteArray array = env->NewByteArray(length);
        if (array && length > 0)
            env->SetByteArrayRegion(array, 0, length, reinterpret_cast<const jbyte*>(bytes.data()));
        return {.l = array};
    }
};

/// A value of the kind that the signature returns, if these arguments fit it.
std::optional<JavaValue> resultKind(const std::string& signature, const std::vector<JavaValue>& arguments)
{
    // Each kind is tried by spelling the full signature: for one int argument and "(I)J", the
    // first three give V, Z and I, and the fourth, std::int64_t, matches. Arguments that do not
    // fit fail with every kind, so no call is made with jvalues of the wrong type.
    for (const JavaValue& kind : std::initializer_list<JavaValue>{std::monostate(), false, std::int32_t(),
                                                                  std::int64_t(), 0.0F, std::string(), JavaBytes()})
    {
        if (javaSignature(arguments, kind) == signature)
            return kind;
    }
    return std::nullopt;
}

JavaValue invoke(JNIEnv* env, jclass type, jmethodID method, const jvalue* arguments, const JavaValue& kind)
{
    if (std::holds_alternative<std::monostate>(kind))
    {
        env->CallStaticVoidMethodA(type, method, arguments);
        return {};
    }
    if (std::holds_alternative<bool>(kind))
        return env->CallStaticBooleanMethodA(type, method, arguments) != JNI_FALSE;
    if (std::holds_alternative<std::int32_t>(kind))
        return env->CallStaticIntMethodA(type, method, arguments);
    if (std::holds_alternative<std::int64_t>(kind))
        return static_cast<std::int64_t>(env->CallStaticLongMethodA(type, method, arguments));
    if (std::holds_alternative<float>(kind))
        return env->CallStaticFloatMethodA(type, method, arguments);

    jobject object = env->CallStaticObjectMethodA(type, method, arguments);
    // With an exception pending, the conversions below must not call JNI. callStatic() sees the
    // exception too and drops this empty value.
    if (env->ExceptionCheck())
        return {};
    if (std::holds_alternative<std::string>(kind))
        return fromJavaString(env, static_cast<jstring>(object));
    return fromJavaBytes(env, static_cast<jbyteArray>(object));
}

} // namespace

std::optional<JavaValue> JniBridge::callStatic(const std::string& className, const std::string& method,
                                               const std::string& signature, const std::vector<JavaValue>& arguments)
{
    // The arguments stay out of the log: some are secrets.
    const auto fail = [&](const char* reason) {
        log("Java call %s.%s%s failed: %s", className.c_str(), method.c_str(), signature.c_str(), reason);
        return std::nullopt;
    };

    const std::optional<JavaValue> kind = resultKind(signature, arguments);
    if (!kind)
        return fail("the arguments do not fit the signature");
    const CallScope scope(m_machine, arguments.size() + EXTRA_LOCAL_REFERENCES);
    JNIEnv* const env = scope.env();
    if (!env)
        return fail("no Java environment");
    jclass type = env->FindClass(className.c_str());
    if (!type)
        return fail("no such class");
    jmethodID id = env->GetStaticMethodID(type, method.c_str(), signature.c_str());
    if (!id)
        return fail("no such method");

    std::vector<jvalue> values;
    for (const JavaValue& argument : arguments)
    {
        values.push_back(std::visit(ToJava{env}, argument));
        // Checked after each argument, because the next conversion must not call JNI with an
        // exception pending.
        if (env->ExceptionCheck())
            return fail("no memory for an argument");
    }
    JavaValue result = invoke(env, type, id, values.data(), *kind);
    if (env->ExceptionCheck())
        return fail("it threw an exception");
    return result;
}

std::string fromJavaString(JNIEnv* env, jstring text)
{
    std::vector<jchar> units(text ? static_cast<std::size_t>(env->GetStringLength(text)) : 0);
    if (!units.empty())
        env->GetStringRegion(text, 0, static_cast<jsize>(units.size()), units.data());

    std::u32string characters;
    for (std::size_t index = 0; index < units.size(); ++index)
    {
        const char32_t unit = units[index];
        // A pair is joined here: D83D DE00 gives 10000 + 3D * 400 + 200 = 1F600, all in
        // hexadecimal, and the index moves past the low unit. A surrogate without its partner
        // becomes one replacement character.
        if (isAmong(HIGH_SURROGATES, unit) && index + 1 < units.size() && isAmong(LOW_SURROGATES, units[index + 1]))
            characters += FIRST_PAIRED_CHARACTER + (unit - HIGH_SURROGATES) * SURROGATE_VALUES +
                          (units[++index] - LOW_SURROGATES);
        else if (isAmong(HIGH_SURROGATES, unit) || isAmong(LOW_SURROGATES, unit))
            characters += Vaskor::Utf8::REPLACEMENT;
        else
            characters += unit;
    }
    return Vaskor::Utf8::Encode(characters);
}

jstring toJavaString(JNIEnv* env, const std::string& text)
{
    std::vector<jchar> units;
    // Room is made first so that even an empty text has an address.
    units.reserve(text.size() + 1);
    for (const char32_t character : Vaskor::Utf8::Decode(text))
    {
        if (character < FIRST_PAIRED_CHARACTER)
        {
            units.push_back(static_cast<jchar>(character));
            continue;
        }
        // The reverse of the joining in fromJavaString(): 1F600 leaves F600, which divided by 400
        // gives 3D and remainder 200, hence D83D DE00.
        const char32_t value = character - FIRST_PAIRED_CHARACTER;
        units.push_back(static_cast<jchar>(HIGH_SURROGATES + value / SURROGATE_VALUES));
        units.push_back(static_cast<jchar>(LOW_SURROGATES + value % SURROGATE_VALUES));
    }
    return env->NewString(units.data(), static_cast<jsize>(units.size()));
}

JavaBytes fromJavaBytes(JNIEnv* env, jbyteArray bytes)
{
    // The region call copies, so there is nothing to release and the result outlives the
    // reference.
    JavaBytes copy(bytes ? static_cast<std::size_t>(env->GetArrayLength(bytes)) : 0);
    if (!copy.empty())
        env->GetByteArrayRegion(bytes, 0, static_cast<jsize>(copy.size()), reinterpret_cast<jbyte*>(copy.data()));
    return copy;
}

} // namespace Engine
