#pragma once

// Every record that a table sends or receives.
#include "Kobaltrix2/Common/Lobby/LobbyRecords.h"
#include "Kobaltrix2/Common/Table/BettingRecords.h"
#include "Kobaltrix2/Common/Table/ChestRecords.h"
#include "Kobaltrix2/Common/Table/ExchangeRecords.h"
#include "Kobaltrix2/Common/Table/ResultRecords.h"
#include "Kobaltrix2/Common/Table/SeatRecords.h"
