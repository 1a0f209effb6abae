// The products under one of the shop's tabs.
#pragma once

#include "ui/lists/NUiScrollBase.h"

class NUiScrollShopInfo : public NUiScrollBase {};
