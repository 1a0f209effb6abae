// The members with which replies describe a city.
#pragma once

#include "net/web/JsonBuilder.h"
#include "sandbox/server/model/Cities.h"

namespace server {

JsonBuilder WriteCity(Account& account, const City& city);

}  // namespace server
