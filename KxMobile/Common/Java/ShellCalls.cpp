/*
 * Hands work to the engine's queue, and lets another thread wait for an answer made there.
 * AdoptEngineThread switches Ask from answering on the caller's thread to asking the engine's.
 */
#include "KxMobile/Common/Java/ShellCalls.h"

#include "Engine/Services/EngineQueue.h"
#include "Engine/Services/Log.h"

#include <future>
#include <mutex>
#include <thread>

namespace KxMobile::ShellCalls
{
namespace
{

constexpr std::chrono::seconds ANSWER_TIMEOUT{10};

/// Held by whoever stands in for the engine thread while there is none.
std::mutex standIn;
// Empty until AdoptEngineThread; read and written under `standIn`.
std::optional<std::thread::id> engineThread;

} // namespace

void Post(std::function<void()> work)
{
    Engine::EngineQueue::post([work = std::move(work)] {
        try
        {
            work();
        }
        catch (const std::exception& error)
        {
            Engine::log("A call from the shell failed: %s", error.what());
        }
    });
}

std::optional<std::string> Ask(const std::function<std::string()>& question)
{
    std::unique_lock lock(standIn);
    // The engine thread must answer directly: waiting for its own queue would just run out the
    // time. The mutex is held meanwhile, so a question must not call Ask.
    if (!engineThread || engineThread == std::this_thread::get_id())
        return question();
    lock.unlock();

    // Shared, because the work may run after the wait has ended and this frame is gone.
    const auto promise = std::make_shared<std::promise<std::string>>();
    auto answer = promise->get_future();
    Post([promise, question] { promise->set_value(question()); });
    if (answer.wait_for(ANSWER_TIMEOUT) != std::future_status::ready)
        return std::nullopt;
    return answer.get();
}

void AdoptEngineThread()
{
    {
        const std::scoped_lock lock(standIn);
        engineThread = std::this_thread::get_id();
    }
    // Drained without the mutex, since posted work may call Ask, which locks it.
    Engine::EngineQueue::drain();
}

} // namespace KxMobile::ShellCalls
