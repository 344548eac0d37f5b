/*
 * Describes three emoticon sets, the pictures of the panel around them and their texts. A body
 * function paints a character and returns the square left for its face; an entry of EXPRESSIONS
 * then draws into that square through a Pen, so six expressions and three bodies give eighteen
 * faces. DescribeSet uses each pairing twice, for a still picture and for a frame of the set's
 * skeleton, whose movements swing between an expression's two poses. All of it is reached through
 * Describe, which the Feature at the end is given.
 */
#include "Kit/Kit.h"

namespace Art
{
namespace
{

constexpr Size FACE{200, 200};
constexpr Size MOVING_FACE{130, 130};
constexpr Size TAB{110, 76};
constexpr double MOVEMENT_SECONDS = 1;
constexpr int BEATS = 8;

/// Draws in a square of side 1.
struct Pen
{
    // Shapes come in fractions of the square; Into maps them to the pixels of box, so one drawing
    // serves both the 200 pixel picture and the 130 pixel frame.
    void Fill(const Shape& shape, const Paint& paint) const { canvas.Fill(shape.Into(box), paint); }
    void Stroke(const Shape& shape, double width = 0.06) const { canvas.Stroke(shape.Into(box), INK, box.w * width); }

    void Eyes(double radius = 0.075) const
    {
        for (const double x : {0.3, 0.7})
        {
            Fill(Circle({x, 0.38}, radius), INK);
            Fill(Circle({x - 0.02, 0.355}, radius * 0.35), WHITE);
        }
    }
    void Grin() const
    {
        // Angles run clockwise from straight up, so 90 to 270 is the lower half of the circle, and
        // Close draws the flat upper lip. The mouth reaches down to 0.83, and the tongue ends at
        // 0.82, inside it.
        Fill(Shape().ArcTo({0.5, 0.58}, 0.25, 90, 270).Close(), INK);
        Fill(Ellipse({0.38, 0.71, 0.24, 0.11}), RED.Lighter(0.25));
    }
    void Frown() const { Stroke(Arc({0.5, 0.88}, 0.22, -50, 50)); }

    Canvas& canvas;
    Rect box;
};

struct Expression
{
    const char* name;
    void (*draw)(const Pen&);
    /// The movement swings between these.
    Pose one;
    Pose other;
};

// The first entry also serves as the skeleton's resting frame and as the face on the panel's icon,
// so putting another one first changes both.
const std::array<Expression, 6> EXPRESSIONS{{
    {"Smile",
     [](const Pen& pen) {
         pen.Eyes();
         pen.Grin();
     },
     {.y = 10},
     {.y = -6}},
    {"Cry",
     [](const Pen& pen) {
         // The tears start at 0.42, where the closed eye's arc is lowest (0.3 + 0.12), and go
         // first so that the lid is stroked over them.
         for (const double x : {0.28, 0.72})
         {
             pen.Fill(Rounded({x - 0.06, 0.42, 0.12, 0.42}, 0.06), BLUE.Lighter(0.35));
             pen.Stroke(Arc({x, 0.3}, 0.12, 120, 240));
         }
         pen.Frown();
     },
     {.rotation = -7},
     {.rotation = 7}},
    {"Angry",
     [](const Pen& pen) {
         pen.Eyes(0.06);
         pen.Stroke(Line({{0.16, 0.2}, {0.42, 0.33}}).Add(Line({{0.84, 0.2}, {0.58, 0.33}})), 0.07);
         pen.Frown();
     },
     {.x = -7},
     {.x = 7}},
    {"Wow",
     [](const Pen& pen) {
         pen.Eyes(0.11);
         pen.Fill(Ellipse({0.39, 0.58, 0.22, 0.3}), INK);
     },
     {.scaleX = 1.14, .scaleY = 1.14},
     {.scaleX = 0.92, .scaleY = 0.92}},
    {"Cool",
     [](const Pen& pen) {
         // The strap goes first: the lenses hide it except at the temples and in the gap from 0.46
         // to 0.54, where it becomes the bridge.
         pen.Stroke(Line({{0.06, 0.3}, {0.94, 0.3}}));
         for (const double x : {0.11, 0.54})
             pen.Fill(Rounded({x, 0.28, 0.35, 0.23}, 0.09), Vertical(INK, GREY.Darker(0.3)));
         pen.Stroke(Arc({0.5, 0.5}, 0.26, 125, 200));
     },
     {.x = -6, .rotation = -14},
     {.x = 6, .rotation = 14}},
    {"Love",
     [](const Pen& pen) {
         for (const double x : {0.29, 0.71})
             pen.Fill(SuitShape(Suit::HEART, Rect::Around({x, 0.36}, 0.32)), RED);
         pen.Grin();
     },
     {.scaleX = 1.1, .scaleY = 0.94},
     {.scaleX = 0.94, .scaleY = 1.1}},
}};

/// Draws a set's character without a face, and returns where the face goes.
using Body = Rect (*)(Canvas&, Rect);

Rect StarBody(Canvas& canvas, Rect box)
{
    const Shape star = Star(box.At(0.5, 0.54), box.w * 0.47, 5, 0.62);
    // Both strokes lie on the outline, so the fill covers their inner halves and leaves a gold rim
    // with a dark one outside it.
    canvas.Stroke(star, GOLD_DARK, box.w * 0.08);
    canvas.Stroke(star, GOLD, box.w * 0.04);
    canvas.Fill(star, Vertical(GOLD_LIGHT, GOLD));
    return Rect::Around(box.At(0.5, 0.54), box.w * 0.5);
}

Rect ChipBody(Canvas& canvas, Rect box)
{
    Icon::Chip(canvas, box, BLUE);
    canvas.Fill(Circle(box.Centre(), box.w * 0.35), Vertical(WHITE, CREAM));
    return box.Scaled(0.58);
}

Rect MoonBody(Canvas& canvas, Rect box)
{
    const Colour pale = PURPLE.Lighter(0.7);
    canvas.Fill(Circle(box.Centre(), box.w * 0.47), Vertical(WHITE, pale));
    canvas.Stroke(Circle(box.Centre(), box.w * 0.47), PURPLE, box.w * 0.025);
    for (const Point crater : {Point(0.36, 0.14), Point(0.86, 0.58), Point(0.2, 0.72)})
        canvas.Fill(Circle(box.At(crater.x, crater.y), box.w * 0.055), pale.Darker(0.12));
    return box.Scaled(0.66);
}

Drawing Face(Body body, const Expression& expression, double share)
{
    // The braces call body before draw runs, so the character lies under its face. The copies of
    // body and expression let the drawing outlive this call.
    return [=](Canvas& canvas) { expression.draw({canvas, body(canvas, canvas.Bounds().Scaled(share))}); };
}

/// A set's files: a picture for each face, and one skeleton with a movement for each.
void DescribeSet(Catalog& art, const std::string& folder, const std::string& code, Body body)
{
    // The skeleton and the gallery must agree on these names, so both take them from here, as in
    // Star_MovingSmile.png.
    const auto frameOf = [&](const Expression& expression) { return code + "_Moving" + expression.name + ".png"; };
    Skeleton skeleton{.bones = {{"Face", {.frame = frameOf(EXPRESSIONS.front())}}}};
    for (const Expression& expression : EXPRESSIONS)
    {
        art.Picture(folder + code + "_" + expression.name + ".png", FACE, Face(body, expression, 0.84));

        const Pose still{0, 0, 0, 1, 1, 255, frameOf(expression)};
        Track track{"Face", {{0, still}}};
        // Keys fall every 1/8 second: beats 1, 3, 5 and 7 take one, and beats 2, 4 and 6 take
        // other. The still pose at 0 and at the end lets the movement begin, end and repeat
        // without a jump.
        for (int beat = 1; beat < BEATS; ++beat)
            track.keys.push_back({MOVEMENT_SECONDS * beat / BEATS, beat % 2 ? expression.one : expression.other});
        track.keys.push_back({MOVEMENT_SECONDS, still});
        skeleton.movements.push_back({expression.name, MOVEMENT_SECONDS, {track}});
    }
    art.Armature(folder + code, skeleton, [&](Gallery& frames) {
        for (const Expression& expression : EXPRESSIONS)
            frames.Picture(frameOf(expression), MOVING_FACE, Face(body, expression, 0.94));
    });
}

void DescribePanel(Catalog& art)
{
    art.Picture("Emoticon_Icon_Normal.png", {64, 64}, [](Canvas& canvas) {
        const auto smiley = [](Canvas& on, Rect box) {
            on.Fill(Ellipse(box.Scaled(1.1)), Vertical(GOLD_LIGHT, GOLD));
            EXPRESSIONS.front().draw({on, box.Scaled(0.95)});
        };
        RoundButton(canvas, canvas.Bounds(), smiley);
    });
    art.Picture("Emoticon_Back_Normal.png", {84, TAB.h},
                [](Canvas& canvas) { RoundButton(canvas, Rect::Around(canvas.Centre(), 64), Icon::ArrowDown, RED); });
    // A tile: the faces and the red line of terms lie on cream, the tabs on wood.
    art.Picture("Emoticon_Bg.png", {568, 350}, [](Canvas& canvas) {
        const Rect all = canvas.Bounds();
        canvas.Fill(all, Vertical(CREAM.Darker(0.12), CREAM, CREAM));
        canvas.Fill(Rect(0, 0, all.w, 8), Gilt());
        canvas.Fill(Rect(0, all.h - TAB.h, all.w, TAB.h), Vertical(WOOD, WOOD_DARK));
        canvas.Fill(Rect(0, all.h - TAB.h, all.w, 3), GOLD);
    });
    art.Picture("Emoticon_Menu_Normal.png", TAB, [](Canvas& canvas) {
        Well(canvas, {4, 6, TAB.w - 8, TAB.h - 9}, 10, NIGHT.Alpha(0.35));
    });
    art.Picture("Emoticon_Menu_Selected.png", TAB, [](Canvas& canvas) {
        // It starts 12 pixels above the picture, so the upper rounded corners are cut off and the
        // tab runs straight into the cream above. The lower corners show, as the shape ends at 74
        // of 76.
        canvas.Fill(Rounded({2, -12, TAB.w - 4, TAB.h + 10}, 12), CREAM);
    });
    art.Picture("Emoticon_PageDot_Normal.png", {16, 16},
                [](Canvas& canvas) { canvas.Fill(Circle(canvas.Centre(), 6), CREAM.Darker(0.25)); });
    art.Picture("Emoticon_PageDot_Selected.png", {16, 16},
                [](Canvas& canvas) { canvas.Fill(Circle(canvas.Centre(), 7), WOOD); });
    art.Picture("Emoticon_Animate_Bg.png", {124, 124}, [](Canvas& canvas) {
        canvas.Glow(Circle(canvas.Centre(), 54), BLACK.Alpha(0.6), 7);
        canvas.Fill(Circle(canvas.Centre(), 54), Radial(WHITE, CREAM));
        canvas.Stroke(Circle(canvas.Centre(), 54), GOLD, 3);
    });
}

void Describe(Catalog& art)
{
    DescribePanel(art);
    DescribeSet(art, "", "Star", StarBody);
    // The game downloads these from the local portal.
    DescribeSet(art, "Portal/", "Chip", ChipBody);
    DescribeSet(art, "Portal/", "Moon", MoonBody);

    // The game looks these up by their traditional Chinese.
    art.Localizable({
        {"使用期限：%s", "Valid until: %s", "使用期限：%s", "使用期限：%s"},
        {"無期限", "no limit", "無期限", "无期限"},
        {"尚未購買", "not bought", "尚未購買", "尚未购买"},
        {"%s即可取得", "%s to get it", "%s即可取得", "%s即可取得"},
        {"%s\n可取得此限量貼圖喔！", "%s\nto get this limited set!", "%s\n可取得此限量貼圖喔！",
         "%s\n可取得此限量贴图喔！"},
        {"確認以%d遊戲幣\n購買整套%s貼圖", "Spend %d coins\non the whole %s set?\n", "確認以%d遊戲幣\n購買整套%s貼圖",
         "确认以%d游戏币\n购买整套%s贴图"},
    });
}

const Feature EMOTICONS("Emoticons", Describe);

} // namespace
} // namespace Art
