// The analytics senders live in the online services library.
#pragma once

#include "online/stat_sender.h"
