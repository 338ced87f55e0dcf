/*
 * Passes the Back key and the rate and more-games buttons on to the QuorvelSdk instance; each
 * handler looks the instance up when it is called and does nothing if there is none.
 */
#include "promo/RateMoreGame.h"

#include "platform/present/Input.h"
#include "promo/QuorvelSdk.h"

using namespace platform;

void RateMoreGame::Update() {
    if (Input::KeyDown(Key::Back)) OnQuit();
}

void RateMoreGame::DeclareMethods(MethodTable& t) {
    Behaviour::DeclareMethods(t);
    t.Add("OnQuit", &RateMoreGame::OnQuit);
    t.Add("RateUs", &RateMoreGame::RateUs);
    t.Add("OpenMoreGame", &RateMoreGame::OpenMoreGame);
}

void RateMoreGame::OnQuit() {
    if (auto sdk = QuorvelSdk::Instance()) sdk->OnQuitGame();
}

void RateMoreGame::RateUs() {
    if (auto sdk = QuorvelSdk::Instance()) sdk->RateApp();
}

void RateMoreGame::OpenMoreGame() {
    if (auto sdk = QuorvelSdk::Instance()) sdk->OpenMoreGame();
}
