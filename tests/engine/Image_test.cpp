#include "engine/render/Image.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

TEST(Image, APictureIsPastedCutOffAtTheEdgesAndItsPngKeepsTheColoursAsStored) {
    constexpr Color4 kBack{0, 0, 255, 255};
    constexpr Color4 kHalfRed{200, 0, 0, 128};
    Image image(3, 2, kBack);
    image.paste(Image(2, 2, kHalfRed), -1, 1);
    image.paste(Image(2, 2, kHalfRed), 2, -1);

    const std::vector<std::uint8_t> png = image.encodePng();
    ASSERT_FALSE(png.empty());
    const std::optional<Image> stored = Image::decode(png, Image::Alpha::AsStored);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->getWidth(), 3);
    EXPECT_EQ(stored->getHeight(), 2);
    const Color4 expected[2][3] = {{kBack, kBack, kHalfRed}, {kHalfRed, kBack, kBack}};
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 3; ++x) EXPECT_EQ(stored->getPixel(x, y), expected[y][x]) << x << ", " << y;
    }
    EXPECT_EQ(Image::decode(png)->getPixel(2, 0), Color4(100, 0, 0, 128)) << "a texture's alpha is premultiplied";
}

}  // namespace
}  // namespace engine
