/*
 * Supplies the art and texts for choosing a nickname and a zodiac sign. Describe adds the frame,
 * the buttons, the dots and the dialog's texts, and calls DescribeZodiacs for the signs. Zodiacs
 * is the one table behind both the medals and the signs' names, so a new row there yields a
 * picture and a text together. Signs are outlined in a unit square and only fitted to the medal
 * when they are drawn.
 */
#include "Kit/Kit.h"

// The nickname dialog, whose frame the help view shares.
namespace Art
{
namespace
{

// The medal is 92 across and centred at (65, 48), so it spans 2 to 94 vertically and leaves 36 of
// the 130 free beneath it.
constexpr Size ZODIAC{130, 130};
/// Above the middle: the game writes the sign's name below it.
constexpr Rect MEDAL = Rect::Around({65, 48}, 92);
constexpr Size OK_BUTTON{170, 62};

// The English name also becomes the picture's file name and the code becomes the end of the text
// key, so changing either renames a resource.
struct Zodiac
{
    const char* code;
    const char* en;
    const char* cht;
    const char* chs;
    /// Lines in the unit square.
    Shape sign;
};

Shape Wave(double y)
{
    // A zigzag of three rises that swings 0.08 to either side of y. Wave(0.34) runs between 0.42
    // and 0.26.
    return Line({{0.1, y + 0.08}, {0.3, y - 0.08}, {0.4, y + 0.08}, {0.6, y - 0.08}, {0.7, y + 0.08}, {0.9, y - 0.08}});
}

/// The letter that Virgo and Scorpio begin with; it ends at the top of its last leg.
Shape Arches()
{
    // The two arcs span the legs: the first runs from x 0.12 to 0.37, the second from 0.37 to
    // 0.62. The second must stay last, because Virgo and Scorpio go on with LineTo from where it
    // ends, at (0.62, 0.32).
    return Line({{0.12, 0.2}, {0.12, 0.75}})
        .Add(Line({{0.37, 0.32}, {0.37, 0.75}}))
        .Add(Arc({0.245, 0.32}, 0.125, -90, 90))
        .Add(Arc({0.495, 0.32}, 0.125, -90, 90));
}

// Arc angles count clockwise from the top, so 180 is the lowest point. In Taurus the horns' arc
// has its centre at y 0.1 and radius 0.3, and so touches the circle's top at 0.64 - 0.24 = 0.4.
// The rows follow the order of the zodiac, which the choice of colours in DescribeZodiacs depends
// on.
std::vector<Zodiac> Zodiacs()
{
    return {
        {"ARI", "Aries", "牡羊座", "白羊座",
         Arc({0.28, 0.32}, 0.18, -140, 80).LineTo({0.5, 0.88}).ArcTo({0.72, 0.32}, 0.18, -80, 140)},
        {"TAU", "Taurus", "金牛座", "金牛座", Circle({0.5, 0.64}, 0.24).Add(Arc({0.5, 0.1}, 0.3, 95, 265))},
        {"GEM", "Gemini", "雙子座", "双子座",
         Arc({0.5, -0.55}, 0.8, 154, 206)
             .Add(Arc({0.5, 1.55}, 0.8, -26, 26))
             .Add(Line({{0.36, 0.25}, {0.36, 0.75}}))
             .Add(Line({{0.64, 0.25}, {0.64, 0.75}}))},
        {"CNC", "Cancer", "巨蟹座", "巨蟹座",
         Circle({0.25, 0.39}, 0.13)
             .Add(Arc({0.5, 0.8}, 0.6, -30, 38))
             .Add(Circle({0.75, 0.61}, 0.13))
             .Add(Arc({0.5, 0.2}, 0.6, 150, 218))},
        {"LEO", "Leo", "獅子座", "狮子座",
         Circle({0.26, 0.6}, 0.14)
             .Add(Shape()
                      .MoveTo({0.38, 0.54})
                      .CurveTo({0.2, 0}, {0.9, 0}, {0.68, 0.54})
                      .CurveTo({0.54, 0.9}, {0.76, 0.94}, {0.86, 0.8}))},
        {"VIR", "Virgo", "處女座", "处女座",
         Arches()
             .LineTo({0.62, 0.62})
             .CurveTo({0.62, 0.8}, {0.74, 0.88}, {0.86, 0.9})
             .MoveTo({0.62, 0.48})
             .CurveTo({0.95, 0.2}, {1, 0.76}, {0.5, 0.88})},
        {"LIB", "Libra", "天秤座", "天秤座",
         Line({{0.1, 0.6}, {0.36, 0.6}})
             .ArcTo({0.5, 0.42}, 0.22, -140, 140)
             .LineTo({0.9, 0.6})
             .Add(Line({{0.1, 0.8}, {0.9, 0.8}}))},
        {"SCO", "Scorpio", "天蠍座", "天蝎座",
         Arches()
             .LineTo({0.62, 0.66})
             .CurveTo({0.62, 0.8}, {0.74, 0.78}, {0.92, 0.78})
             .Add(Line({{0.82, 0.66}, {0.94, 0.78}, {0.82, 0.9}}))},
        {"SGR", "Sagittarius", "射手座", "射手座",
         Line({{0.18, 0.82}, {0.8, 0.2}})
             .Add(Line({{0.48, 0.2}, {0.8, 0.2}, {0.8, 0.52}}))
             .Add(Line({{0.24, 0.48}, {0.52, 0.76}}))},
        {"CAP", "Capricorn", "摩羯座", "摩羯座",
         Line({{0.1, 0.2}, {0.26, 0.64}, {0.44, 0.2}})
             .CurveTo({0.56, 0.2}, {0.48, 0.78}, {0.72, 0.78})
             .CurveTo({0.98, 0.76}, {0.9, 0.4}, {0.68, 0.52})
             .CurveTo({0.54, 0.62}, {0.6, 0.88}, {0.36, 0.88})},
        {"AQR", "Aquarius", "水瓶座", "水瓶座", Wave(0.34).Add(Wave(0.66))},
        {"PSC", "Pisces", "雙魚座", "双鱼座",
         Arc({-0.1, 0.5}, 0.48, 42, 138).Add(Arc({1.1, 0.5}, 0.48, 222, 318)).Add(Line({{0.2, 0.5}, {0.8, 0.5}}))},
    };
}

void DescribeZodiacs(Catalog& art)
{
    art.Sheet("Zodiac_Pic", [](Gallery& sheet) {
        // Fire, earth, air and water, in turn.
        const std::array elements{RED, GREEN, PURPLE, BLUE};
        std::size_t index = 0;
        for (const Zodiac& zodiac : Zodiacs())
        {
            // The drawing refers to the loop's variables instead of copying them. It therefore
            // relies on being run at once, one time for each sign and in the table's order.
            sheet.Picture(std::string(zodiac.en) + ".png", ZODIAC, [&](Canvas& canvas) {
                canvas.Fill(Ellipse(MEDAL), Gilt());
                // The remainder walks through the four colours again and again: Aries has index 0
                // and is red, Leo has index 4 and is red again. The inset of 4 leaves a gilt rim.
                canvas.Fill(Ellipse(MEDAL.Inset(4)), Shaded(elements.at(index++ % elements.size())));
                // Insetting the medal by 16 leaves a square of 60, so the outline's point (0.5,
                // 0.5) lands on the medal's centre.
                canvas.Stroke(zodiac.sign.Into(MEDAL.Inset(16)), CREAM, 5);
            });
        }
    });
    // The key joins a fixed stem and the code, as in STRING_ZODIAC_ARI. The stem is made a
    // std::string first because two C strings cannot be added.
    for (const Zodiac& zodiac : Zodiacs())
        art.SystemInfo({{std::string("STRING_ZODIAC_") + zodiac.code, zodiac.en, zodiac.cht, zodiac.chs}});
}

Drawing Caption(const Words& words)
{
    return [words](Canvas& canvas) { canvas.Text(words, canvas.Bounds().Moved(0, -2), CaptionStyle(30)); };
}

void Describe(Catalog& art)
{
    art.Picture("RegisterBg.png", BACKDROP, [](Canvas& canvas) { Backdrop(canvas, canvas.Bounds(), NIGHT); });
    art.Picture("Titlebar.png", {BACKDROP.w, 58}, [](Canvas& canvas) { Banner(canvas, canvas.Bounds()); });
    art.Buttons({"RegisterCancelNormal.png", "RegisterCancelPush.png"}, {52, 52}, Round(Icon::Close, RED));

    // The face carries no words. Its caption comes as the separate textOK pictures, so one pair of
    // faces serves both captions.
    art.Buttons({"OkNormal_1.png", "OkNormal_2.png"}, OK_BUTTON,
                [](Canvas& canvas, Look look) { ButtonFace(canvas, canvas.Bounds(), GREEN, look, 16); });
    art.Picture("textOK.png", {120, 50}, Caption("確定"), Language::CHT);
    art.Picture("textOK_en.png", {120, 50}, Caption("OK"));
    // Radius 16 in a box of 34 leaves a margin of 1 for the smooth edge, as does radius 10 in the
    // box of 22 below.
    art.Picture("WhiteDot.png", {34, 34}, [](Canvas& canvas) { canvas.Fill(Circle(canvas.Centre(), 16), WHITE); });
    art.Picture("RedDot.png", {22, 22}, [](Canvas& canvas) { canvas.Fill(Circle(canvas.Centre(), 10), RED); });
    DescribeZodiacs(art);

    art.SystemInfo({
        {"STRING_TITLE_CREATE_NICKNAME", "Create your nickname", "建立暱稱", "创建昵称"},
        {"STRING_ENTER_NICKNAME", "Enter a name", "請輸入暱稱", "请输入昵称"},
        {"STRING_NICKNAME_LIMITATION", "Up to 12 characters. It cannot be changed later.",
         "最多 12 個字，建立後無法更改", "最多 12 个字，创建后无法更改"},
        {"STRING_CHOOSE_ZODIAC", "Pick a sign", "請選擇星座", "请选择星座"},
        {"STRING_ZODIAC_DESCRIPTION", "Which sign of the zodiac stands for you?", "選一個代表您的星座",
         "选一个代表您的星座"},
        {"STRING_INPUT_TEXT_NICKNAME", "Nickname", "暱稱", "昵称"},
    });
}

const Feature NICKNAME("Nickname", Describe);

} // namespace
} // namespace Art
