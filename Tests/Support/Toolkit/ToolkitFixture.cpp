/*
 * Silences sound and sets the art folder before a test body runs, then compares the list of
 * missing assets with an empty one at teardown.
 */
#include "Tests/Support/Toolkit/ToolkitFixture.h"

#include "Engine/Services/Files.h"

#include <cstdlib>

namespace Testing
{

ToolkitFixture::ToolkitFixture(Engine::Size frameSize) : EngineFixture(frameSize)
{
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Engine::Files::setResourceFolder(ART_FOLDER);
}

ToolkitFixture::~ToolkitFixture()
{
    EXPECT_EQ(MissingAssets(), std::vector<std::string>());
}

std::string ToolkitFixture::PlainPicture(int width, int height, Engine::Color4 color)
{
    // The counter gives Plain1.png, then Plain2.png, so no picture overwrites an earlier one.
    const std::string name = "Plain" + std::to_string(++m_pictures) + ".png";
    WritePicture(name, width, height, color);
    return Folder() / name;
}

} // namespace Testing
