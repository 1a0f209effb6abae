// The rooms of the boss raid, which the raid lobby stand-in keeps and the raid battle stand-in plays. The two run on
// threads of their own, so every use holds the lock.
#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "net/realtime/CDescriptor.h"
#include "state/records/HeroRecords.h"

namespace server {

struct RaidHall {
    struct Room {
        int raidId = 0;
        std::string name;
        std::string password;  // empty for an open room
        std::vector<stHeroInfo> members;
        bool started = false;

        bool IsFull() const { return std::ssize(members) >= kRaidPartySize; }
    };

    // The room's key, which the battle server is shown again.
    static int KeyOf(int number) { return number % 97 + 1; }

    Room* Find(int number) {
        const auto found = rooms.find(number);
        return found == rooms.end() ? nullptr : &found->second;
    }

    std::mutex mutex;
    // By room number, which starts at 1.
    std::map<int, Room> rooms;
    int nextNumber = 1;
    // Reserved for each player's battle link when they are given the room, by user id.
    std::map<int, CDescriptor> relays;
    // Rooms that the battle server emptied, for the lobby to announce; and how it tells the lobby so (unset while the
    // lobby is going away).
    std::vector<int> emptiedRooms;
    std::function<void()> wakeLobby;
};

}  // namespace server
