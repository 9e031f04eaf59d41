/*
 * Checks the mesh an Image builds for its rectangle by measuring bounds, area, texture coordinates
 * and triangle counts rather than comparing whole vertex lists. The fixture makes one bordered
 * sprite and one image; the tests then change properties and call mesh() again, because a mesh has
 * to be fetched after the last change to reflect it. Positions start at (0, 0) because the image's
 * pivot sits on its bottom-left corner.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/Mathf.h"

#include "engine/ui/UiFixture.h"

namespace zorbel::enginetest {
namespace {

// Exposes the mesh an image builds for its rectangle.
void ExpectNear(const Rect& a, const Rect& b) {
    EXPECT_NEAR(a.x, b.x, 1e-3f);
    EXPECT_NEAR(a.y, b.y, 1e-3f);
    EXPECT_NEAR(a.width, b.width, 1e-3f);
    EXPECT_NEAR(a.height, b.height, 1e-3f);
}

class ImageTest : public UiTest {
protected:
    ImageTest() {
        texture = std::make_shared<Texture>("Sheet", 256, 256, std::vector<std::uint8_t>(256 * 256 * 4, 255));
        // A 100x40 sprite at (50, 60) with a 10 px border left and right, 8 bottom and top.
        sprite = Sprite::Create("Bar", texture, Rect(50, 60, 100, 40), {0.5f, 0.5f}, 100.0f,
                                Vector4(10, 8, 10, 8));
        GameObject* go = Element("Image", {0, 0}, {0, 0}, {200, 80});
        image = go->AddComponent<Image>();
        image->SetSprite(sprite);
        go->GetComponent<RectTransform>()->SetPivot({0, 0});
    }
    static Rect Bounds(const UIMesh& mesh) {
        // The extremes start inverted so that the first vertex replaces them. An empty mesh would
        // leave them as they are and give a width of -2e9, so use the triangle count where nothing
        // may be drawn.
        float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
        for (const UIVertex& v : mesh.vertices())
            x0 = std::min(x0, v.position.x), y0 = std::min(y0, v.position.y), x1 = std::max(x1, v.position.x),
            y1 = std::max(y1, v.position.y);
        return Rect(x0, y0, x1 - x0, y1 - y0);
    }
    static float Area(const UIMesh& mesh) {
        float area = 0.0f;
        const auto& v = mesh.vertices();
        const auto& i = mesh.indices();
        // Writing k + 2 < size avoids an unsigned underflow on an empty list, which gives area 0.
        // The absolute value makes winding irrelevant, but overlapping triangles would be counted
        // twice.
        for (std::size_t k = 0; k + 2 < i.size(); k += 3) {
            const Vector2 a = v[i[k]].position, b = v[i[k + 1]].position, c = v[i[k + 2]].position;
            area += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
        }
        return area;
    }
    std::shared_ptr<Texture> texture;
    std::shared_ptr<Sprite> sprite;
    Image* image = nullptr;
};

TEST_F(ImageTest, SimpleImageMapsTheSpriteOntoTheRectangle) {
    const UIMesh& mesh = image->mesh();
    ASSERT_EQ(mesh.triangleCount(), 2);
    const Rect b = Bounds(mesh);
    EXPECT_EQ(b, Rect(0, 0, 200, 80));
    const Rect uv = sprite->uv();
    EXPECT_FLOAT_EQ(uv.x, 50.0f / 256.0f);
    EXPECT_FLOAT_EQ(uv.height, 40.0f / 256.0f);
    EXPECT_FLOAT_EQ(mesh.vertices()[2].uv.x, uv.xMax()); // top-right corner
    EXPECT_FLOAT_EQ(mesh.vertices()[2].uv.y, uv.yMax());

    image->SetPreserveAspect(true); // 100:40 inside 200:80 fits exactly; make it taller
    // The sprite's 100:40 shape fills the width of 200 and gets a height of 200 * 40 / 100 = 80;
    // the spare 120 is split evenly, so the picture starts at y 60.
    image->rectTransform()->SetSizeDelta({200, 200});
    EXPECT_EQ(Bounds(image->mesh()), Rect(0, 60, 200, 80));
}

TEST_F(ImageTest, LinearFillsCutTheQuadAndItsTextureFromTheOrigin) {
    image->SetType(Image::Type::Filled);
    const Rect uv = sprite->uv();
    // uMin and uMax are the texture range left after the cut. The sprite spans 50/256 to 150/256
    // across, so a quarter from the left ends at 75/256 and a quarter from the right starts at
    // 125/256; vertical cuts leave the whole range.
    struct Case {
        Image::FillMethod method;
        int origin;
        float amount;
        Rect rect;
        float uMin, uMax;
    } cases[] = {
        {Image::FillMethod::Horizontal, Image::OriginLeft, 0.25f, Rect(0, 0, 50, 80), uv.x,
         uv.x + uv.width * 0.25f},
        {Image::FillMethod::Horizontal, Image::OriginRight, 0.25f, Rect(150, 0, 50, 80),
         uv.xMax() - uv.width * 0.25f, uv.xMax()},
        {Image::FillMethod::Vertical, Image::OriginBottom, 0.5f, Rect(0, 0, 200, 40), uv.x, uv.xMax()},
        {Image::FillMethod::Vertical, Image::OriginTop, 0.5f, Rect(0, 40, 200, 40), uv.x, uv.xMax()},
    };
    for (const Case& c : cases) {
        image->SetFillMethod(c.method);
        image->SetFillOrigin(c.origin);
        image->SetFillAmount(c.amount);
        const UIMesh& mesh = image->mesh();
        SCOPED_TRACE(static_cast<int>(c.method) * 10 + c.origin);
        EXPECT_EQ(Bounds(mesh), c.rect);
        float uMin = 1, uMax = 0;
        for (const UIVertex& v : mesh.vertices())
            uMin = std::min(uMin, v.uv.x), uMax = std::max(uMax, v.uv.x);
        EXPECT_FLOAT_EQ(uMin, c.uMin);
        EXPECT_FLOAT_EQ(uMax, c.uMax);
    }
    image->SetFillAmount(0.0f);
    EXPECT_EQ(image->mesh().triangleCount(), 0);
    image->SetFillAmount(7.0f);
    EXPECT_FLOAT_EQ(image->fillAmount(), 1.0f);
}

TEST_F(ImageTest, RadialFillCoversItsShareOfTheRectangleStartingAtTheOrigin) {
    image->SetType(Image::Type::Filled);
    image->SetFillMethod(Image::FillMethod::Radial360);
    // A square is needed for the share of angle to equal the share of area. In the 200x80
    // rectangle the first eighth from the bottom would cover 0.5 * 40 * 40 = 800 of 16000, not
    // 2000.
    image->rectTransform()->SetSizeDelta({100, 100});
    // The sweep is by angle: whole eighths of a turn cover whole eighths of a square.
    for (float amount : {0.125f, 0.25f, 0.5f, 0.625f, 1.0f}) {
        image->SetFillAmount(amount);
        EXPECT_NEAR(Area(image->mesh()), amount * 100 * 100, 0.5f) << amount;
    }
    // 36 degrees from straight down: a triangle on the bottom edge.
    image->SetFillAmount(0.1f);
    // The sweep ends 50 * tan(36 degrees), about 36.3 units, along the edge, so the area is about
    // 908, less than the 1000 that a split by area would give.
    EXPECT_NEAR(Area(image->mesh()), 0.5f * 50 * 50 * std::tan(36.0f * Mathf::Deg2Rad), 0.5f);
    // A quarter from the top, clockwise, is the top-right quarter; anticlockwise the top-left.
    image->SetFillOrigin(2);
    image->SetFillAmount(0.25f);
    ExpectNear(Bounds(image->mesh()), Rect(50, 50, 50, 50));
    image->SetFillClockwise(false);
    ExpectNear(Bounds(image->mesh()), Rect(0, 50, 50, 50));
}

TEST_F(ImageTest, SlicedImageKeepsItsBorderAndStretchesTheMiddle) {
    image->SetType(Image::Type::Sliced);
    const UIMesh& mesh = image->mesh();
    ASSERT_EQ(mesh.triangleCount(), 18); // nine quads
    const Rect uv = sprite->uv();
    // The bottom-left corner quad: 10 x 8 units, showing the sprite's 10 x 8 px corner.
    const UIVertex& bl = mesh.vertices()[0];
    const UIVertex& tr = mesh.vertices()[2];
    EXPECT_FLOAT_EQ(tr.position.x, 10);
    EXPECT_FLOAT_EQ(tr.position.y, 8);
    EXPECT_FLOAT_EQ(bl.uv.x, uv.x);
    EXPECT_FLOAT_EQ(tr.uv.x, uv.x + 10.0f / 256.0f);
    EXPECT_FLOAT_EQ(tr.uv.y, uv.y + 8.0f / 256.0f);
    // The centre quad stretches over what the borders leave.
    const UIVertex& centreTr = mesh.vertices()[4 * 4 + 2];
    // Quads take four vertices each, so 4 * 4 + 2 is the top-right vertex of the fifth quad; it
    // lies at 200 - 10 = 190 and 80 - 8 = 72.
    EXPECT_FLOAT_EQ(centreTr.position.x, 190);
    EXPECT_FLOAT_EQ(centreTr.position.y, 72);

    image->SetFillCenter(false);
    EXPECT_EQ(image->mesh().triangleCount(), 16);
    // Narrower than both borders: they shrink in proportion and the middle column vanishes.
    image->SetFillCenter(true);
    image->rectTransform()->SetSizeDelta({10, 80});
    // The side borders want 20 units and get 10, so each shrinks to 5. Two columns by three rows
    // make 6 quads, or 12 triangles.
    EXPECT_EQ(image->mesh().triangleCount(), 12);
    EXPECT_EQ(Bounds(image->mesh()), Rect(0, 0, 10, 80));
}

TEST_F(ImageTest, NativeSizeAndRebuildsOnlyOnChange) {
    image->SetNativeSize();
    EXPECT_EQ(image->rectTransform()->sizeDelta(), Vector2(100, 40));
    // Native size works out as pixels * 100 / pixels per unit: here 100 * 100 / 200 = 50 wide and
    // 40 * 100 / 200 = 20 high. The first sprite, at 100 per unit, keeps its pixel size.
    auto dense = Sprite::Create("Dense", texture, Rect(0, 0, 100, 40), {0.5f, 0.5f}, 200.0f);
    image->SetSprite(dense);
    image->SetNativeSize();
    EXPECT_EQ(image->rectTransform()->sizeDelta(), Vector2(50, 20));

    // Builds the mesh now, so that changes still pending from the resizing aren't counted in the
    // comparison below.
    image->mesh();
    const auto rebuilds = image->rebuildCount();
    image->SetColor(image->color());
    image->SetFillAmount(image->fillAmount());
    image->SetTint(Color::red); // drawn tint: no rebuild
    image->mesh();
    EXPECT_EQ(image->rebuildCount(), rebuilds);
    image->SetColor(Color::green);
    image->mesh();
    EXPECT_EQ(image->rebuildCount(), rebuilds + 1);
    EXPECT_EQ(image->mesh().vertices()[0].color, Color::green);
}

} // namespace
} // namespace zorbel::enginetest
