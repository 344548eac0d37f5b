/*
 * Chooses between the two texts of a ScratchText and holds the event's rules as a table of such
 * pairs. The language is asked for on each call, so a label already filled keeps its old text
 * until it is filled again.
 */
#include "KxMobile/Lobby/ScratchCard/ScratchTexts.h"

#include "KxMobile/Platform/Language/MultiLanguage.h"

namespace KxMobile
{

const char* ScratchText::Get() const
{
    return MultiLanguage::Instance().IsChineseLanguage() ? chinese : english;
}

// The order matters, because the e-mail page picks rules out by index. The size is part of the
// type in the header as well, and an entry left out would become a pair of null pointers, not a
// compile error.
const std::array<ScratchText, 9> SCRATCH_RULES{{
    {"活動時間以台灣時間(GMT+8)為準。", "This event is base on GMT+8 time zone."},
    {"活動結束後14日內玩家需將剩餘刮刮卡全數刮完，活動結束後第15日系統會將未刮之刮刮卡進行回收。",
     "All ScratchCards will fade at the 15th day after end date of event, please use every ScratchCards before that."},
    {"中獎獎項不得轉讓，亦不得轉換現金或其他商品。",
     "All prizes cannot be transferred, redeemed to cash or other prizes."},
    {"贈品或獎金價值（商品定價）若超過20,000元，依法需繳納10％機會中獎所得稅。",
     "If prizes are higher than 20,000 NTD(market price), 10% tax will be charged by law."},
    {"如果中獎人如為非中華民國境內居住之個人，競技競賽機會中獎獎金或給與按給付金額一律要扣繳20％（中獎人在中華民國境內"
     "無住所，且於一課稅年度內在中華民國境內居留合計未滿183天之外僑，應依同法第73條第1項規定就源扣繳）。",
     "If players are foreigners or do not dwelling in Taiwan, 20% tax will be charged by law."},
    {"官方將會自動扣除必要費用（如：銀行匯費、手續費...等）為玩家實際領到金額。",
     "All necessary fee (such as banking charge) will be paid before prizes are given to player."},
    {"本公司保留更換等值贈品以及變更活動內容或終止活動的權利。",
     "ZOV have the rights to change prizes with equal goods, fix rules of event, or cease this event."},
    {"客服專線：555-0100　傳真：555-0101　儲值專線：555-0102", "Customer service: 555-0100, fax: 555-0101."},
    {"Apple Inc. 不是此活動的贊助商。", "Apple Inc. is not sponsor of this event."},
}};

} // namespace KxMobile
