#pragma once

#include "KxMobile/Common/Pages/BoardWeb.h"
#include "KxMobile/Lobby/ResourceNames/News.h"
#include "KxMobile/UI/Frame/CommonUIObject.h"

class MaskLayer;

/// A news panel whose content is two web pages: an advertisement, and the news below it. Its owner calls AttachBoard
/// once and MainProcess every frame. Engine thread only.
class KxBoard : public CommonUIObject
{
public:
    /// Loads both pages.
    KxBoard();
    ~KxBoard() override;

    /// Builds the box, and leaves it hidden.
    void AttachBoard();
    /// Takes the board out of the scene, and its pages off the screen.
    void DetachBoard();

    // Each takes effect at the next MainProcess.
    void ShowBoard();
    void HideBoard();
    void MainProcess(float seconds);

    void SetBoardVisible(bool visible) { setVisible(visible); }
    void SetBoardEnabled(bool /*enabled*/) {}

    /// Whether this is the first call of the day, in any run of the game.
    static bool IsTodayFristBoard();

    void ShowObject() override;
    void HideObject() override;
    std::string GetUINormalImage() override { return ResourceNames::NEWS_ICON.normal; }
    std::string GetUISelectedImage() override { return ResourceNames::NEWS_ICON.pressed; }
    std::string GetUIDisplayName() override { return ResourceNames::NEWS_NAME; }

private:
    enum class Change
    {
        NONE,
        SHOW,
        HIDE
    };

    void Open();
    void Close();

    BoardWeb m_web;
    Change m_pending = Change::NONE;
    Engine::Node* m_box = nullptr;
    Engine::Node* m_closeButton = nullptr;
    /// Null while the board is hidden.
    MaskLayer* m_mask = nullptr;
};
