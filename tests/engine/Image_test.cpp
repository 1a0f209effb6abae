/*
 * Checks pasting, PNG encoding and decoding of images without a window. The first test pastes over
 * the edges, encodes the result and decodes it twice, once with the colours as stored and once as
 * for a texture. The second feeds decode a table of PNG and SVG files and compares the sizes,
 * where no image counts as 0 by 0.
 */
#include "engine/render/Image.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

TEST(Image, APictureIsPastedCutOffAtTheEdgesAndItsPngKeepsTheColoursAsStored) {
    constexpr Color4 kBack{0, 0, 255, 255};
    constexpr Color4 kHalfRed{200, 0, 0, 128};
    Image image(3, 2, kBack);
    // The pasted square covers x -1 to 0 and y 1 to 2, so just its pixel at (0, 1) lands in the
    // picture. The next one leaves just (2, 0).
    image.paste(Image(2, 2, kHalfRed), -1, 1);
    image.paste(Image(2, 2, kHalfRed), 2, -1);

    const std::vector<std::uint8_t> png = image.encodePng();
    ASSERT_FALSE(png.empty());
    const std::optional<Image> stored = Image::decode(png, Image::Alpha::AsStored);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->getWidth(), 3);
    EXPECT_EQ(stored->getHeight(), 2);
    // Pasted pixels replace what was there, alpha included: a blend with the blue would give
    // another colour.
    const Color4 expected[2][3] = {{kBack, kBack, kHalfRed}, {kHalfRed, kBack, kBack}};
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 3; ++x) EXPECT_EQ(stored->getPixel(x, y), expected[y][x]) << x << ", " << y;
    }
    // Red becomes 200 * 128 / 255, which is 100.
    EXPECT_EQ(Image::decode(png)->getPixel(2, 0), Color4(100, 0, 0, 128)) << "a texture's alpha is premultiplied";
}

// The rectangle is far larger than the sizes asked for, so the picture's size has to come from the
// attributes and not from what is drawn.
std::vector<std::uint8_t> Svg(const std::string& attributes) {
    const std::string text = "<svg xmlns=\"http://www.w3.org/2000/svg\" " + attributes +
                             "><rect width=\"20000\" height=\"20000\" fill=\"red\"/></svg>";
    return {text.begin(), text.end()};
}

// A few bytes can claim a picture of gigabytes: what is larger than a texture can be is refused before it is made.
TEST(Image, APictureIsMadeAtTheSizeItsFileClaimsUnlessThatIsLargerThanATexture) {
    struct Case {
        const char* name;
        std::vector<std::uint8_t> file;
        int width, height;  // 0: refused
    };
    // A side of 4096 is still accepted and 4097 is not, whichever side it is.
    const Case cases[] = {
        {"PNG", Image(4096, 2).encodePng(), 4096, 2},
        {"too wide PNG", Image(4097, 1).encodePng(), 0, 0},
        {"too tall PNG", Image(1, 4097).encodePng(), 0, 0},
        {"SVG", Svg(R"(width="16" height="12px")"), 16, 12},
        {"SVG by its view box", Svg(R"(viewBox="0,0 20 10")"), 20, 10},
        {"huge SVG", Svg(R"(width="20000" height="20000")"), 0, 0},
        {"huge SVG by its view box", Svg(R"(viewBox="0 0 20000 20000")"), 0, 0},
        {"SVG in a unit of print", Svg(R"(width="2in" height="2in")"), 0, 0},
        {"SVG of no size", Svg(R"(stroke-width="3")"), 0, 0},
    };
    for (const Case& test : cases) {
        const std::optional<Image> image = Image::decode(test.file);
        EXPECT_EQ(image ? image->getWidth() : 0, test.width) << test.name;
        EXPECT_EQ(image ? image->getHeight() : 0, test.height) << test.name;
    }
}

}  // namespace
}  // namespace engine
