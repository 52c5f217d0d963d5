#include "platform/io/svg_outline.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <numbers>

namespace platform {
namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

struct Point {
    double x = 0;
    double y = 0;
};

Point operator+(Point a, Point b) {
    return {a.x + b.x, a.y + b.y};
}

double Distance(Point a, Point b) {
    return std::hypot(b.x - a.x, b.y - a.y);
}

/// A path command's letter in lower case, which names it whether absolute or relative.
char Lower(char command) {
    return static_cast<char>(std::tolower(static_cast<unsigned char>(command)));
}

bool IsSeparator(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == ',';
}

void SkipSeparators(std::string_view text, size_t& at) {
    while (at < text.size() && IsSeparator(text[at])) ++at;
}

/// The number at `at` (after separators), moving past it; empty when none starts there. A number
/// beyond the range of a double, and "nan", read as infinite, or as 0 when the exponent is negative.
std::optional<double> ReadNumber(std::string_view text, size_t& at) {
    SkipSeparators(text, at);
    size_t start = at;
    if (start < text.size() && text[start] == '+') ++start;
    double value = 0;
    const auto [end, error] = std::from_chars(text.data() + start, text.data() + text.size(), value);
    if (error == std::errc::invalid_argument) return std::nullopt;
    const std::string_view read(text.data() + start, end - (text.data() + start));
    if (error == std::errc::result_out_of_range)
        value = read.find("e-") != read.npos || read.find("E-") != read.npos ? 0 : kInfinity;
    if (std::isnan(value)) value = kInfinity;
    at = end - text.data();
    return value;
}

/// One flag of an arc: a single "0" or "1", which may touch the next number ("a5 5 0 0110 10").
std::optional<double> ReadFlag(std::string_view text, size_t& at) {
    SkipSeparators(text, at);
    if (at >= text.size() || (text[at] != '0' && text[at] != '1')) return std::nullopt;
    return text[at++] - '0';
}

/// The numbers each path command takes; 0 for a letter that is no command.
int Arity(char command) {
    switch (command) {
        case 'M': case 'm': case 'L': case 'l': case 'T': case 't': return 2;
        case 'H': case 'h': case 'V': case 'v': return 1;
        case 'C': case 'c': return 6;
        case 'S': case 's': case 'Q': case 'q': return 4;
        case 'A': case 'a': return 7;
        default: return 0;
    }
}

/// The length of an elliptical arc of radii `rx`, `ry` between points `distance` apart is at
/// most the perimeter of its ellipse, whose radii are scaled up when too small to span them.
double ArcBound(double rx, double ry, double distance) {
    rx = std::fabs(rx);
    ry = std::fabs(ry);
    if (rx == 0 || ry == 0) return distance;
    const double larger = std::max(rx, ry);
    const double smaller = std::min(rx, ry);
    return 2 * std::numbers::pi * larger * std::max(1.0, distance / (2 * smaller));
}

/// Walks path data, following the pen through absolute and relative commands.
class PathWalk {
public:
    /// Adds the segment of `command` with its numbers `n`.
    void Segment(char command, const double* n) {
        const bool relative = command >= 'a';
        const Point origin = relative ? pen_ : Point{};
        auto at = [&](int i) { return origin + Point{n[i], n[i + 1]}; };
        switch (Lower(command)) {
            case 'm': pen_ = start_ = control_ = at(0); return;
            case 'l': LineTo(at(0)); return;
            case 'h': LineTo({origin.x + n[0], pen_.y}); return;
            case 'v': LineTo({pen_.x, origin.y + n[0]}); return;
            case 'c': CurveTo({at(0), at(2), at(4)}); return;
            case 's': CurveTo({Reflected(), at(0), at(2)}); return;
            case 'q': CurveTo({at(0), at(2)}); return;
            case 't': CurveTo({Reflected(), at(0)}); return;
            case 'a': Arc(n[0], n[1], at(5)); return;
        }
    }
    void Close() {
        LineTo(start_);
    }
    double length() const { return length_; }

private:
    void LineTo(Point to) {
        length_ += Distance(pen_, to);
        pen_ = control_ = to;
    }
    /// A Bézier curve is no longer than its control polygon.
    void CurveTo(std::initializer_list<Point> points) {
        Point from = pen_;
        for (Point p : points) {
            length_ += Distance(from, p);
            from = p;
        }
        control_ = *(points.end() - 2);
        pen_ = from;
    }
    /// The first control point of a smooth curve mirrors the last one of the curve before.
    Point Reflected() const {
        return {2 * pen_.x - control_.x, 2 * pen_.y - control_.y};
    }
    void Arc(double rx, double ry, Point to) {
        length_ += ArcBound(rx, ry, Distance(pen_, to));
        pen_ = control_ = to;
    }

    Point pen_;
    Point start_;
    Point control_;
    double length_ = 0;
};

/// Reads the numbers of one segment of `command`; false when the data ends or breaks off.
bool ReadSegment(std::string_view data, size_t& at, char command, double* n) {
    const bool arc = Lower(command) == 'a';
    for (int i = 0; i < Arity(command); ++i) {
        const auto value = arc && (i == 3 || i == 4) ? ReadFlag(data, at) : ReadNumber(data, at);
        if (!value) return false;
        n[i] = *value;
    }
    return true;
}

/// Path data read strictly: empty for anything but command letters each followed by whole
/// segments of numbers, since the rasteriser reads broken data in ways of its own (numbers left
/// over from one command count towards the next; "19e" is a number).
std::optional<double> PathBound(std::string_view data) {
    PathWalk walk;
    char command = 0;
    size_t at = 0;
    double n[7] = {};
    for (SkipSeparators(data, at); at < data.size(); SkipSeparators(data, at)) {
        const char c = data[at];
        if (Lower(c) == 'z' || Arity(c) > 0) {
            ++at;
            command = c;
            if (Lower(c) == 'z') walk.Close();
            continue;
        }
        if (Arity(command) == 0 || !ReadSegment(data, at, command, n)) return std::nullopt;
        if (at < data.size() && (data[at] == 'e' || data[at] == 'E')) return std::nullopt;
        walk.Segment(command, n);
        // Further pairs after a move draw lines.
        if (command == 'M') command = 'L';
        if (command == 'm') command = 'l';
    }
    return walk.length();
}

/// The polyline through the pairs of `points`, closed; empty, like broken path data, for anything
/// but whole pairs of numbers.
std::optional<double> PointsBound(std::string_view points) {
    PathWalk walk;
    size_t at = 0;
    double n[2] = {};
    char command = 'M';
    for (SkipSeparators(points, at); at < points.size(); SkipSeparators(points, at)) {
        if (!ReadSegment(points, at, command, n)) return std::nullopt;
        if (at < points.size() && (points[at] == 'e' || points[at] == 'E')) return std::nullopt;
        walk.Segment(command, n);
        command = 'L';
    }
    walk.Close();
    return walk.length();
}

/// The largest of what `measure` makes of every value of the attribute `name` (the last one
/// counts when drawn, but the largest is safe to assume); 0 without one, empty when unreadable.
template <class Measure>
std::optional<double> Largest(const SvgAttributes& attributes, std::string_view name,
                              Measure measure) {
    double largest = 0;
    for (const auto& [attribute, value] : attributes) {
        if (attribute != name) continue;
        const std::optional<double> measured = measure(value);
        if (!measured) return std::nullopt;
        // Infinities met along a path can make it NaN: as long as can be.
        largest = std::max(largest, std::isnan(*measured) ? kInfinity : std::fabs(*measured));
    }
    return largest;
}

}  // namespace

std::optional<double> SvgLength(std::string_view text, double percentBase) {
    size_t at = 0;
    const auto number = ReadNumber(text, at);
    if (!number) return std::nullopt;
    const std::string_view unit = text.substr(at, 2);
    if (unit.starts_with('%')) return *number * percentBase / 100;
    if (unit == "em" || unit == "ex") return std::nullopt;
    if (unit == "pt") return *number * 4 / 3;
    if (unit == "pc") return *number * 16;
    if (unit == "mm") return *number * 96 / 25.4;
    if (unit == "cm") return *number * 96 / 2.54;
    if (unit == "in") return *number * 96;
    return number;  // pixels, and units the rasteriser does not know, are user units
}

std::optional<double> SvgOutlineBound(std::string_view element, const SvgAttributes& attributes,
                                      double percentBase) {
    auto length = [&](std::string_view name) {
        return Largest(attributes, name,
                       [&](std::string_view value) { return SvgLength(value, percentBase); });
    };
    constexpr double kTurn = 2 * std::numbers::pi;
    if (element == "path") return Largest(attributes, "d", PathBound);
    if (element == "polyline" || element == "polygon")
        return Largest(attributes, "points", PointsBound);
    if (element == "circle") {
        const auto r = length("r");
        return r ? std::optional(kTurn * *r) : std::nullopt;
    }
    if (element == "ellipse") {
        const auto rx = length("rx"), ry = length("ry");
        return rx && ry ? std::optional(kTurn * std::max(*rx, *ry)) : std::nullopt;
    }
    if (element == "rect") {
        const auto width = length("width"), height = length("height");
        return width && height ? std::optional(2 * (*width + *height)) : std::nullopt;
    }
    if (element == "line") {
        const auto x1 = length("x1"), y1 = length("y1"), x2 = length("x2"), y2 = length("y2");
        if (!x1 || !y1 || !x2 || !y2) return std::nullopt;
        // Magnitudes only: the line is no longer than the two points' distances from the origin.
        return std::hypot(*x1, *y1) + std::hypot(*x2, *y2);
    }
    return 0.0;
}

}  // namespace platform
