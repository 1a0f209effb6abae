// The attribution service, which learns from which advertisement a player came and when they play.
#pragma once

#include <string>

struct AdjustBridgeConfig {
    enum class Environment { Sandbox, Production };

    std::string appToken;
    Environment environment = Environment::Sandbox;
};

class AdjustBridge {
public:
    static void Start(const AdjustBridgeConfig& config);
    static void Pause();
    static void Resume();
};
