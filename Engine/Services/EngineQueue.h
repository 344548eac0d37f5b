#pragma once

#include <functional>

/// Carries work from other threads to the engine thread: finished HTTP requests, and what the Java shell reports.
namespace Engine::EngineQueue
{

/// Any thread may call.
void post(std::function<void()> task);

/// Runs the tasks posted so far, in order. The director calls it at the start of every frame.
void drain();

} // namespace Engine::EngineQueue
