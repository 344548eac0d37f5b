/*
 * Scrolls content by redrawing it into a render texture at a changing offset. AddNodeOnPanel
 * records the nodes and the extent they cover; drags and coasting steps then propose offsets,
 * which Confined limits and ShowAt draws, moving the scroll bars to match. Two gesture layers
 * report flicks, one for each axis, and these set the velocity that Coast uses up on a timer until
 * it fades or a new touch stops it.
 */
#include "KxMobile/UI/Scrolling/ScrollPanel.h"

#include "Engine/Input/TouchDispatcher.h"
#include "KxMobile/UI/Labels/TxtReader.h"

#include <algorithm>
#include <cmath>

using namespace Engine;

namespace
{
constexpr char COAST_TIMER[] = "Coast";
constexpr float COAST_INTERVAL = 0.01F;
constexpr float COAST_DECAY = 0.9F;
/// A flick's points per millisecond become this many points per coasting step.
constexpr float FLICK_GAIN = 30;

constexpr int ABOVE_CONTENT = 1;
constexpr int BAR_THICKNESS = 5;
constexpr float BAR_MARGIN = 2;
constexpr Color4 BAR_COLOR{100, 100, 100, 255};

Point Truncated(Point point)
{
    return {std::trunc(point.x), std::trunc(point.y)};
}
} // namespace

Ref<ScrollPanel> ScrollPanel::CreateScrollPanel(int width, int height)
{
    // Even sides give a whole-numbered centre, which is where UpdateRenderTexture places the
    // picture.
    return adoptRef(new ScrollPanel({width + width % 2, height + height % 2}));
}

Ref<ScrollPanel> ScrollPanel::CreateTextPanelWithFile(const std::string& path, const std::string& fontName,
                                                      int fontSize, Color3 textColor, Size size, Color4 background)
{
    const auto width = static_cast<int>(size.width);
    const auto text =
        TxtReader::CreateTextWithTxt(path, fontName, fontSize, textColor, width - BAR_THICKNESS, background);
    if (!text)
        return nullptr;
    auto panel = CreateScrollPanel(width, static_cast<int>(size.height));
    panel->AddNodeOnPanel(text, {{}, text->getContentSize()});
    return panel;
}

ScrollPanel::ScrollPanel(Size viewSize)
    : m_viewSize(viewSize), m_verticalFlicks(GestureLayer::CreateGestureLayer(this, -1)),
      m_horizontalFlicks(GestureLayer::CreateGestureLayer(this, -1))
{
    // A gesture layer reports a single direction for each flick. With one layer limited to each
    // axis, a diagonal flick reaches OnGestureFlick twice and sets both parts of the velocity.
    m_verticalFlicks->SetFlickDirectionEnable(GESTURE_DIRECTION::LEFT, false);
    m_verticalFlicks->SetFlickDirectionEnable(GESTURE_DIRECTION::RIGHT, false);
    m_horizontalFlicks->SetFlickDirectionEnable(GESTURE_DIRECTION::UP, false);
    m_horizontalFlicks->SetFlickDirectionEnable(GESTURE_DIRECTION::DOWN, false);
    addChild(m_verticalFlicks, ABOVE_CONTENT);
    addChild(m_horizontalFlicks, ABOVE_CONTENT);
    ScrollPanel::UpdateRenderTexture();
    RenderTextureMgr::Instance()->AddRenderToMgr(this);
}

ScrollPanel::~ScrollPanel()
{
    if (RenderTextureMgr* manager = RenderTextureMgr::Instance())
        manager->RemoveRenderFromMgr(this);
    // The gesture layers hold a plain pointer to this panel. Without a flick area they no longer
    // call it, even if something else keeps them alive longer.
    m_verticalFlicks->CloseGestureFlick();
    m_horizontalFlicks->CloseGestureFlick();
}

void ScrollPanel::AddNodeOnPanel(const Ref<Node>& node, const Rect& rect)
{
    if (!node)
        return;
    m_entries.push_back({node, rect});
    // The extent is measured from the content's origin and only ever grows, so a bar, once made,
    // stays needed.
    m_extent = {std::max(m_extent.width, std::trunc(rect.getMaxX())),
                std::max(m_extent.height, std::trunc(rect.getMaxY()))};

    const Point far = FarOffset();
    // A negative far offset means the content is larger than the panel on that axis. For a panel
    // 200 high with content 800 high, the bar is 200 * 200 / 800 = 50 long.
    if (far.y < 0)
        SizeBar(m_verticalBar, {BAR_THICKNESS, m_viewSize.height * m_viewSize.height / m_extent.height});
    if (far.x < 0)
        SizeBar(m_horizontalBar, {m_viewSize.width * m_viewSize.width / m_extent.width, BAR_THICKNESS});
    // The vertical far offset shows the top of the content, and 0 shows its left edge.
    ShowAt({0, far.y});
}

void ScrollPanel::SizeBar(Ref<ColorLayer>& bar, Size size)
{
    if (!bar)
    {
        bar = ColorLayer::create(BAR_COLOR);
        addChild(bar, ABOVE_CONTENT);
    }
    bar->setContentSize(size);
}

void ScrollPanel::SetTouchPriority(int priority)
{
    m_touchPriority = priority;
    if (isRunning())
        TouchDispatcher::getInstance().addDelegate(this, priority, true);
    // Kept one below the panel's own priority, as the constructor's -1 is to 0, so that the flick
    // layers see a touch before the panel claims it.
    m_verticalFlicks->SetTouchPriority(priority - 1);
    m_horizontalFlicks->SetTouchPriority(priority - 1);
}

void ScrollPanel::UpdateRenderTexture()
{
    if (m_picture)
        m_picture->removeFromParent();
    m_picture = RenderTexture::create(static_cast<int>(m_viewSize.width), static_cast<int>(m_viewSize.height),
                                      RenderTexture::Resolution::SCREEN);
    // Without a picture the panel still tracks its offset and moves its bars; ShowAt just skips
    // the drawing.
    if (!m_picture)
        return;
    m_picture->setPosition(m_viewSize.getCenter());
    addChild(m_picture);
    // The new picture is blank, so the content is drawn again at the offset it had.
    ShowAt(m_offset);
}

void ScrollPanel::onEnter()
{
    Node::onEnter();
    TouchDispatcher::getInstance().addDelegate(this, m_touchPriority, true);
    WatchForFlicks();
}

void ScrollPanel::onExit()
{
    TouchDispatcher::getInstance().removeDelegate(this);
    Node::onExit();
}

void ScrollPanel::WatchForFlicks()
{
    const Rect area{convertToWorldSpace(getAnchorPointInPoints()), m_viewSize};
    m_verticalFlicks->OpenGestureFlick(area);
    m_horizontalFlicks->OpenGestureFlick(area);
}

bool ScrollPanel::onTouchBegan(const Touch& touch)
{
    const Point point = convertToNodeSpace(touch.location);
    if (!m_enabled || !Rect({}, m_viewSize).containsPoint(point))
        return false;

    WatchForFlicks(); // the panel may have moved since it entered the scene
    m_touchStart = point;
    m_offsetAtTouchStart = m_offset;
    m_velocity = {};
    unschedule(COAST_TIMER);
    return true;
}

void ScrollPanel::onTouchMoved(const Touch& touch)
{
    const Point point = convertToNodeSpace(touch.location);
    if (!Rect({}, m_viewSize).containsPoint(point))
        return;
    const Point drag = point - m_touchStart;
    // Counted from where the touch began, so the truncation in Confined does not add up from move
    // to move. A finger that has gone past an edge has to come back the same distance before the
    // content moves again.
    const Point dragged = m_offsetAtTouchStart + drag;
    ShowAt(Confined({drag.x == 0 ? m_offset.x : dragged.x, drag.y == 0 ? m_offset.y : dragged.y}));
}

void ScrollPanel::OnGestureFlick(GESTURE_DIRECTION direction, float speed)
{
    const bool vertical = direction == GESTURE_DIRECTION::UP || direction == GESTURE_DIRECTION::DOWN;
    // On this axis the content is smaller than the panel, so there is nowhere to coast.
    if ((vertical ? FarOffset().y : FarOffset().x) > 0)
        return;

    // Only the flicked axis is set, leaving the other's velocity alone. A flick to the left at 0.5
    // becomes -15 points per step.
    const bool forward = direction == GESTURE_DIRECTION::UP || direction == GESTURE_DIRECTION::RIGHT;
    (vertical ? m_velocity.y : m_velocity.x) = (forward ? FLICK_GAIN : -FLICK_GAIN) * speed;
    schedule(
        COAST_TIMER, [this](float) { Coast(); }, COAST_INTERVAL);
}

void ScrollPanel::Coast()
{
    // The timer stops once both parts are below one point. A velocity of 30 shrinks to 27, then
    // 24.3, and lasts 33 steps, about a third of a second. At an edge the steps change nothing,
    // but the velocity still has to fade.
    const Point step = Truncated(m_velocity);
    if (step == Point())
        return unschedule(COAST_TIMER);
    ShowAt(Confined(m_offset + step));
    m_velocity = m_velocity * COAST_DECAY;
}

Point ScrollPanel::FarOffset() const
{
    return {m_viewSize.width - m_extent.width, m_viewSize.height - m_extent.height};
}

Point ScrollPanel::Confined(Point offset) const
{
    // Content smaller than the panel hangs from its top left corner.
    const Point far = FarOffset();
    // The order of the limits decides where small content goes. In a panel 200 high, content 80
    // high has a far offset of 120, which is applied last and wins, so it hangs from the top;
    // horizontally 0 is applied last, so it keeps to the left.
    return Truncated({std::min(std::max(offset.x, far.x), 0.0F), std::max(std::min(offset.y, 0.0F), far.y)});
}

void ScrollPanel::ShowAt(Point offset)
{
    m_offset = offset;
    if (m_picture)
    {
        m_picture->beginWithClear();
        for (const Entry& entry : m_entries)
        {
            entry.node->setAnchorPoint({});
            entry.node->setPosition(offset + entry.rect.origin);
            // The nodes have no parent here to draw them, so each is visited by hand between
            // beginWithClear and end, which directs the drawing into the picture.
            entry.node->visit();
        }
        m_picture->end();
    }

    const Point far = FarOffset();
    if (m_horizontalBar)
    {
        // A bar exists only when its far offset is negative, so the division is by a nonzero
        // number.
        const float travel = m_viewSize.width - m_horizontalBar->getContentSize().width;
        m_horizontalBar->setPosition(offset.x / far.x * travel, BAR_MARGIN);
    }
    if (m_verticalBar)
    {
        // For a panel 200 high with a bar of 50, the travel is 150. An offset of -300 out of -600
        // puts the bar at 75, halfway, and the far offset puts it at the top.
        const float travel = m_viewSize.height - m_verticalBar->getContentSize().height;
        m_verticalBar->setPosition(m_viewSize.width - BAR_THICKNESS - BAR_MARGIN, offset.y / far.y * travel);
    }
}
