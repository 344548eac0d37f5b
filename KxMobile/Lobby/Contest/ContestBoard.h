#pragma once

#include "Engine/Nodes/Sprite.h"
#include "KxMobile/Lobby/Contest/ContestStandings.h"

namespace Engine
{
class BitmapLabel;
class Label;
} // namespace Engine

namespace Kx2
{
class RoundStandings;
}

namespace KxMobile
{

class LabelShadow;

/// The window in which a contest is shown, in the middle of the screen. It starts as a frame with a title; what is set
/// for rows that it has not been given is dropped.
class ContestBoard : public Engine::Node
{
public:
    ContestBoard();

    /// What further content is added to.
    [[nodiscard]] Engine::Node* GetFrame() const { return m_background; }

    // At most one of these, once. Each also adds the strip's labels and the award box.
    void InitAccumulationRows();
    void InitRoundRows();

    void SetTitle(const std::wstring& name);
    void SetStandings(const ContestStandings& standings);
    void SetRound(const Kx2::RoundStandings& round);
    void SetRechargeScore(const std::string& text);
    void SetScoreMultiple(const Kx2::ScoreMultipleData& period);
    /// An award without a prize code changes only the heading. The currency in `text` is translated.
    void SetAward(const Kx2::ExAwardData& award, bool isBiggest, std::string text);

private:
    void InitMultipleTime(Engine::Point awardPoint, float awardScale);
    /// Returns the point of the next row.
    Engine::Point InitStandingRows(float step);
    LabelShadow* AddRow(const char* caption, Engine::Point point);

    Engine::Sprite* m_background;
    Engine::Sprite* m_strip;
    LabelShadow* m_title;

    Engine::Label* m_period = nullptr;
    Engine::BitmapLabel* m_recharge = nullptr;
    Engine::Sprite* m_award = nullptr;
    LabelShadow* m_awardTitle = nullptr;
    Engine::Node* m_awardText = nullptr;
    LabelShadow* m_rank = nullptr;
    LabelShadow* m_score = nullptr;
    LabelShadow* m_ahead = nullptr;
    LabelShadow* m_behind = nullptr;
    LabelShadow* m_round = nullptr;
    LabelShadow* m_roundScore = nullptr;
};

} // namespace KxMobile
