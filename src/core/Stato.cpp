#include "core/Stato.h"
