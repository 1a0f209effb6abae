// Something that the server sells or gives away.
#pragma once

#include "core/enums/eREWARD_TYPE.h"

namespace server {

struct Goods {
    eREWARD_TYPE type = eREWARD_TYPE::None;
    int count = 0;
    // Of the item or the hero.
    int id = 0;
};

// The consumables of the sample content.
namespace item {
enum Id {
    kHealthPotion = 5001,
    kManaPotion = 5002,
    kExpPotion = 5003,
    kGreatExpPotion = 5004,
    kSweepTicket = 5100,
    kGoldCharm = 5201,
    kExpCharm = 5202,
    kStew = 5301,
    kKnightCrest = 5402,
};
}  // namespace item

}  // namespace server
