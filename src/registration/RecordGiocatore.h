#pragma once
// The player record lives with the tournament record in core, since every area reads it.
#include "core/RecordGiocatore.h"
