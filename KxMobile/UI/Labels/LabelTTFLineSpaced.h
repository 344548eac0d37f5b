#pragma once

#include "Engine/Nodes/Node.h"

namespace KxMobile
{

/// Makes a block of text that is wrapped character by character, with a label for each line. The first line stands on
/// the block's origin and the others follow below it.
class LabelTTFLineSpaced
{
public:
    /// Every line but the first starts at x = `indent`.
    [[nodiscard]] static Engine::Ref<Engine::Node> createNodeWithIndent(const std::string& text,
                                                                        const std::string& fontName, float fontSize,
                                                                        float lineSpacing, float width, float indent);
    [[nodiscard]] static Engine::Ref<Engine::Node> createNode(const std::string& text, const std::string& fontName,
                                                              float fontSize, float lineSpacing, float width);
};

} // namespace KxMobile
