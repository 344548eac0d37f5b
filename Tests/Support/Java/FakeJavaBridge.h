#pragma once

#include "Engine/Services/JavaBridge.h"

#include <functional>
#include <map>
#include <mutex>

namespace Support
{

struct JavaCall
{
    std::string className;
    std::string method;
    std::string signature;
    std::vector<Engine::JavaValue> arguments;

    [[nodiscard]] const std::string& Text(std::size_t index) const
    {
        return std::get<std::string>(arguments.at(index));
    }
    [[nodiscard]] int Int(std::size_t index) const { return std::get<std::int32_t>(arguments.at(index)); }
    [[nodiscard]] bool Bool(std::size_t index) const { return std::get<bool>(arguments.at(index)); }
};

/// Stands in for the Java shell while it lives: records every call and gives scripted answers. Methods are named bare
/// ("getVersion") or with their class's last name ("UrlConnect.getVersion"). Without a script, a void method succeeds
/// and any other is reported missing, so that the caller's default shows. Any thread may call.
class FakeJavaBridge : public Engine::JavaBridge
{
public:
    /// Returns `{}` for a void method. It runs on the caller's thread and may use the bridge.
    using Handler = std::function<Engine::JavaValue(const JavaCall&)>;

    FakeJavaBridge();
    ~FakeJavaBridge() override;

    void Answer(const std::string& method, Engine::JavaValue result);
    void Handle(const std::string& method, Handler handler);
    /// Makes the method one that the shell does not have.
    void Remove(const std::string& method);

    [[nodiscard]] std::vector<JavaCall> Calls() const;
    [[nodiscard]] std::vector<JavaCall> Calls(const std::string& method) const;
    [[nodiscard]] std::size_t Count(const std::string& method) const { return Calls(method).size(); }
    /// Throws when the method was never called.
    [[nodiscard]] JavaCall Last(const std::string& method) const;
    void ClearCalls();

    /// Throws when the arguments or the scripted answer do not fit the signature.
    std::optional<Engine::JavaValue> callStatic(const std::string& className, const std::string& method,
                                                const std::string& signature,
                                                const std::vector<Engine::JavaValue>& arguments) override;

private:
    mutable std::mutex m_mutex;
    std::vector<JavaCall> m_calls;
    /// An empty handler marks a removed method.
    std::map<std::string, Handler> m_handlers;
};

} // namespace Support
