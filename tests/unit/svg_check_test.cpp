// The check an SVG passes before it is rasterised: documents that would keep the rasteriser busy
// for minutes are refused with a reason, ordinary ones pass; and the outline bound it counts
// dashes along.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/io/svg_check.h"
#include "platform/io/svg_outline.h"

namespace {

// The size text replaces both width and height, so a case can give an absurd size while the
// viewBox stays 64 by 64.
std::string Svg(const std::string& body, const std::string& size = R"(width="64" height="64")") {
    return R"(<svg xmlns="http://www.w3.org/2000/svg" )" + size + R"( viewBox="0 0 64 64">)" +
           body + "</svg>";
}

std::string Repeated(const std::string& text, int times) {
    std::string all;
    for (int i = 0; i < times; ++i) all += text;
    return all;
}

// Dashes are weighed against outline length: the first circle is about 188.5 long and its dash
// pair 0.00002, giving some 9.4 million repeats. In the group case the stray end tag must close
// nothing. If it closed the inner group, the next end tag would close the outer one and the rect
// would lose its inherited dashes.
TEST(SvgCheck, RefusesDocumentsThatWouldKeepTheRasteriserBusy) {
    const struct Case {
        const char* name;
        std::string document;
        // A fragment of the expected message. It proves that the document was refused for the
        // intended rule and not for some other flaw in it.
        const char* reason;
    } cases[] = {
        {"the tester's icon",
         R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64"><circle cx="32" )"
         R"(cy="32" r="30" fill="none" stroke="#000" stroke-dasharray="0.00001 0.00001"/></svg>)",
         "dashes, more than 10000"},
        {"a dash array in a style",
         Svg(R"(<path d="M0 0 L64 64" style="stroke:#000; stroke-dasharray: 0.001"/>)"),
         "dashes, more than"},
        {"a dash array a group hands down past a stray end tag",
         Svg(R"(<g stroke-dasharray="0.001 0.001"><g></h></g><rect width="64" height="64"/></g>)"),
         "dashes, more than"},
        {"ordinary dashes along an immense path",
         Svg(R"(<path d="M-1e9 0 L1e9 0" stroke="#000" stroke-dasharray="4 4"/>)"),
         "dashes, more than"},
        {"an exponent without digits, which the rasteriser reads as a number",
         Svg(R"(<path d="M-1e9 0 L19e 0" stroke="#000" stroke-dasharray="4 4"/>)"),
         "broken path data"},
        {"numbers carried over to the next command",
         Svg(R"(<path d="M0 0 A80164 0 A8 5 0 1 1 10 0" stroke-dasharray="0.5"/>)"),
         "broken path data"},
        {"too many dash lengths",
         Svg(R"(<path d="M0 0 L9 9" stroke-dasharray=")" + Repeated("1 ", 9) + R"("/>)"),
         "more than 8 lengths"},
        {"a dash length in percent", Svg(R"(<path d="M0 0 L9 9" stroke-dasharray="1%"/>)"),
         "is no length"},
        // Found by the svg fuzzer: the rasteriser reads "4%4" as 4 %, a tiny dash along the line.
        {"a percent inside a dash length",
         Svg(R"(<path d="M-0e9 0 L1e9 0" stroke="#000" stroke-dasharray="4%4"/>)"),
         "is no length"},
        {"deep nesting", Svg(Repeated("<g>", 40) + Repeated("</g>", 40)), "nested more than 32"},
        {"a huge element count", Svg(Repeated(R"(<rect width="64" height="64"/>)", 1001)),
         "more than 1000 elements"},
        {"an absurd size", Svg("", R"(width="100000" height="64")"), "width 100000, more than 4096"},
        {"a huge document", Svg("<!--" + std::string(2 << 20, ' ') + "-->"), "bytes, more than"},
        {"an svg inside the picture", Svg("<svg/>"), "an <svg> inside"},
        {"a tag read two ways",
         Svg(R"(<path d="M0 0 L9 9" x=">" stroke-dasharray="0.001"/>)"), "name=\"value\" pairs"},
        {"another root", R"(<g><svg width="64" height="64"/></g>)", "not <svg>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto refusal = platform::SvgRefusal(c.document);
        // A document that passes ends the whole test here, because the refusal text is read on the
        // next line.
        ASSERT_TRUE(refusal);
        EXPECT_NE(refusal->find(c.reason), std::string::npos) << *refusal;
    }
}

// Uses harmless forms of what is refused elsewhere: percentages in a gradient rather than in
// dashes, and dash arrays both as attribute and as style. The circle is about 176 long with a
// repeat of 10, so it has only some 18 dash pairs.
TEST(SvgCheck, PassesAnOrdinaryIconWithDashesGradientsAndComments) {
    // The circle's piece needs the svg delimiter because url(#g) followed by a quote would end a
    // plain raw string early.
    const std::string icon =
        R"(<?xml version="1.0"?><!-- an icon -->)" +
        Svg(R"(<defs><radialGradient id="g" cx="50%" cy="50%" r="50%"><stop offset="0%" )"
            R"(stop-color="#FFF"/></radialGradient></defs><g stroke="#123" stroke-width='2'>)"
            R"svg(<circle cx="32" cy="32" r="28" fill="url(#g)" stroke-dasharray="5 5"/>)svg"
            R"(<path d="M8 8 h48 v48 a4 4 0 0 1 -4 4 z" style="stroke-dasharray:3,1"/></g>)");
    EXPECT_EQ(platform::SvgRefusal(icon), std::nullopt);
}

// The bound may exceed the true length but never fall below it, or dashes would be undercounted.
// Straight lines must be exact: 3 across and 4 down give 5. The curve may range from its chord of
// 10 to its control polygon of 10 + 10 + 10.
TEST(SvgOutline, BoundsTheLengthOfPathsAndShapes) {
    // In the arc "0110 0" reads as flags 0 and 1, then the point 10 0: half a circle of radius 5,
    // about 15.7. The rect has no height, so 2in at 96 units an inch gives twice 192, or 384.
    const struct Case {
        const char* element;
        const char* attribute;
        const char* value;
        double least;  ///< the true length
        double most;   ///< what a sound bound may say at most
    } cases[] = {
        {"path", "d", "M0 0 L3 4", 5, 5},
        {"path", "d", "M0 0 3 4 6 8", 10, 10},  // pairs after a move are lines
        {"path", "d", "m10 10 h10 v10 z", 34.14, 34.15},
        {"path", "d", "M0 0 C0 10 10 10 10 0", 10, 30},
        {"path", "d", "M0 0 a5 5 0 0110 0", 15.7, 31.5},  // flags touching the next number
        {"path", "d", "M0 0 A0.001 5 0 1 1 10 0", 10, 1e6},  // radii scaled up to the chord
        {"polygon", "points", "0,0 3,0 3,4", 12, 12},
        {"rect", "width", "2in", 384, 384},
        {"circle", "r", "1", 6.28, 6.29},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.element) + " " + c.value);
        const auto bound = platform::SvgOutlineBound(c.element, {{c.attribute, c.value}}, 100);
        // An empty result means that no bound can be given, which is different from an infinite
        // one.
        ASSERT_TRUE(bound);
        EXPECT_GE(*bound, c.least);
        EXPECT_LE(*bound, c.most);
    }
    EXPECT_EQ(platform::SvgOutlineBound("rect", {{"width", "2em"}}, 100), std::nullopt)
        << "a length that depends on a font size is not guessed";
    // 1e999 is beyond the range of a double. The answer must be infinity and not NaN, since each
    // ordering comparison with NaN is false and a limit test could let it through.
    EXPECT_TRUE(std::isinf(*platform::SvgOutlineBound("path", {{"d", "M-nan 0 L1e999 0"}}, 100)));
}

}  // namespace
