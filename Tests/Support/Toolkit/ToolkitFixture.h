#pragma once

#include "Tests/Support/Engine/EngineFixture.h"
#include "Tests/Support/Java/FakeJavaBridge.h"

namespace Testing
{

/// The engine with the game's art, a fake shell and silent sound: for widgets that need no portal. A test fails when
/// it has asked for art that does not exist.
class ToolkitFixture : public EngineFixture
{
public:
    static constexpr Engine::Size WIDE_SCREEN{1280, 720};

    explicit ToolkitFixture(Engine::Size frameSize = DESIGN_SIZE);
    ~ToolkitFixture() override;

    /// Writes a picture of one colour, and returns the name to load it by.
    [[nodiscard]] std::string PlainPicture(int width, int height, Engine::Color4 color = {255, 255, 255, 255});

    Support::FakeJavaBridge java;

private:
    int m_pictures = 0;
};

} // namespace Testing
