/*
 * Works out the money for the table's chips and requests a message box with both amounts.
 */
#include "Classes/PayBack.h"

#include "Classes/GameApp.h"
#include "KxMobile/Common/MsgBox/MsgBoxMgr.h"
#include "KxMobile/Platform/Language/MultiLanguage.h"
#include "Vaskor/Text/FillTemplate.h"

void ShowPayBackMessage(std::uint32_t chips)
{
    const HandOver& table = theApp().GetHandOver();
    if (table.exchangeRate == 0 || chips < table.exchangeRate)
        return;

    // Rounds up: 1050 chips at a rate of 100 give 10 + 1 = 11.
    const std::uint32_t money = table.tableChips / table.exchangeRate + (table.tableChips % table.exchangeRate != 0);
    KxMobile::MsgBoxMgr::GetInstance().RequestMsgBox(
        KxMobile::MsgBoxKind::CONFIRM,
        Vaskor::FillTemplate(KxMobile::LocalizedText("STRING_GIVE_BACK"), table.tableChips, money));
}
