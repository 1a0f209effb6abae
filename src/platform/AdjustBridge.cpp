/*
 * Forwards each call to the Java part through NNative and keeps no state; Start sends the
 * environment as a word, not a number.
 */
#include "platform/AdjustBridge.h"

#include "platform/NNative.h"

void AdjustBridge::Start(const AdjustBridgeConfig& config) {
    const bool production = config.environment == AdjustBridgeConfig::Environment::Production;
    NNative::Call("AdjustStart", {config.appToken, std::string(production ? "production" : "sandbox")});
}

void AdjustBridge::Pause() {
    NNative::Call("AdjustPause");
}

void AdjustBridge::Resume() {
    NNative::Call("AdjustResume");
}
