// A device with nothing on it: an empty data folder, the Java part's answers, and frames that run by hand.
#pragma once

#include <gtest/gtest.h>

#include "desktop/JavaPart.h"
#include "engine/io/FileUtils.h"
#include "engine/scene/Director.h"
#include "tests/support/TempDir.h"

namespace test {

class DeviceTest : public testing::Test {
protected:
    DeviceTest() { engine::FileUtils::instance().setDataFolder(m_Data.Path()); }
    ~DeviceTest() override { engine::Director::instance().shutDown(); }

    static void RunFrame(float seconds = 1.0f / 30) { engine::Director::instance().runFrame(seconds); }
    static bool IsInputEnabled() { return engine::Director::instance().getInput().isEnabled(); }

    TempDir m_Data;
    desktop::JavaPart m_Java;
};

}  // namespace test
