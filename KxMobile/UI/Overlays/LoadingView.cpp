/*
 * Shows and hides a busy overlay in two steps. Loading() hands the node to the director and leaves
 * a request, which the next visit() turns into ShowLoading(), where the look is chosen and the
 * ring starts to turn. UnLoading() takes the node back and clears the request and the flags, so it
 * also cancels a showing that hasn't been drawn yet. The nodes are built once, in the constructor,
 * and reused.
 */
#include "KxMobile/UI/Overlays/LoadingView.h"

#include "Engine/Actions/Actions.h"
#include "Engine/Core/Director.h"
#include "Engine/Graphics/SpriteFrameCache.h"
#include "KxMobile/Platform/Language/MultiLanguage.h"
#include "KxMobile/Platform/ResourceNames/Fonts.h"
#include "KxMobile/UI/DisplayFix.h"
#include "KxMobile/UI/Overlays/MaskLayer.h"
#include "KxMobile/UI/Placement.h"
#include "Vaskor/Random.h"
#include "Vaskor/Text/Sprintf.h"

using namespace Engine;

namespace
{
constexpr Point RING_OFFSET{0, 40};
constexpr Point LABEL_OFFSET{0, -120};
constexpr float FONT_SIZE = 40;
constexpr float BAND_STRETCH = 1.3F;
constexpr int FRONT = 1;
constexpr int ICON_COUNT = 5;
constexpr float SPIN_SECONDS = 5;
constexpr float SPIN_DEGREES = 900;

// The list must not be empty: size() - 1 would wrap round to the largest unsigned value.
template <typename T>
const T& AnyOf(const std::vector<T>& choices)
{
    return choices[Vaskor::GenRandomUint(0, static_cast<unsigned>(choices.size()) - 1)];
}
} // namespace

LoadingView::LoadingView()
{
    auto& frames = SpriteFrameCache::getInstance();
    frames.addSpriteFramesWithFile("Loading.plist");
    for (int number = 1; number <= ICON_COUNT; ++number)
        m_icons.emplace_back(frames.getSpriteFrameByName(Vaskor::Sprintf("LoadingIcon_%02d.png", number)));

    add(MaskLayer::CreateMaskLayer())->SetTouchPriority(TOUCH_PRIORITY);

    // Sprites are made empty and then filled, so that missing art leaves a gap and not a null.
    const Point centre = DisplayFix::Center();
    const auto addSprite = [&](Point offset, int zOrder) {
        return KxMobile::AddAt(this, Sprite::create(), centre + offset, KxMobile::ANCHOR_CENTER, zOrder);
    };
    m_picture = addSprite({}, 0);
    m_picture->initWithFile("LoadingBg.jpg");
    m_band = addSprite({}, 0);
    // Scaled just when the picture loaded, since an empty sprite has no width to divide by. A
    // visible width of 1280 and a picture 640 wide give a scale of 2.
    if (m_band->initWithFile("LoadingBackground.png"))
        m_band->setScaleX(GetVisibleSize().width / m_band->getContentSize().width);
    m_band->setScaleY(BAND_STRETCH);
    m_band->setVisible(false);
    addSprite(RING_OFFSET, 0)->setDisplayFrame(frames.getSpriteFrameByName("LoadingRing_01.png"));
    m_ring = addSprite(RING_OFFSET, FRONT);
    m_ring->setDisplayFrame(frames.getSpriteFrameByName("LoadingRing_02.png"));
    m_icon = addSprite(RING_OFFSET, FRONT);
    m_icon->setDisplayFrame(AnyOf(m_icons));

    const char* text = KxMobile::MultiLanguage::Instance().IsChineseLanguage() ? "讀取中..." : "Loading...";
    m_label = add(Label::create(text, ResourceNames::FONT_COURIER, static_cast<float>(RescaleValue(FONT_SIZE))), FRONT);
    m_label->setPosition(centre + LABEL_OFFSET);

    Layer::setVisible(false);
}

void LoadingView::Loading()
{
    if (m_loading)
        return;
    m_showPending = true;
    Director::getInstance().setOverlayNode(this);
}

void LoadingView::AlphaLoading()
{
    m_translucent = true;
    Loading();
}

void LoadingView::UnLoading()
{
    Director::getInstance().setOverlayNode(nullptr);
    m_loading = false;
    m_translucent = false;
    m_showPending = false;
    // The spin runs on the ring and the delayed hide on this node, so both need stopping; a spin
    // left over would add to the next one.
    m_ring->stopAllActions();
    stopAllActions();
    setVisible(false);
}

void LoadingView::UnLoading(float delay)
{
    // The ring's spin belongs to the ring and isn't counted here, so zero means that no delay is
    // pending.
    if (m_loading && getNumberOfRunningActions() == 0)
        runAction(Sequence::create({DelayTime::create(delay), CallFunc::create([this] { UnLoading(); })}));
}

void LoadingView::SetLoadingText(const std::string& text)
{
    m_label->setString(text);
}

void LoadingView::visit()
{
    if (m_showPending)
    {
        m_showPending = false;
        ShowLoading();
    }
    Layer::visit();
}

void LoadingView::ShowLoading()
{
    m_loading = true;
    stopAllActions();
    m_picture->setVisible(!m_translucent);
    m_band->setVisible(m_translucent);
    // Without pushed texts the label keeps its text and stays visible in both looks.
    if (!m_texts.empty())
    {
        m_label->setVisible(!m_translucent);
        if (!m_translucent)
            m_label->setString(AnyOf(m_texts));
    }
    m_icon->setDisplayFrame(AnyOf(m_icons));
    // 900 degrees in 5 seconds make half a turn a second, and each round goes on from the last
    // angle.
    m_ring->runAction(RepeatForever::create(RotateBy::create(SPIN_SECONDS, SPIN_DEGREES)));
    setVisible(true);
}
