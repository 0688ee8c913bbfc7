#include "content/kit/art/raster.h"
#include "content/kit/art/vehicle_pictures.h"
#include "engine/core/log.h"
#include "engine/render/png.h"
#include "tests/support/paths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace Quorbel::Kit {
namespace {

void Save(const Pixels& picture, const std::string& name) {
    const std::string folder = Testing::BuildDir() + "/pictures";
    std::filesystem::create_directories(folder);
    // The raster's top row comes first, and a bitmap's bottom row.
    Bitmap bitmap(picture.width, picture.height);
    const std::size_t row = std::size_t(picture.width) * 4;
    for (int y = 0; y < picture.height; ++y)
        std::memcpy(reinterpret_cast<std::uint8_t*>(bitmap.pixels.data()) + row * std::size_t(picture.height - 1 - y),
                    picture.rgba.data() + row * std::size_t(y), row);
    const Blob png = EncodePng(bitmap);
    std::ofstream(folder + "/" + name, std::ios::binary)
        .write(reinterpret_cast<const char*>(png.Data()), std::streamsize(png.Size()));
}

/// The share of pixels of that colour, give or take a little.
float Share(const Pixels& picture, Ink ink) {
    const Pixel wanted = Pixel::From(Color(ink));
    int seen = 0;
    for (std::size_t i = 0; i < picture.rgba.size(); i += 4)
        if (std::abs(picture.rgba[i] - wanted.r) + std::abs(picture.rgba[i + 1] - wanted.g) +
                std::abs(picture.rgba[i + 2] - wanted.b) <
            12)
            ++seen;
    return float(seen) / float(picture.rgba.size() / 4);
}

/// The share of pixels that are neither white nor a shade between white and the lines' colour.
float Colored(const Pixels& picture) {
    int seen = 0;
    for (std::size_t i = 0; i < picture.rgba.size(); i += 4) {
        const int r = picture.rgba[i], g = picture.rgba[i + 1], b = picture.rgba[i + 2];
        if (std::max({r, g, b}) - std::min({r, g, b}) > 16)
            ++seen;
    }
    return float(seen) / float(picture.rgba.size() / 4);
}

struct Expected {
    const char* name;
    Ink body;
    float share; ///< At least, of the coloured page.
};

TEST(VehiclePictures, EachPageShowsItsVehicleInItsColoursAndLeavesTheSameLinesWhite) {
    const Expected VEHICLES[] = {
        {"car", Inks::RED, 0.06f},          {"school_bus", Inks::YELLOW, 0.1f}, {"fire_truck", Inks::RED, 0.1f},
        {"police_car", Inks::NAVY, 0.015f}, {"ambulance", Inks::WHITE, 0.07f},  {"excavator", Inks::YELLOW, 0.05f},
        {"bulldozer", Inks::ORANGE, 0.04f}, {"mail_truck", Inks::BLUE, 0.08f},  {"garbage_truck", Inks::GREEN, 0.08f},
        {"helicopter", Inks::BLUE, 0.06f},
    };
    ASSERT_EQ(VehiclePictures::Names().size(), std::size(VEHICLES));
    for (const Expected& expected : VEHICLES) {
        SCOPED_TRACE(expected.name);
        EXPECT_EQ(VehiclePictures::Names()[&expected - VEHICLES], expected.name);
        const Pixels colored = Rasterize(VehiclePictures::Page(expected.name, true), 640, 360);
        const Pixels white = Rasterize(VehiclePictures::Page(expected.name, false), 640, 360);
        Save(colored, std::string("kit_vehicle_picture_") + expected.name + ".png");
        Save(white, std::string("kit_vehicle_page_") + expected.name + ".png");
        EXPECT_GT(Share(colored, expected.body), expected.share);
        EXPECT_GT(Colored(colored), 0.5f);
        // Anti-aliased edges between two colours of the page may tint a pixel here and there, but no area is left in
        // colour.
        EXPECT_LT(Colored(white), 0.002f);
        EXPECT_GT(Share(white, Inks::WHITE), 0.7f);

        const Pixels alone = Rasterize(VehiclePictures::Side(expected.name), 640, 360);
        EXPECT_GT(Share(alone, expected.body), expected.share);
    }
    EXPECT_THROW(VehiclePictures::Page("tractor", true), Error);
}

}
}
