#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

namespace Engine
{

using JavaBytes = std::vector<std::uint8_t>;
/// An argument or a result: void, boolean, int, long, float, String (as UTF-8) or byte[].
using JavaValue = std::variant<std::monostate, bool, std::int32_t, std::int64_t, float, std::string, JavaBytes>;

/// The one way into the Java shell: calls a static method by class, name and signature. Most callers want callJava().
class JavaBridge
{
public:
    virtual ~JavaBridge() = default;

    /// Makes `bridge` the one that callJava() uses. It is not owned; install null before it dies.
    static void install(JavaBridge* bridge);
    [[nodiscard]] static JavaBridge* installed();

    /// `className` is written with slashes. The result is of the kind the signature names, and a null String is an
    /// empty text. Nothing comes back when the class or the method is missing, or when the method throws.
    virtual std::optional<JavaValue> callStatic(const std::string& className, const std::string& method,
                                                const std::string& signature,
                                                const std::vector<JavaValue>& arguments) = 0;
};

/// The signature of a method that takes values of these kinds and returns one of that kind, such as "(IZ)V".
[[nodiscard]] std::string javaSignature(const std::vector<JavaValue>& arguments, const JavaValue& result);

/// Calls a static Java method whose signature follows from the C++ types, so that the two cannot disagree:
///
///     callJava(KEYBOARDS, "SetIsVisible", key, true);                    // (IZ)V; answers whether it was called
///     callJava<std::string>(KEYBOARDS, "GetText", key).value_or("");     // (I)Ljava/lang/String;
template <typename Result = void, typename... Arguments>
auto callJava(const std::string& className, const std::string& method, const Arguments&... arguments)
{
    using Answer = std::conditional_t<std::is_void_v<Result>, std::monostate, Result>;
    const std::vector<JavaValue> values{JavaValue(arguments)...};
    std::optional<JavaValue> result;
    if (JavaBridge* bridge = JavaBridge::installed())
        result = bridge->callStatic(className, method, javaSignature(values, Answer{}), values);

    if constexpr (std::is_void_v<Result>)
        return result.has_value();
    else
        return result ? std::optional<Result>(std::get<Result>(*result)) : std::nullopt;
}

} // namespace Engine
