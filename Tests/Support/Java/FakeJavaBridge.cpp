/*
 * Records each Java call and answers it from a table of handlers. Answer, Handle and Remove all
 * write to that table, and callStatic looks a call up there, runs the handler and checks the
 * result against the signature. A mutex guards both the record and the table, and readers get
 * copies.
 */
#include "Tests/Support/Java/FakeJavaBridge.h"

#include <stdexcept>

namespace Support
{
namespace
{

// "org/game/UrlConnect" and "getVersion" give "UrlConnect.getVersion". Without a slash, rfind's
// npos + 1 wraps to 0 and the whole class name is kept.
std::string QualifiedName(const JavaCall& call)
{
    return call.className.substr(call.className.rfind('/') + 1) + "." + call.method;
}

} // namespace

FakeJavaBridge::FakeJavaBridge()
{
    install(this);
}

FakeJavaBridge::~FakeJavaBridge()
{
    // A bridge installed later stays in place.
    if (installed() == this)
        install(nullptr);
}

void FakeJavaBridge::Answer(const std::string& method, Engine::JavaValue result)
{
    Handle(method, [result = std::move(result)](const JavaCall&) { return result; });
}

void FakeJavaBridge::Handle(const std::string& method, Handler handler)
{
    const std::lock_guard lock(m_mutex);
    m_handlers[method] = std::move(handler);
}

void FakeJavaBridge::Remove(const std::string& method)
{
    // Stores an empty handler instead of erasing the entry, because a void method without an entry
    // would succeed.
    Handle(method, nullptr);
}

std::vector<JavaCall> FakeJavaBridge::Calls() const
{
    const std::lock_guard lock(m_mutex);
    return m_calls;
}

std::vector<JavaCall> FakeJavaBridge::Calls(const std::string& method) const
{
    std::vector<JavaCall> calls = Calls();
    // A bare name matches the method in every class, a qualified one in its own class only.
    std::erase_if(calls, [&](const JavaCall& call) { return call.method != method && QualifiedName(call) != method; });
    return calls;
}

JavaCall FakeJavaBridge::Last(const std::string& method) const
{
    const std::vector<JavaCall> calls = Calls(method);
    if (calls.empty())
        throw std::logic_error("The Java method " + method + " was never called");
    return calls.back();
}

void FakeJavaBridge::ClearCalls()
{
    const std::lock_guard lock(m_mutex);
    m_calls.clear();
}

std::optional<Engine::JavaValue> FakeJavaBridge::callStatic(const std::string& className, const std::string& method,
                                                            const std::string& signature,
                                                            const std::vector<Engine::JavaValue>& arguments)
{
    const JavaCall call{className, method, signature, arguments};
    Handler handler;
    {
        // The handler is copied under the lock and run after it is released, since it may use the
        // bridge and the mutex is not recursive.
        const std::lock_guard lock(m_mutex);
        m_calls.push_back(call);
        // The qualified name goes first, so a script or removal for one class overrides the bare
        // name.
        auto script = m_handlers.find(QualifiedName(call));
        if (script == m_handlers.end())
            script = m_handlers.find(method);
        if (script != m_handlers.end())
            handler = script->second;
        else if (signature.ends_with(")V"))
            handler = [](const JavaCall&) { return Engine::JavaValue(); };
    }
    if (!handler)
        return std::nullopt;

    Engine::JavaValue result = handler(call);
    // A method called as (I)Z whose script answers with an integer yields (I)I, and throws.
    if (const std::string actual = Engine::javaSignature(arguments, result); actual != signature)
        throw std::logic_error(QualifiedName(call) + " is called as " + signature + " with values of " + actual);
    return result;
}

} // namespace Support
