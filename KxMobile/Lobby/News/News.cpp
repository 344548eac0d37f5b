/*
 * Downloads the news file, parses it and shows its current pages in a NewsWindow over a mask. The
 * download is driven from visit and ends in OnSuccess, which may open the panel by itself.
 * ShowObject builds a new window from the pages that are current at that moment, and HideObject
 * destroys it. A pressed button comes back through OnButtonMenuClick, which closes the panel first
 * and then opens a web page or runs the action registered for the button's type.
 */
#include "KxMobile/Lobby/News/News.h"

#include "Engine/Graphics/TextureCache.h"
#include "KxMobile/Common/Facades/GoogleAnalyticsCross.h"
#include "KxMobile/Common/Facades/WebCorss.h"
#include "KxMobile/Common/MsgBox/MsgBoxMgr.h"
#include "KxMobile/Lobby/News/DayNumber.h"
#include "KxMobile/Lobby/News/NewsWindow.h"
#include "KxMobile/Platform/ResourceNames/Identity.h"
#include "KxMobile/Platform/Settings/UserPreferences.h"
#include "KxMobile/UI/DisplayFix.h"
#include "KxMobile/UI/Overlays/MaskLayer.h"
#include "Vaskor/Random.h"

#include <array>
#include <utility>

namespace KxMobile
{
namespace
{
using Type = NewsButton::Type;

constexpr char NO_NEWS[] = "目前尚無最新訊息";

std::string AnalyticsLabel(Type type)
{
    // Indexed by the value of the type, so the order must follow the enumeration.
    constexpr std::array LABELS{"NewsButton_NoAction",         "NewsButton_Deposit",     "NewsButton_BoxMission",
                                "NewsButton_PrizeActivity",    "NewsButton_Web",         "NewsButton_ContestDetail",
                                "NewsButton_LaunchAndroidApp", "NewsButton_LaunchIosApp"};
    const auto index = static_cast<std::size_t>(type);
    // The file may give any number. 9 is past the end, and -1 becomes a huge index, so both get an
    // empty label.
    return index < LABELS.size() ? LABELS[index] : "";
}

void OpenWeb(const std::string& url)
{
    WebCorss::Instance().ShowWeb(DisplayFix::FixWebViewRect({GetVisibleOrigin(), GetVisibleSize()}));
    WebCorss::Instance().LoadWebFullScreen(url);
}
} // namespace

News::News(const std::string& url) : m_mask(add(MaskLayer::CreateMaskLayer())), m_content(add(Node::create()))
{
    setVisible(false);
    m_mask->ShowMaskLayer(false);
    SendRequest(url, url, "Config", false, WebRequestType::CACHE_FILE);
}

News::~News()
{
    // The panel may be destroyed while it is shown, without HideObject having undone the delay.
    MsgBoxMgr::GetInstance().setDelayShow(false);
}

void News::AddLogoutEvent(const Action& action)
{
    AddEvent(Type::LAUNCH_ANDROID_APP, action);
    AddEvent(Type::LAUNCH_IOS_APP, action);
}

bool News::IsTodayFirstNews()
{
    if (!DayNumber::IsFirstSignIn())
        return false;
    GoogleAnalyticsCross::Instance().SendEvent("Lobby", "AutoShow", getObjectName(), 0);
    return true;
}

void News::visit()
{
    // Comes before the base call and does not look at visibility, so the download advances while
    // the panel is still hidden.
    RequestProcess();
    CommonUIObject::visit();
}

void News::OnSuccess()
{
    // The order matters: IsTodayFirstNews sends an analytics event when true, so it is asked last,
    // once there is a page to show. A damaged file does not open the panel, though its salvaged
    // pages can still be seen when the player opens it.
    if (m_parser.init(getFileName()) && !FilterShowPagtList().empty() && IsTodayFirstNews())
        Show();
}

std::vector<NewsPageEntry> News::FilterShowPagtList() const
{
    std::vector<NewsPageEntry> pages;
    m_parser.GetNewsPageEntry(pages, UserPreferences::Instance().GetKeyAndInteger(ResourceNames::KEY_USERGROUP_TAG));
    return pages;
}

void News::ShowObject()
{
    // Filtered anew at each opening, since pages begin and expire while the game runs.
    const std::vector<NewsPageEntry> pages = FilterShowPagtList();
    if (pages.empty())
    {
        Hide();
        return MsgBoxMgr::GetInstance().RequestMsgBox(MsgBoxKind::CONFIRM, NO_NEWS);
    }

    MsgBoxMgr::GetInstance().setDelayShow(true);
    setVisible(true);
    m_mask->ShowMaskLayer(true);
    const NewsWindow::Handlers handlers{.onButton = [this](const NewsButton& button) { OnButtonMenuClick(button); },
                                        .onClose = [this] { Hide(); }};
    ShowRandomTab(*m_content->add(Engine::makeRef<NewsWindow>(pages, handlers)), pages.size());
}

void News::ShowRandomTab(NewsWindow& window, std::size_t pageCount)
{
    // The news that opens by itself begins with its first page; one that the player opens, anywhere.
    const bool startsAtFirstTab = std::exchange(m_isFirstShow, false) && IsTodayFirstNews();
    // pageCount must not be 0, or the unsigned subtraction would wrap; ShowObject has returned by
    // then. Six pages ask for an index from 0 to 5.
    window.OnPageMenuClick(startsAtFirstTab ? 0 : Vaskor::GenRandomUint(0, static_cast<unsigned>(pageCount) - 1));
}

void News::HideObject()
{
    setVisible(false);
    m_content->removeAllChildren();
    // Only after the window is gone are its textures unused, so this has to follow the removal.
    Engine::TextureCache::getInstance().removeUnusedTextures();
    m_mask->ShowMaskLayer(false);
    HideActionFinished();
    MsgBoxMgr::GetInstance().setDelayShow(false);
}

void News::OnButtonMenuClick(const NewsButton& button)
{
    // Destroys the window that the button was pressed in. The reference stays good because the
    // menu item's handler holds its own copy of the button.
    Hide();
    // Set before any action runs, so that the action can read it through getBtnData.
    m_buttonData = button.data;
    GoogleAnalyticsCross::Instance().SendEvent("News", "Click", AnalyticsLabel(button.type), 0);

    // A type without a case, which the file may contain, only closes the panel.
    switch (button.type)
    {
    case Type::WEB:
        return OpenWeb(button.data);
    case Type::LAUNCH_ANDROID_APP:
    case Type::LAUNCH_IOS_APP:
        UserPreferences::Instance().SetLaunchPackage(button.data);
        return RunEvent(button.type);
    case Type::DEPOSIT:
    case Type::BOX_MISSION:
    case Type::PRIZE_ACTIVITY:
    case Type::CONTEST_DETAIL:
        return RunEvent(button.type);
    case Type::NO_ACTION:
        return;
    }
}

void News::RunEvent(Type type)
{
    // Works on a copy, so an action may replace its own registration while it runs. A type without
    // an action gets an empty entry, which is skipped.
    if (const Action action = m_actions[type])
        action();
}

} // namespace KxMobile
