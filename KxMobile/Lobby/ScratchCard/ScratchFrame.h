#pragma once

#include "Engine/Labels/Label.h"
#include "Engine/Menus/MenuItem.h"

namespace KxMobile
{

/// What the scratch card's three frames share: a background, two sheets, and a grid on which things are placed. The
/// node's origin is the background's centre.
class ScratchFrame : public Engine::Node
{
public:
    /// A button's action. It may close the frame.
    using Action = std::function<void()>;

    /// The world rectangles of the buttons that are shown, and of whatever else takes touches.
    [[nodiscard]] virtual std::vector<Engine::Rect> GetTouchAreas() const;
    void DropSheets();

protected:
    static constexpr const char* FONT_TEXT = "Thonburi";

    /// Sizes are in design pixels.
    struct TextStyle
    {
        float size;
        Engine::Color3 color = Engine::Colors::BLACK;
        bool isOutlined = false;
        const char* font = FONT_TEXT;
    };

    /// Loads the common and the language sheet whose names begin with `sheetStem`. `grid` is the background's size in
    /// the units that At takes.
    ScratchFrame(const std::string& sheetStem, const std::string& background, int backgroundZ, Engine::Size grid);

    [[nodiscard]] Engine::Sprite* GetBackground() const { return m_background; }
    /// A point of the grid, in points.
    [[nodiscard]] Engine::Point At(Engine::Point point) const;

    // Positions are in points.
    static Engine::Sprite* AddPicture(Engine::Node* parent, const std::string& name, Engine::Point position, int z = 0);
    static Engine::Label* AddText(Engine::Node* parent, const std::string& text, const TextStyle& style,
                                  Engine::Point position, int z = 0);
    /// Wrapped and hung from its upper left corner. The font shrinks until the text fits the room, in design pixels.
    static Engine::Label* AddParagraph(Engine::Node* parent, const std::string& text, const TextStyle& style,
                                       Engine::Point corner, Engine::Size room);
    /// Shows "<stem>.png", and while it is pushed "<stem>2.png" if there is one.
    Engine::MenuItem* AddButton(const std::string& stem, Engine::Point position, int z, Action action);

private:
    std::vector<std::string> m_sheets;
    Engine::Size m_grid;
    Engine::Sprite* m_background;
    std::vector<Engine::MenuItem*> m_buttons;
};

} // namespace KxMobile
