#include "content/library/PromoPictures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>

#include "platform/core/Vector2.h"
#include "platform/present/Color.h"

namespace content {

using platform::Color;
using platform::Texture;
using platform::Vector2;

namespace {

// A picture being painted: coordinates run 0..1 across and 0..1 up, so one scene paints both
// the square icon and the wide banner.
class Painting {
  public:
    Painting(int w, int h) : w(w), h(h), rgba(static_cast<std::size_t>(w * h * 4), 0) {}

    void Sky(Color top, Color bottom) {
        Fill([](Vector2) { return true; }, [&](Vector2 p) { return Mix(bottom, top, p.y); });
    }
    void Rect(float x0, float y0, float x1, float y1, Color c) {
        Fill([=](Vector2 p) { return p.x >= x0 && p.x <= x1 && p.y >= y0 && p.y <= y1; }, c);
    }
    // A circle of radius r, measured in picture heights so that it stays round.
    void Circle(float cx, float cy, float r, Color c) {
        const float aspect = static_cast<float>(w) / static_cast<float>(h);
        Fill(
            [=](Vector2 p) {
                const float dx = (p.x - cx) * aspect, dy = p.y - cy;
                return dx * dx + dy * dy <= r * r;
            },
            c);
    }
    // A polygon given counter-clockwise or clockwise, tested by crossings.
    void Polygon(std::initializer_list<Vector2> corners, Color c) {
        const std::vector<Vector2> pts(corners);
        Fill(
            [pts](Vector2 p) {
                bool inside = false;
                for (std::size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
                    const Vector2 a = pts[i], b = pts[j];
                    if ((a.y > p.y) != (b.y > p.y) &&
                        p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
                        inside = !inside;
                }
                return inside;
            },
            c);
    }
    void Waves(float y, float height, Color c) {
        Fill([=](Vector2 p) { return p.y <= y + height * std::sin(p.x * 40.0f); }, c);
    }
    // Cuts the corners round, as launcher icons are.
    void RoundCorners(float radius) {
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                const float dx = std::max({radius - x, x - (w - 1 - radius), 0.0f});
                const float dy = std::max({radius - y, y - (h - 1 - radius), 0.0f});
                if (dx * dx + dy * dy > radius * radius) rgba[Index(x, y) + 3] = 0;
            }
        }
    }
    Texture Make(const std::string& name) { return Texture::Create(name, w, h, rgba); }

  private:
    static Color Mix(Color a, Color b, float t) {
        return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1};
    }
    std::size_t Index(int x, int y) const { return static_cast<std::size_t>((y * w + x) * 4); }
    void Fill(const std::function<bool(Vector2)>& inside, Color c) {
        Fill(inside, [c](Vector2) { return c; });
    }
    // Blends the colour over every pixel whose centre is inside; rows run from the top.
    void Fill(const std::function<bool(Vector2)>& inside, const std::function<Color(Vector2)>& at) {
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                const Vector2 p{(static_cast<float>(x) + 0.5f) / static_cast<float>(w),
                                1.0f - (static_cast<float>(y) + 0.5f) / static_cast<float>(h)};
                if (!inside(p)) continue;
                const Color c = at(p);
                std::uint8_t* px = &rgba[Index(x, y)];
                const float keep = 1 - c.a;
                px[0] = static_cast<std::uint8_t>(c.r * 255 * c.a + px[0] * keep);
                px[1] = static_cast<std::uint8_t>(c.g * 255 * c.a + px[1] * keep);
                px[2] = static_cast<std::uint8_t>(c.b * 255 * c.a + px[2] * keep);
                px[3] = 255;
            }
        }
    }

    int w, h;
    std::vector<std::uint8_t> rgba;
};

// A ferry crossing the bay under the morning sun.
void Harbour(Painting& p) {
    p.Sky({0.35f, 0.7f, 0.95f}, {0.85f, 0.93f, 1});
    p.Circle(0.78f, 0.78f, 0.11f, {1, 0.85f, 0.3f});
    p.Polygon({{0.2f, 0.42f}, {0.8f, 0.42f}, {0.7f, 0.28f}, {0.3f, 0.28f}}, {0.85f, 0.2f, 0.2f});
    p.Rect(0.36f, 0.42f, 0.62f, 0.56f, {0.95f, 0.95f, 0.95f});
    p.Rect(0.54f, 0.56f, 0.6f, 0.68f, {0.2f, 0.2f, 0.25f});
    p.Waves(0.3f, 0.025f, {0.1f, 0.35f, 0.7f});
}

// A parcel plane over green hills.
void Courier(Painting& p) {
    p.Sky({0.55f, 0.8f, 1}, {0.95f, 0.97f, 1});
    p.Circle(0.25f, 0.72f, 0.09f, {1, 1, 1, 0.9f});
    p.Circle(0.33f, 0.74f, 0.11f, {1, 1, 1, 0.9f});
    p.Circle(0.3f, -0.5f, 0.75f, {0.3f, 0.7f, 0.3f});
    p.Circle(0.85f, -0.6f, 0.8f, {0.2f, 0.6f, 0.25f});
    p.Polygon({{0.35f, 0.52f}, {0.8f, 0.58f}, {0.8f, 0.64f}, {0.35f, 0.6f}}, {1, 0.6f, 0.1f});
    p.Polygon({{0.5f, 0.58f}, {0.64f, 0.58f}, {0.55f, 0.78f}}, {0.95f, 0.45f, 0.05f});
    p.Rect(0.6f, 0.36f, 0.7f, 0.48f, {0.7f, 0.5f, 0.3f});
}

// A mine cart on rails in a lamp-lit cave.
void MineCart(Painting& p) {
    p.Sky({0.25f, 0.17f, 0.12f}, {0.45f, 0.3f, 0.18f});
    p.Circle(0.5f, 0.85f, 0.3f, {1, 0.8f, 0.4f, 0.25f});
    p.Rect(0, 0.12f, 1, 0.16f, {0.55f, 0.55f, 0.6f});
    p.Polygon({{0.28f, 0.52f}, {0.72f, 0.52f}, {0.66f, 0.26f}, {0.34f, 0.26f}},
              {0.75f, 0.4f, 0.15f});
    p.Circle(0.4f, 0.24f, 0.07f, {0.15f, 0.15f, 0.15f});
    p.Circle(0.6f, 0.24f, 0.07f, {0.15f, 0.15f, 0.15f});
    p.Circle(0.42f, 0.56f, 0.06f, {1, 0.85f, 0.2f});
    p.Circle(0.56f, 0.57f, 0.07f, {1, 0.75f, 0.15f});
}

// A lighthouse sweeping its beam over a night sea.
void Lighthouse(Painting& p) {
    p.Sky({0.05f, 0.08f, 0.25f}, {0.2f, 0.25f, 0.5f});
    p.Polygon({{0.56f, 0.74f}, {1.2f, 0.95f}, {1.2f, 0.55f}}, {1, 0.95f, 0.5f, 0.45f});
    p.Polygon({{0.44f, 0.2f}, {0.56f, 0.2f}, {0.53f, 0.7f}, {0.47f, 0.7f}}, {0.95f, 0.95f, 0.95f});
    p.Rect(0.45f, 0.34f, 0.55f, 0.4f, {0.85f, 0.15f, 0.15f});
    p.Rect(0.46f, 0.52f, 0.54f, 0.58f, {0.85f, 0.15f, 0.15f});
    p.Rect(0.46f, 0.7f, 0.54f, 0.78f, {1, 0.9f, 0.4f});
    p.Polygon({{0.44f, 0.78f}, {0.56f, 0.78f}, {0.5f, 0.86f}}, {0.85f, 0.15f, 0.15f});
    p.Waves(0.2f, 0.02f, {0.05f, 0.15f, 0.35f});
}

const std::array<void (*)(Painting&), 4> Scenes = {Harbour, Courier, MineCart, Lighthouse};

std::vector<Texture> Paint(int w, int h, bool icon, const char* kind) {
    std::vector<Texture> out;
    for (std::size_t i = 0; i < Scenes.size(); ++i) {
        Painting p(w, h);
        Scenes[i](p);
        if (icon) p.RoundCorners(static_cast<float>(w) * 0.18f);
        out.push_back(p.Make(std::string(kind) + std::to_string(i)));
    }
    return out;
}

}  // namespace

std::vector<Texture> PromoPictures::Icons() {
    static const std::vector<Texture> icons = Paint(IconSide, IconSide, true, "PromoIcon");
    return icons;
}

std::vector<Texture> PromoPictures::Banners() {
    static const std::vector<Texture> banners =
        Paint(BannerWidth, BannerHeight, false, "PromoBanner");
    return banners;
}

}  // namespace content
