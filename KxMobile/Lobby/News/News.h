#pragma once

#include "KxMobile/Common/Web/WebObject.h"
#include "KxMobile/Lobby/News/NewsSettingParser.h"
#include "KxMobile/Lobby/ResourceNames/News.h"
#include "KxMobile/UI/Frame/CommonUIObject.h"

class MaskLayer;

namespace KxMobile
{

class NewsWindow;

/// The lobby's news panel. It downloads the news file, opens by itself on the first sign-in of a day, and carries out
/// what the pages' buttons ask for. Engine thread only.
class News : public CommonUIObject, private WebObject
{
public:
    using Action = std::function<void()>;

    /// Starts the download, which advances while the panel is in the scene.
    explicit News(const std::string& url);
    ~News() override;

    /// What the buttons of that type do, once the panel has closed. Without an action they only close it.
    void AddEvent(NewsButton::Type type, Action action) { m_actions[type] = std::move(action); }
    void AddRechargeEvent(Action action) { AddEvent(NewsButton::Type::DEPOSIT, std::move(action)); }
    void AddBoxMissionEvent(Action action) { AddEvent(NewsButton::Type::BOX_MISSION, std::move(action)); }
    void AddPrizeActivityEvent(Action action) { AddEvent(NewsButton::Type::PRIZE_ACTIVITY, std::move(action)); }
    void AddContestEvent(Action action) { AddEvent(NewsButton::Type::CONTEST_DETAIL, std::move(action)); }
    /// For the buttons that lead to another app, whose package is by then in the preferences.
    void AddLogoutEvent(const Action& action);

    /// Analytics hears of every true answer.
    bool IsTodayFirstNews();
    /// Of the last button that was pressed.
    [[nodiscard]] const std::string& getBtnData() const { return m_buttonData; }

    void ShowObject() override;
    void HideObject() override;
    std::string GetUINormalImage() override { return ResourceNames::NEWS_ICON.normal; }
    std::string GetUISelectedImage() override { return ResourceNames::NEWS_ICON.pressed; }
    std::string GetUIDisplayName() override { return ResourceNames::NEWS_NAME; }
    void visit() override;

private:
    void OnSuccess() override;
    [[nodiscard]] std::vector<NewsPageEntry> FilterShowPagtList() const;
    void ShowRandomTab(NewsWindow& window, std::size_t pageCount);
    void OnButtonMenuClick(const NewsButton& button);
    void RunEvent(NewsButton::Type type);

    NewsSettingParser m_parser;
    std::map<NewsButton::Type, Action> m_actions;
    std::string m_buttonData;
    bool m_isFirstShow = true;
    MaskLayer* m_mask;
    /// Holds the window while the panel is shown.
    Engine::Node* m_content;
};

} // namespace KxMobile
