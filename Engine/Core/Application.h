#pragma once

namespace Engine
{

/// The program as the platform sees it. The game derives one object from it; the entry points reach it through
/// getInstance(). For the engine thread only.
class Application
{
public:
    /// Null while no application object exists.
    [[nodiscard]] static Application* getInstance();

    Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    virtual ~Application();

    /// Launches the application and returns whether that worked. The platform then drives Director::drawFrame().
    bool run();

    virtual bool initInstance() { return true; }
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;
};

} // namespace Engine
