#pragma once

// Every kind of action:
//
//     card->runAction(Sequence::create({DelayTime::create(0.2F),
//                                       EaseOut::create(MoveTo::create(0.45F, seat), 1.5F),
//                                       CallFunc::create([this] { onDealt(); })}));

#include "Engine/Actions/CompositeActions.h"
#include "Engine/Actions/Eases.h"
#include "Engine/Actions/InstantActions.h"
#include "Engine/Actions/LookActions.h"
#include "Engine/Actions/MotionActions.h"
