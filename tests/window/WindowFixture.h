#pragma once
// A fresh runtime and an open window for each test, or a skip when no display can be had (run
// under Xvfb: scripts/test.sh starts one). Also reads back the PNG files the window saves.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdint>
#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/Vector2.h"
#include "platform/core/Vector3.h"
#include "platform/window/WindowApp.h"
#include "tests/services/TempDir.h"
#include "tests/support/PngRead.h"
#include "tests/support/Printers.h"

namespace windowtest {

constexpr int Width = 320;
constexpr int Height = 240;

struct Png {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;  // rows top to bottom

    // The pixel at screen coordinates (origin bottom-left, as the game counts them) as
    // 0xRRGGBBAA; 0 outside the picture.
    [[nodiscard]] std::uint32_t At(int x, int y) const {
        if (x < 0 || y < 0 || x >= width || y >= height) return 0;
        std::size_t i = (static_cast<std::size_t>(height - 1 - y) * width + x) * 4;
        return (std::uint32_t{rgba[i]} << 24) | (std::uint32_t{rgba[i + 1]} << 16) |
               (std::uint32_t{rgba[i + 2]} << 8) | rgba[i + 3];
    }
    [[nodiscard]] int Red(int x, int y) const { return static_cast<int>(At(x, y) >> 24); }
    [[nodiscard]] int Green(int x, int y) const {
        return static_cast<int>((At(x, y) >> 16) & 0xFF);
    }
    [[nodiscard]] int Blue(int x, int y) const { return static_cast<int>((At(x, y) >> 8) & 0xFF); }
};

inline Png ReadPng(const std::string& path) {
    Png out;
    platform::test::ReadPngRgba(path, out.width, out.height, out.rgba);
    return out;
}

inline std::string Hex(std::uint32_t rgba) {
    char text[16];
    std::snprintf(text, sizeof text, "%08X", rgba);
    return text;
}

class WindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        platform::Runtime::Reset();
        // SDL's silent driver plays the sound where no sound card is, so every frame runs the
        // sound player too; a test may choose another driver first.
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        if (!platform::WindowApp::Open(Width, Height)) {
            GTEST_SKIP() << "no window can be opened here (no display); run under Xvfb as "
                            "scripts/test.sh does";
        }
    }
    void TearDown() override {
        platform::WindowApp::Close();
        platform::Runtime::Reset();
    }
    // One frame as the program runs it: the window's events, then the frame.
    static void Frame() {
        platform::WindowApp::PollEvents();
        platform::Runtime::Frame();
    }
    Png Screenshot() {
        std::string path = dir.File("shot.png");
        EXPECT_TRUE(platform::WindowApp::SaveScreenshot(path));
        return ReadPng(path);
    }

    platform::test::TempDir dir;
};

}  // namespace windowtest
