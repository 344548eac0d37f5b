#pragma once

// Every component that the table's stage drives.
#include "Classes/Play/Component/Betting/ExchangeInterface.h"
#include "Classes/Play/Component/Betting/RaiseBar.h"
#include "Classes/Play/Component/Cards/CardKindDetector.h"
#include "Classes/Play/Component/Cards/Dealer.h"
#include "Classes/Play/Component/ChestMgr.h"
#include "Classes/Play/Component/Chips/ChipController.h"
#include "Classes/Play/Component/Result/ResultMgr.h"
#include "Classes/Play/Component/Result/WaitNewGame.h"
#include "Classes/Play/Component/Seats/BlindMgr.h"
#include "Classes/Play/Component/Seats/ClockMgr.h"
#include "Classes/Play/Component/Seats/SVPlayerInfo.h"
