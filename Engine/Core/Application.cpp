/*
 * Registers the application object constructed last as the current one, and launches it in two
 * steps, the second only if the first succeeds.
 */
#include "Engine/Core/Application.h"

namespace Engine
{
namespace
{
Application* currentApplication = nullptr;
} // namespace

Application* Application::getInstance()
{
    return currentApplication;
}

Application::Application()
{
    currentApplication = this;
}

Application::~Application()
{
    // A later object may have taken its place, and must stay registered.
    if (currentApplication == this)
        currentApplication = nullptr;
}

bool Application::run()
{
    return initInstance() && applicationDidFinishLaunching();
}

} // namespace Engine
