/*
 * Turns each advertising or exit request into a host call by method name. ShowAD is the one path
 * to the host, and the other requests go through it with a fixed name or, for videos, the
 * caller's. No result comes back to the caller.
 */
#include "core/ADManager.h"

#include "core/CallHost.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

ADManager* ADManager::Instance() {
    // A local static, so it is built on the first call and every caller shares it.
    static ADManager bridge;
    return &bridge;
}

void ADManager::ShowAD(const std::string& name) {
    engine::Log::Write(name);
    CallHost(name);
}

// The success lines are written whether or not the host managed the call.
void ADManager::ShowYS() {
    ShowAD("ShowYS");
    engine::Log::Write("原生调用成功");
}

void ADManager::ShowNext() {
    ShowAD("ShowNext");
    engine::Log::Write("原生调用成功");
}

void ADManager::ShowVideo(const std::string& name, const std::string&, const std::string&) {
    ShowAD(name);
    engine::Log::Write(name + "激励调用成功");
}

void ADManager::ExitGame() {
    ShowAD("Exit");
    engine::Log::Write("退出游戏调用成功");
}

void ADManager::Start() {
    engine::DontDestroyOnLoad(&gameObject());
    engine::Log::Write("不可删除单例广告类生成完毕");
}
