// Services: reading a configuration document, decoding a menu-advert sized picture, and the
// per-frame cost of delivering service results.
#include <benchmark/benchmark.h>
#include <png.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/services/PictureDecoder.h"
#include "platform/services/ServiceQueue.h"
#include "platform/services/TextConvert.h"
#include "platform/services/XmlDocument.h"

namespace {

// The root has four children. XmlReadConfig reads from just two of them, so the coins and the ten
// picture links add only parsing work.
std::string ConfigDocument() {
    std::string doc = "<?xml version=\"1.0\"?>\n<GameData>\n";
    doc += "  <PopUpLvls RateInLvls=\"3_7_12_18_25\" ShareInLvls=\"5_10_15\"/>\n";
    doc += "  <Coins RateCoins=\"50\" ShareCoins=\"25\"/>\n";
    doc +=
        "  <Addelay lcaddelay=\"1.5\" lfaddelay=\"2\" prelfdelay=\"0.5\" upldelay=\"4.5\" "
        "Addelay=\"60\"/>\n";
    doc += "  <moregames";
    for (int i = 1; i <= 10; ++i) {
        doc += " mgImgLink" + std::to_string(i) + "=\"https://example.invalid/p" +
               std::to_string(i) + ".png\"";
    }
    doc += "/>\n</GameData>\n";
    return doc;
}

// Parse, then the reads a configuration reader makes.
void XmlReadConfig(benchmark::State& state) {
    const std::string text = ConfigDocument();
    for (auto _ : state) {
        platform::XmlDocument doc = platform::XmlDocument::Parse(text);
        platform::XmlElement root = doc.DocumentElement();
        // Made anew each round, so every round starts from an empty list and pays for its
        // allocation.
        std::vector<int> levels;
        platform::TextConvert::AppendIntList(root.FirstChild("PopUpLvls").Attribute("RateInLvls"),
                                             levels);
        float delay =
            platform::TextConvert::ToFloat(root.FirstChild("Addelay").Attribute("upldelay"));
        // Keeps the compiler from dropping reads whose results are otherwise unused.
        benchmark::DoNotOptimize(levels);
        benchmark::DoNotOptimize(delay);
    }
    // Lets the report show throughput as document bytes parsed per second.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                            static_cast<int64_t>(text.size()));
}
BENCHMARK(XmlReadConfig);

// Encodes a generated square RGBA picture in memory, so the benchmark needs no picture file.
std::vector<std::uint8_t> Png(int side) {
    std::vector<std::uint8_t> rgba(static_cast<size_t>(side) * side * 4);
    // The cast keeps the low byte: i = 100 gives 700 + 7 = 707, stored as 195. The varying bytes
    // avoid a flat picture that would compress to almost nothing.
    for (size_t i = 0; i < rgba.size(); ++i) rgba[i] = static_cast<std::uint8_t>(i * 7 + i / 13);
    png_image image;
    // libpng's simplified interface needs the structure zeroed and its version set before the
    // first call.
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = image.height = static_cast<png_uint_32>(side);
    image.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    // With no output buffer, this call only stores the needed byte count in `size`; the second
    // call writes the data. A row stride of 0 means tightly packed rows.
    png_image_write_to_memory(&image, nullptr, &size, 0, rgba.data(), 0, nullptr);
    std::vector<std::uint8_t> out(size);
    png_image_write_to_memory(&image, out.data(), &size, 0, rgba.data(), 0, nullptr);
    out.resize(size);
    return out;
}

// A picture the size of a menu advert, decoded on the main thread when its download ends.
void PictureDecodePng(benchmark::State& state) {
    // Encoding happens once, before the loop, so only decoding is timed.
    const std::vector<std::uint8_t> bytes = Png(static_cast<int>(state.range(0)));
    std::string error;
    for (auto _ : state) {
        auto picture = platform::PictureDecoder::Decode(bytes, error);
        if (!picture) state.SkipWithError(error.c_str());
        benchmark::DoNotOptimize(picture);
    }
}
// The argument is the side in pixels, so the larger picture has sixteen times the pixels of the
// smaller.
BENCHMARK(PictureDecodePng)->Arg(256)->Arg(1024)->Unit(benchmark::kMillisecond);

// One frame that delivers `n` results posted in the frame before.
void ServiceDeliveryFrame(benchmark::State& state) {
    platform::Runtime::Reset();
    const int n = static_cast<int>(state.range(0));
    int delivered = 0;
    for (auto _ : state) {
        // Posting is inside the timed loop, so the figure covers queueing the `n` results as well
        // as delivering them.
        for (int i = 0; i < n; ++i)
            platform::ServiceQueue::Post("bench", "result", [&] { ++delivered; });
        platform::Runtime::Frame();
    }
    // With n = 100 and 1,000 rounds the count must be 100,000; a lost or late result would make
    // the timing meaningless.
    if (delivered != n * static_cast<int>(state.iterations()))
        state.SkipWithError("a result was not delivered");
    platform::Runtime::Reset();
}
BENCHMARK(ServiceDeliveryFrame)->Arg(1)->Arg(100);

}  // namespace
