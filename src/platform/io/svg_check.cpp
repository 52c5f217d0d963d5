#include "platform/io/svg_check.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <vector>

#include "platform/io/svg_outline.h"

namespace platform {
namespace {

constexpr double kNoDashes = std::numeric_limits<double>::infinity();

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    return text;
}

/// The text up to the first space or one of `stops`, taken off the front of `text`.
std::string_view TakeWord(std::string_view& text, std::string_view stops) {
    size_t end = 0;
    while (end < text.size() && !IsSpace(text[end]) && stops.find(text[end]) == text.npos) ++end;
    const std::string_view word = text.substr(0, end);
    text.remove_prefix(end);
    return word;
}

/// The items of a list such as "0 0 64 64" or "4,2": separated by spaces, commas or both.
std::vector<std::string_view> ListItems(std::string_view list) {
    std::vector<std::string_view> items;
    while (!(list = Trim(list)).empty()) {
        const std::string_view item = TakeWord(list, ",");
        if (!list.empty() && list[0] == ',') list.remove_prefix(1);
        if (!item.empty()) items.push_back(item);
    }
    return items;
}

std::string Rounded(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.6g", value);
    return text;
}

/// The declarations of a style attribute ("stroke:#000; stroke-dasharray:4 2") as attributes.
void AddStyle(std::string_view style, SvgAttributes& attributes) {
    while (!style.empty()) {
        const size_t end = std::min(style.find(';'), style.size());
        const std::string_view declaration = style.substr(0, end);
        style.remove_prefix(std::min(end + 1, style.size()));
        const size_t colon = declaration.find(':');
        if (colon == declaration.npos) continue;
        attributes.emplace_back(Trim(declaration.substr(0, colon)),
                                Trim(declaration.substr(colon + 1)));
    }
}

/// The attributes of a start tag after its name, style declarations added; sets `closed` for
/// "/>". Empty for anything but name="value" pairs, which the rasteriser might read otherwise.
std::optional<SvgAttributes> ReadAttributes(std::string_view rest, bool& closed) {
    SvgAttributes attributes;
    for (rest = Trim(rest); !rest.empty(); rest = Trim(rest)) {
        if (rest == "/") {
            closed = true;
            return attributes;
        }
        const std::string_view name = TakeWord(rest, "=/\"'");
        rest = Trim(rest);
        if (name.empty() || !rest.starts_with('=')) return std::nullopt;
        rest = Trim(rest.substr(1));
        if (rest.empty() || (rest[0] != '"' && rest[0] != '\'')) return std::nullopt;
        const size_t end = rest.find(rest[0], 1);
        if (end == rest.npos) return std::nullopt;
        const std::string_view value = rest.substr(1, end - 1);
        rest.remove_prefix(end + 1);
        if (!rest.empty() && !IsSpace(rest[0]) && rest[0] != '/') return std::nullopt;
        attributes.emplace_back(name, value);
        if (name == "style") AddStyle(value, attributes);
    }
    return attributes;
}

/// The sum of one stroke-dasharray's lengths (0 for "none"), or why it is refused.
struct DashArray {
    double period = 0;
    std::optional<std::string> refusal;
};

DashArray ReadDashArray(std::string_view value) {
    value = Trim(value);
    if (value == "none") return {};
    const std::vector<std::string_view> items = ListItems(value);
    if (items.size() > static_cast<size_t>(SvgLimits::kMaxDashLengths))
        return {0, "stroke-dasharray: more than " + std::to_string(SvgLimits::kMaxDashLengths) +
                       " lengths"};
    DashArray dashes;
    for (const std::string_view item : items) {
        // A percentage of an unknown picture could be any length; the rasteriser takes "4%4"
        // for 4 % too, so a percent sign anywhere in the item refuses it.
        const auto length = item.find('%') != item.npos ? std::nullopt : SvgLength(item, 0);
        if (!length) return {0, "stroke-dasharray: \"" + std::string(item) + "\" is no length"};
        dashes.period += std::fabs(*length);
    }
    return dashes;
}

/// Scans a document tag by tag, counting what the rasteriser would have to do.
class Scan {
public:
    std::optional<std::string> Tag(std::string_view tag) {
        tag = Trim(tag);
        if (tag.empty() || tag[0] == '!' || tag[0] == '?') return std::nullopt;
        if (tag[0] == '/') {
            End(Trim(tag.substr(1)));
            return std::nullopt;
        }
        const std::string_view name = TakeWord(tag, "/");
        bool closed = false;
        const auto attributes = ReadAttributes(tag, closed);
        if (!attributes) return "<" + std::string(name) + ">: a tag other than name=\"value\" pairs";
        return Start(name, *attributes, closed);
    }

private:
    struct Open {
        std::string_view name;
        double dashPeriod = kNoDashes;  ///< the shortest dash period in force, kNoDashes for none
    };

    std::optional<std::string> Start(std::string_view name, const SvgAttributes& attributes,
                                     bool closed) {
        if (++elements_ > SvgLimits::kMaxElements)
            return "more than " + std::to_string(SvgLimits::kMaxElements) + " elements";
        if (elements_ > 1 && name == "svg") return "an <svg> inside the picture";
        if (elements_ == 1)
            if (auto refusal = Root(name, attributes)) return refusal;
        double period = open_.empty() ? kNoDashes : open_.back().dashPeriod;
        for (const auto& [attribute, value] : attributes) {
            if (attribute != "stroke-dasharray") continue;
            const DashArray dashes = ReadDashArray(value);
            if (dashes.refusal) return dashes.refusal;
            if (dashes.period > 0) period = std::min(period, dashes.period);
        }
        if (period != kNoDashes)
            if (auto refusal = Dashes(name, attributes, period)) return refusal;
        if (closed) return std::nullopt;
        open_.push_back({name, period});
        if (open_.size() > static_cast<size_t>(SvgLimits::kMaxDepth))
            return "elements nested more than " + std::to_string(SvgLimits::kMaxDepth) + " deep";
        return std::nullopt;
    }

    /// Closes the innermost element when the names agree. An inherited dash array stays in force
    /// over a stray end tag, which the rasteriser might take to close a group.
    void End(std::string_view name) {
        if (!open_.empty() && open_.back().name == name) open_.pop_back();
    }

    std::optional<std::string> Root(std::string_view name, const SvgAttributes& attributes) {
        if (name != "svg") return "the first element is <" + std::string(name) + ">, not <svg>";
        for (const auto& [attribute, value] : attributes) {
            if (attribute == "viewBox") ReadViewBox(value);
            if (attribute != "width" && attribute != "height") continue;
            const double side = std::fabs(SvgLength(value, 0).value_or(0));
            if (!(side <= SvgLimits::kMaxSide))
                return "svg " + std::string(attribute) + " " + Rounded(side) + ", more than " +
                       Rounded(SvgLimits::kMaxSide);
            largerSide_ = std::max(largerSide_, side);
        }
        return std::nullopt;
    }

    /// A viewBox's width and height, its third and fourth numbers.
    void ReadViewBox(std::string_view value) {
        const std::vector<std::string_view> items = ListItems(value);
        for (size_t i = 2; i < std::min<size_t>(items.size(), 4); ++i)
            largerSide_ = std::max(largerSide_, std::fabs(SvgLength(items[i], 0).value_or(0)));
    }

    /// Counts the dashes cut along the element's outline. Transforms scale a dash array with the
    /// outline, so they change the count by at most a factor of two; the limit leaves room.
    std::optional<std::string> Dashes(std::string_view name, const SvgAttributes& attributes,
                                      double period) {
        const double percentBase = std::max(largerSide_, SvgLimits::kMaxSide);
        const auto outline = SvgOutlineBound(name, attributes, percentBase);
        if (!outline)
            return "<" + std::string(name) + ">: a length in em or ex, or broken path data";
        dashes_ += *outline / period;
        if (dashes_ <= SvgLimits::kMaxDashes) return std::nullopt;
        return "stroke-dasharray: about " + Rounded(dashes_) + " dashes, more than " +
               Rounded(SvgLimits::kMaxDashes);
    }

    std::vector<Open> open_;
    int elements_ = 0;
    double largerSide_ = 0;
    double dashes_ = 0;
};

}  // namespace

std::optional<std::string> SvgRefusal(std::string_view document) {
    if (document.size() > SvgLimits::kMaxBytes)
        return std::to_string(document.size()) + " bytes, more than " +
               std::to_string(SvgLimits::kMaxBytes);
    Scan scan;
    for (size_t at = document.find('<'); at != document.npos; at = document.find('<', at)) {
        const size_t end = document.find('>', at);
        if (end == document.npos) break;
        if (auto refusal = scan.Tag(document.substr(at + 1, end - at - 1))) return refusal;
        at = end + 1;
    }
    return std::nullopt;
}

}  // namespace platform
