#pragma once

#include "KxMobile/Lobby/ResourceNames/Lobby.h"

/// Pictures and texts of the activity panel, box missions and prize activities. A text is also the key of its
/// translations, so that a table without it shows the text itself.
namespace ResourceNames
{

inline constexpr char PIC_ACTIVITY_ICON_LOBBY[] = "Activity_Icon_Lobby.png";
inline constexpr char PIC_ACTIVITY_ICON_CHIP[] = "Activity_Icon_Chip.png";
inline constexpr char PIC_ACTIVITY_ICON_HOT[] = "Activity_Icon_Hot.png";
inline constexpr char PIC_ACTIVITY_ICON_GET[] = "Activity_Icon_Get.png";
inline constexpr char PIC_ACTIVITY_ICON_PLAY[] = "Activity_Icon_Play.png";
inline constexpr char PIC_ACTIVITY_ICON_CHIP_SMALL[] = "Activity_Icon_Chip_Small.png";
inline constexpr char PIC_ACTIVITY_ICON_BOX[] = "Activity_Icon_Box.png";
inline constexpr char PIC_ACTIVITY_SPLITTER[] = "Activity_Splitter.png";
inline constexpr char PIC_ACTIVITY_COIN[] = "Activity_Coin.png";
inline constexpr char PIC_ACTIVITY_MESSAGE_BG[] = "Activity_Message_Bg.png";
inline constexpr char PIC_ACTIVITY_CELL_BG[] = "Activity_Cell_Bg.png";
inline constexpr char PIC_ACTIVITY_CELL_TIME_BG[] = "Activity_Cell_Time_Bg.png";
inline constexpr char PIC_PRIZE_CELL_BG[] = "Activity_Cell_Bg.png";
inline constexpr ButtonPictures BUTTON_ACTIVITY_PROGRESS{"Activity_Progress_Normal.png", "Activity_Progress_Push.png"};
inline constexpr ButtonPictures BUTTON_ACTIVITY_COMPLETE{"Activity_Complete_Normal.png", "Activity_Complete_Push.png"};

// The panel.
inline constexpr ButtonPictures BUTTON_ACTIVITY_PANEL_TAB{"ActivityPanel_Button_Normal.png",
                                                          "ActivityPanel_Button_Push.png"};
inline constexpr ButtonPictures BUTTON_ACTIVITY_PANEL_DETAIL{"ActivityPanel_Detail_Normal.png",
                                                             "ActivityPanel_Detail_Push.png"};
inline constexpr char PIC_ACTIVITY_PANEL_BUTTON_BOX_MISSION[] = "ActivityPanel_Button_BoxMission.png";
inline constexpr char PIC_ACTIVITY_PANEL_BUTTON_PRIZE_ACTIVITY[] = "ActivityPanel_Button_PrizeActivity.png";
inline constexpr char PIC_ACTIVITY_PANEL_BUTTON_SPLITTER[] = "ActivityPanel_Button_Splitter.png";
inline constexpr char PIC_ACTIVITY_PANEL_BUTTON_SLIDER[] = "ActivityPanel_Button_Slider.png";

// Box missions. The two font pictures really are spelt with a capital I.
inline constexpr char PIC_BOX_MISSION_BOX_BG[] = "BoxMission_Box_Bg.png";
inline constexpr char PIC_BOX_MISSION_BOX_BIG[] = "BoxMission_Box_Big.png";
inline constexpr char PIC_BOX_MISSION_BOX_MEDIUM[] = "BoxMission_Box_Medium.png";
inline constexpr char PIC_BOX_MISSION_BOX_SMALL[] = "BoxMission_Box_Small.png";
inline constexpr char PIC_BOX_MISSION_BOX_GET[] = "BoxMission_Box_Get.png";
inline constexpr char PIC_BOX_MISSION_FONT_GET_WHITE[] = "BoxMIssion_Font_Get_White.png";
inline constexpr char PIC_BOX_MISSION_FONT_YELLOW[] = "BoxMIssion_Font_Yellow.png";
inline constexpr char PIC_BOX_MISSION_HELP_BACKGROUND[] = "BoxMission_Help_Background.png";
inline constexpr char PIC_BOX_MISSION_PROGRESS_BAR[] = "BoxMission_Progress_bar.png";
inline constexpr char PIC_BOX_MISSION_PROGRESS_BG[] = "BoxMission_Progress_Bg.png";
inline constexpr char PIC_BOX_MISSION_PROGRESS_MARK[] = "BoxMission_Progress_Mark.png";
inline constexpr char PIC_BOX_MISSION_PROGRESS_SPLITTER[] = "BoxMission_Progress_Splitter.png";
inline constexpr char PIC_BOX_MISSION_TYPE_CONSUME[] = "BoxMission_Type_Consume.png";
inline constexpr char PIC_BOX_MISSION_TYPE_MISSION[] = "BoxMission_Type_Mission.png";

// Texts of the panel.
inline constexpr char TEXT_ACTIVITY_BOX_TAB[] = "寶箱";
inline constexpr char TEXT_ACTIVITY_PRIZE_TAB[] = "任務";
inline constexpr char TEXT_ACTIVITY_DETAIL[] = "說明";
inline constexpr char TEXT_ACTIVITY_IN_PROGRESS[] = "進行中";
inline constexpr char TEXT_ACTIVITY_COMPLETE[] = "完成";
inline constexpr char TEXT_ACTIVITY_BOX_CLOSED[] = "寶箱尚未開啟。";
inline constexpr char TEXT_ACTIVITY_PRIZE_CLOSED[] = "贈獎尚未開啟。";

// Texts of box missions.
inline constexpr char TEXT_MISSION_POINTS[] = "+%d分";
inline constexpr char TEXT_MISSION_SCORE[] = "%d積分";
inline constexpr char TEXT_MISSION_LIMIT[] = "一次最多只能接%d個任務";
inline constexpr char TEXT_MISSION_ABORT[] = "累積的進度不會保留，\n確定要放棄任務嗎?";
inline constexpr const char* TEXT_MISSION_RULES[] = {
    "1. 每日中午12:00歸零重新計算。", "2. 當日未領取的寶箱會被清空，請務必把握領取時間。",
    "3. 同時最多接取%d個任務，放棄該任務資料即清空。", "4. 免費的霓貝點數不列入儲值條件唷!"};

} // namespace ResourceNames
