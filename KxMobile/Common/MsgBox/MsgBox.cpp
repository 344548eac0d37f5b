#include "KxMobile/Common/MsgBox/MsgBox.h"

#include "Engine/Actions/Actions.h"
#include "Engine/Nodes/ColorLayer.h"
#include "KxMobile/Common/Facades/KeyboardMgr.h"
#include "KxMobile/UI/DisplayFix.h"
#include "KxMobile/UI/Labels/LabelFX.h"
#include "KxMobile/UI/Menus/MenuNewItemSprite.h"
#include "KxMobile/UI/Menus/MenuWithPriority.h"
#include "KxMobile/UI/Placement.h"

#include <algorithm>

namespace KxMobile
{
namespace
{

using Engine::Sprite;

constexpr Engine::Color4 DIMMING{0, 0, 0, 200};
constexpr float TEXT_OUTLINE = 1;
constexpr int ANIMATION_Z = 1;
constexpr int TEXT_Z = 2;
constexpr int BUTTON_Z = 3;
constexpr int SMALLEST_FONT_SIZE = 20;

Engine::Ref<LabelFX> MakeLabel(const std::string& text, const MsgObjData& layout, int fontSize, Engine::Color3 color)
{
    const Engine::Size area = RescaleSize(layout.textSize);
    const auto points = [](int pixels) { return static_cast<float>(RescaleValue(static_cast<float>(pixels))); };

    // A label drops the lines that do not fit, so a long text is set smaller.
    const auto heightAt = [&](int pixels) {
        return Engine::Label::create(text, layout.fontName, points(pixels), {area.width, 0})->getContentSize().height;
    };
    while (fontSize > SMALLEST_FONT_SIZE && heightAt(fontSize) > area.height)
        fontSize -= 2;

    return LabelFX::create(text, area, layout.alignment, layout.fontName, points(fontSize), color, TEXT_OUTLINE,
                           Engine::Colors::BLACK);
}

} // namespace

Engine::Ref<MsgBox> MsgBox::create(sMsgData request, const MsgObjData& layout, const MsgBoxPictures& pictures,
                                   std::function<void()> close)
{
    auto box = Engine::adoptRef(new MsgBox(std::move(request), std::move(close)));
    const auto background = pictures.background ? Sprite::createWithSpriteFrame(pictures.background) : Sprite::create();
    box->m_background = AddAt(box, background, DisplayFix::Center());
    if (box->GetKind() >= MsgBoxKind::NO_BUTTON && box->GetKind() <= MsgBoxKind::CANCEL_WITH_UPDATE)
    {
        box->AddTexts(layout);
        box->AddButtons(layout, pictures);
    }
    box->AddAnimation(layout, pictures);
    return box;
}

void MsgBox::AddTexts(const MsgObjData& layout)
{
    const auto place = [this](const Engine::Ref<LabelFX>& label, Engine::Point fraction) {
        return AddAt(m_background, label, DisplayFix::Percent(m_background, fraction), ANCHOR_CENTER, TEXT_Z);
    };
    if (GetKind() == MsgBoxKind::CANCEL_WITH_UPDATE)
        m_updateLabel = place(MakeLabel("", layout, layout.fontSize, Engine::Colors::YELLOW), layout.updateTextPoint);

    if (GetKind() == MsgBoxKind::NO_BUTTON)
        place(MakeLabel(GetText(), layout, layout.plainFontSize, layout.color), layout.plainTextPoint);
    else
        place(MakeLabel(GetText(), layout, layout.fontSize, layout.color), layout.textPoint);
}

void MsgBox::AddButtons(const MsgObjData& layout, const MsgBoxPictures& pictures)
{
    if (GetKind() == MsgBoxKind::NO_BUTTON)
        return;

    Engine::Menu* menu = m_background->add(MenuWithPriority::menuWithItems(MSG_BOX_TOUCH_PRIORITY), BUTTON_Z);
    menu->setPosition(0, 0);
    const auto addButton = [&](const MsgBoxPictures::Frame& normal, const MsgBoxPictures::Frame& pressed,
                               Engine::Point fraction, const MsgBoxHandler& handler) {
        const auto button =
            MenuNewItemSprite::create(Sprite::createWithSpriteFrame(normal), Sprite::createWithSpriteFrame(pressed),
                                      [handler](Engine::MenuItem*) {
                                          if (handler)
                                              handler();
                                      });
        button->setClose([close = m_close](Engine::MenuItem*) { close(); });
        return AddAt(menu, button, DisplayFix::Percent(m_background, fraction));
    };

    if (GetKind() == MsgBoxKind::CONFIRM_CANCEL)
    {
        m_confirmButton =
            addButton(pictures.confirmNormal, pictures.confirmPressed, layout.confirmPoint, m_request.confirm);
        m_cancelButton = addButton(pictures.cancelNormal, pictures.cancelPressed, layout.cancelPoint, m_request.cancel);
    }
    else if (GetKind() == MsgBoxKind::CONFIRM)
    {
        m_confirmButton =
            addButton(pictures.confirmNormal, pictures.confirmPressed, layout.singleButtonPoint, m_request.confirm);
    }
    else
    {
        m_confirmButton =
            addButton(pictures.cancelNormal, pictures.cancelPressed, layout.singleButtonPoint, m_request.confirm);
    }
}

void MsgBox::AddAnimation(const MsgObjData& layout, const MsgBoxPictures& pictures)
{
    Sprite* sprite = AddAt(m_background, Sprite::createWithSpriteFrame(pictures.extra),
                           DisplayFix::Percent(m_background, layout.animationPoint), ANCHOR_CENTER, ANIMATION_Z);
    if (!sprite || pictures.animation.empty())
        return;

    std::vector<MsgBoxPictures::Frame> frames;
    for (const std::size_t number : layout.frames)
    {
        if (number > pictures.animation.size())
            break;
        frames.push_back(number == 0 ? pictures.extra : pictures.animation[number - 1]);
    }
    if (!frames.empty())
        sprite->runAction(Engine::RepeatForever::create(Engine::Animate::create(std::move(frames), layout.frameDelay)));
}

void MsgBox::Show(Engine::Node& stage)
{
    m_hidKeyboards = KeyboardMgr::Instance().HideKeyboards();

    int top = 0;
    for (const auto& child : stage.getChildren())
        top = std::max(top, child->getZOrder());
    m_dimming = stage.add(Engine::ColorLayer::create(DIMMING), top);
    stage.addChild(this, top + 1);

    setTouchPriority(MSG_BOX_TOUCH_PRIORITY + 1);
    setTouchEnabled(true);
}

void MsgBox::Close()
{
    if (m_hidKeyboards)
        KeyboardMgr::Instance().ShowKeyboards();
    m_dimming->removeFromParent();
    removeFromParent();
}

void MsgBox::UpdateText(const std::string& text)
{
    if (m_updateLabel)
        m_updateLabel->setString(text);
}

} // namespace KxMobile
