/*
 * Declares a node that is built once for a picture and a scale, then refilled through Update()
 * with the award to show.
 */
#pragma once

#include "Engine/Labels/BitmapLabel.h"
#include "Kobaltrix2/UserClient/Models/BoxMission/BoxMissionRecords.h"
#include "KxMobile/UI/Labels/LabelShadow.h"

/// One box of the detail popup: the score it needs, and what it holds.
class BoxDetail : public Engine::Node
{
public:
    [[nodiscard]] static Engine::Ref<BoxDetail> create(const std::string& picture, float scale);

    void Update(const Kx2::BoxMissionAwardData& award);

private:
    BoxDetail(const std::string& picture, float scale);
    [[nodiscard]] KxMobile::LabelShadow* PutAwardLabel(Engine::Point fraction) const;
    void FitLabelToBg(KxMobile::LabelShadow& label) const;

    // These point to nodes that the constructor puts in place; Update() writes through them and
    // creates none.
    Engine::BitmapLabel* m_score;
    Engine::Node* m_awardBackground;
    KxMobile::LabelShadow* m_name;
    KxMobile::LabelShadow* m_count;
};
