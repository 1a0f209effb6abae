// The TCP records that the field server and the raid battle server have in common. The sender fills in the header.
#pragma once

#include <array>

#include "net/realtime/wire/stTcpHeader.h"
#include "state/records/HeroRecords.h"

// `record` as a message of that type.
template <class Type, class Record>
constexpr Record AsMessage(Type type, Record record) {
    record.header = stTcpHeader::Plain(type, sizeof(Record));
    return record;
}

struct stEmptyMessage {
    stTcpHeader header;
};

// A user id, a count or a result.
struct stNumberMessage {
    stTcpHeader header;
    std::int32_t nValue = 0;
};
static_assert(sizeof(stNumberMessage) == 20);

struct stHeroMessage {
    stTcpHeader header;
    stHeroInfo hero;
};
static_assert(sizeof(stHeroMessage) == 288);

struct stAddBuff {
    stTcpHeader header;
    std::int32_t nCasterUID = 0;
    std::int32_t nOwnerUID = 0;
    std::int32_t nBuffID = 0;
    std::int32_t nValue = 0;
};
static_assert(sizeof(stAddBuff) == 32);

struct stRemoveBuff {
    stTcpHeader header;
    std::int32_t nOwnerUID = 0;
    std::int32_t nBuffID = 0;
    std::uint8_t bQuiet = 0;
    std::array<std::uint8_t, 3> padding{};
};
static_assert(sizeof(stRemoveBuff) == 28);

// A buff that was in force before the reader arrived.
struct stBuffReport {
    stTcpHeader header;
    std::int32_t nOwnerUID = 0;
    std::int32_t nCasterUID = 0;
    std::int32_t nBuffID = 0;
    float fSeconds = 0;
};
static_assert(sizeof(stBuffReport) == 32);
