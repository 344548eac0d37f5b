// The player panel's level badge, level number, title and diamond count, and its direct avatar handling.

#include "Engine/Graphics/Texture.h"
#include "Engine/Nodes/Sprite.h"
#include "Engine/Services/Files.h"
#include "KxMobile/Common/Web/WebSprite.h"
#include "KxMobile/Lobby/Player/UserInfoMenu.h"
#include "KxMobile/Platform/ResourceNames/Fonts.h"
#include "KxMobile/UI/DisplayFix.h"
#include "KxMobile/UI/Labels/LabelFX.h"
#include "KxMobile/UI/Labels/LabelShadow.h"
#include "KxMobile/UI/Placement.h"
#include "Vaskor/Text/Sprintf.h"

#include <array>

using namespace Engine;
using namespace ResourceNames;

namespace KxMobile
{
namespace
{

// The index is the level: 0 to 9 count down from 第10級 to 第1級, and 10 to 18 climb from 初段 to 九段.
// The size follows HIGHEST_NAMED_LEVEL, so raising that without adding names would leave null
// entries, from which no std::string can be made.
constexpr std::array<const char*, UserInfoMenu::HIGHEST_NAMED_LEVEL + 1> LEVEL_NAMES{
    "第10級", "第9級", "第8級", "第7級", "第6級", "第5級", "第4級", "第3級", "第2級", "第1級",
    "初段",   "二段",  "三段",  "四段",  "五段",  "六段",  "七段",  "八段",  "九段"};
constexpr char LEVEL_PICTURE[] = "level_%02d.png";
constexpr char LEVEL_TEXT[] = "LV%d";
/// From here the levels are ranks, whose names are outlined in red.
constexpr int FIRST_RANK = 10;

constexpr int FRONT_Z = 300;
// The level badge, the title label and the title picture all stand here.
constexpr Point BADGE_POINT{54, 14};
constexpr Point LEVEL_TEXT_POINT{106, 14};

constexpr Size LEVEL_ROOM{160, 40};
constexpr float LEVEL_FONT_SIZE = 26;
constexpr Color3 LEVEL_FILL{251, 251, 251};
constexpr Color3 LEVEL_OUTLINE{17, 16, 14};
constexpr Color3 RANK_OUTLINE{159, 6, 2};
constexpr float OUTLINE_WIDTH = 1;

constexpr float LEVEL_TEXT_FONT_SIZE = 24;
constexpr Point LEVEL_TEXT_SHADOW{3, -2};

constexpr Size TITLE_ROOM{100, 40};
constexpr float TITLE_FONT_SIZE = 20;
constexpr Color3 TITLE_FILL{255, 0, 0};
constexpr Color3 TITLE_OUTLINE{251, 251, 251};
constexpr Color3 OUTLINE_BLACK{0, 0, 0};

enum TitleKind
{
    GREEN_TITLE = 1,
    WHITE_TITLE = 2,
    YELLOW_TITLE = 3
};

// Takes the room and the font size in artwork points and rescales them itself, so callers must not
// rescale them first.
Ref<LabelFX> CreateOutlined(const std::string& text, Size room, float fontSize, Color3 fill, Color3 outline)
{
    return LabelFX::create(text, RescaleSize(room), TextAlignment::CENTER, FONT_LOBBY,
                           static_cast<float>(RescaleValue(fontSize)), fill, OUTLINE_WIDTH, outline);
}

} // namespace

// Init calls this in every mode, which is why SetTitleName can use the label without a check. It
// stays hidden until there is a title.
void UserInfoMenu::CreateTitleLabel()
{
    m_titleLabel = AddAt(m_container, CreateOutlined("", TITLE_ROOM, TITLE_FONT_SIZE, TITLE_FILL, TITLE_OUTLINE),
                         OnPanel(BADGE_POINT), ANCHOR_CENTER, FRONT_Z);
    m_titleLabel->setVisible(false);
}

std::string UserInfoMenu::GetLevelString(int level) const
{
    if (level < 0)
        return {};
    const auto index = static_cast<std::size_t>(level);
    // Names that were set replace the built-in list as a whole. With five of them, level 5 gives
    // an empty string and does not fall back to 第5級.
    if (!m_levelNames.empty())
        return index < m_levelNames.size() ? m_levelNames[index] : "";
    return index < LEVEL_NAMES.size() ? LEVEL_NAMES[index] : "";
}

void UserInfoMenu::UpdateLevel(int level)
{
    if (m_mode == UserInfoMode::SIMPLE)
        return;
    if (m_levelBadge)
        m_levelBadge->removeFromParent();
    // Cleared so that the test further down tells whether a picture was added; the old pointer
    // would make it skip the name.
    m_levelBadge = nullptr;

    const std::string picture = Vaskor::Sprintf(LEVEL_PICTURE, level);
    if (level > HIGHEST_NAMED_LEVEL && Files::exists(picture))
        m_levelBadge = AddAt(m_container, Sprite::create(picture), OnPanel(BADGE_POINT), ANCHOR_CENTER, FRONT_Z);
    // Reached by levels up to 18, and by a higher one without a picture. The latter's label is
    // empty unless setLevelString gave it a name.
    if (!m_levelBadge)
    {
        m_levelBadge = AddAt(m_container,
                             CreateOutlined(GetLevelString(level), LEVEL_ROOM, LEVEL_FONT_SIZE, LEVEL_FILL,
                                            level < FIRST_RANK ? LEVEL_OUTLINE : RANK_OUTLINE),
                             OnPanel(BADGE_POINT), ANCHOR_CENTER, FRONT_Z);
    }
}

void UserInfoMenu::UpdateLevelText(int level)
{
    const std::string text = Vaskor::Sprintf(LEVEL_TEXT, level);
    // Made at the first call and reused after that. Unlike the badge, it is shown on the simple
    // panel as well.
    if (m_levelText)
    {
        m_levelText->setString(text);
        return;
    }
    m_levelText = AddAt(m_container,
                        LabelShadow::Create(text, {}, TextAlignment::LEFT, FONT_LOBBY,
                                            static_cast<float>(RescaleValue(LEVEL_TEXT_FONT_SIZE)), Colors::WHITE,
                                            Colors::BLACK, LEVEL_TEXT_SHADOW),
                        OnPanel(LEVEL_TEXT_POINT), {0, 0.5}, FRONT_Z);
    m_levelText->SetShadowOpacity(0);
}

void UserInfoMenu::SetTitleName(const std::string& title, int kind, const std::string& frameName)
{
    if (!frameName.empty())
    {
        // A frame name wins over the title, whose text and kind are then ignored.
        m_titleLabel->setVisible(false);
        if (m_titlePicture)
            m_titlePicture->removeFromParent();
        m_titlePicture = AddAt(m_container, Sprite::createWithSpriteFrameName(frameName), OnPanel(BADGE_POINT),
                               ANCHOR_CENTER, FRONT_Z);
        return;
    }
    if (title.empty())
        return;
    // Only hidden; the next call with a frame name takes it out and puts a new one in its place.
    if (m_titlePicture)
        m_titlePicture->setVisible(false);

    // Also turns the outline black. A kind not listed below keeps the colours of the last call, or
    // at first the red fill and light outline from CreateTitleLabel.
    const auto recolour = [this](Color3 fill) {
        m_titleLabel->setColor(fill);
        m_titleLabel->SetBorderColor(OUTLINE_BLACK);
    };
    if (kind == GREEN_TITLE)
        recolour({0, 255, 0});
    else if (kind == WHITE_TITLE)
        recolour({255, 255, 255});
    else if (kind == YELLOW_TITLE)
        recolour({255, 255, 0});
    m_titleLabel->setString(title);
    // Comes after the colours and the text, so that the border is renewed for both.
    m_titleLabel->UpdateBorder();
    m_titleLabel->setVisible(true);
}

void UserInfoMenu::SetDiamond(int diamonds)
{
    // The label exists only once Init has run in the diamond mode. The number is shown plainly,
    // without grouping or fitting to a room.
    if (m_mode == UserInfoMode::DIAMONDS && m_diamondLabel)
        m_diamondLabel->setString(std::to_string(diamonds));
}

void UserInfoMenu::UpdateUserImage(const Ref<Texture>& texture)
{
    if (!texture)
        return;
    m_avatar->setTexture(texture);
    // The sprite was created with a rectangle for a 100 by 100 avatar, so it is set anew to cover
    // a texture of another size.
    m_avatar->setTextureRect({{0, 0}, texture->getContentSize()});
}

void UserInfoMenu::RemoveAvatarChangerDialog(Node* dialog)
{
    if (dialog)
        dialog->removeFromParent();
}

void UserInfoMenu::RemoveAvatarLoading(Node* loading)
{
    // Set even when the node is null, and nothing here sets it back.
    m_isAvatarLoadingRemoved = true;
    if (loading)
        loading->removeFromParent();
}

} // namespace KxMobile
