// The group of game servers that an account lives on.
#pragma once

enum class eSERVER_REGION {
    Asia = 0,
    NorthAmerica = 1,
    Japan = 2,
};
