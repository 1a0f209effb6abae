/*
 * Holds named colours and SVG shapes, and turns a drawing that uses them into plain SVG. The
 * constructor fills the palette and the shape table and rejects duplicate names. Draw then runs
 * Expand, which fills in variables and hands each use element to ExpandUse; that calls Expand
 * again for the shape's own SVG, one level deeper. Gradients are defined last, over the finished
 * text, so those inside shapes are found and their ids are unique within the drawing.
 */
#include "sandbox/pack/art/ShapeLibrary.h"

#include <fmt/format.h>

#include "sandbox/pack/Parse.h"
#include "sandbox/pack/art/Lettering.h"

namespace pack {
namespace {

constexpr int kMaxDepth = 16;
constexpr std::string_view kUse = "<use ";
constexpr std::string_view kGradient = "\"gradient(";
constexpr std::string_view kSpace = " \t\n";

std::string_view Trimmed(std::string_view text) {
    // Text of nothing but blanks has no first match, so the whole of it is removed. The search for
    // the last character then also finds nothing, and adding 1 to npos wraps to 0, which gives an
    // empty result.
    text.remove_prefix(std::min(text.find_first_not_of(kSpace), text.size()));
    return text.substr(0, text.find_last_not_of(kSpace) + 1);
}

// Turns each paint "gradient(top, ..., bottom)" into a reference to a gradient that is defined in front.
std::string DefineGradients(std::string_view svg, const Place& place) {
    std::string definitions, drawing;
    int id = 0;
    for (std::size_t start; (start = svg.find(kGradient)) != svg.npos; ++id) {
        // The search text includes the opening quote, so it is put back here, while the closing
        // quote is still in the remaining text: "gradient(a, b)" becomes "url(#auto0)".
        drawing += fmt::format("{}\"url(#auto{})", svg.substr(0, start), id);
        svg.remove_prefix(start + kGradient.size());
        // The first closing parenthesis ends the gradient, so a stop cannot contain one itself.
        const std::size_t end = svg.find(')');
        const std::vector<std::string_view> stops = Split(svg.substr(0, end), ',');
        // This check must come before the next remove_prefix, which needs a valid end.
        if (end == svg.npos || stops.size() < 2) throw PackError(place, "expected gradient(top, bottom)");
        svg.remove_prefix(end + 1);

        definitions += fmt::format(R"(<linearGradient id="auto{}" x1="0%" y1="0%" x2="0%" y2="100%">)", id);
        for (std::size_t i = 0; i < stops.size(); ++i) {
            const engine::Color4 color = ParseColor(Trimmed(stops[i]), place);
            // Stops are spread evenly from top to bottom: three of them get the offsets 0, 0.5 and
            // 1. At least two stops are needed, or the division would be by zero.
            definitions += fmt::format(R"(<stop offset="{}" stop-color="#{:02x}{:02x}{:02x}" stop-opacity="{}"/>)",
                                       static_cast<float>(i) / (stops.size() - 1), color.r, color.g, color.b,
                                       engine::Color4F(color).a);
        }
        definitions += "</linearGradient>";
    }
    return fmt::format("<defs>{}</defs>{}{}", definitions, drawing, svg);
}

}  // namespace

ShapeLibrary::ShapeLibrary(const Sources& sources) {
    for (const auto& file : sources) {
        const Yaml library = Yaml::Load(file);
        library.AllowOnly({"colors", "shapes"});
        for (const auto& [name, color] : library["colors"].Entries()) {
            if (m_Palette.Find(name.Text())) name.Fail("there is already a colour \"" + name.Text() + "\"");
            m_Palette.Set(name.Text(), color.Text());
        }
        for (const auto& [name, definition] : library["shapes"].Entries()) AddShape(name, definition);
    }
}

void ShapeLibrary::AddShape(const Yaml& name, const Yaml& definition) {
    // A shape is either the SVG text itself or a map with "svg" and default values under "with".
    Shape shape{(definition.IsMap() ? definition["svg"] : definition).Text(), {}, name.Where()};
    if (definition.IsMap()) {
        definition.AllowOnly({"with", "svg"});
        for (const auto& [key, value] : definition["with"].Entries()) shape.defaults[key.Text()] = value.Text();
    }
    // emplace leaves an existing entry alone, so the message can name the place of the first
    // definition.
    if (const auto [first, isNew] = m_Shapes.emplace(name.Text(), std::move(shape)); !isNew) {
        name.Fail(fmt::format("the shape \"{}\" is already in {}", name.Text(), first->second.place.ToString()));
    }
}

std::string ShapeLibrary::Draw(const Yaml& svg, const Variables& variables) const {
    return DefineGradients(Expand(svg.Text(), variables, svg.Where(), 0), svg.Where());
}

std::string ShapeLibrary::Expand(std::string_view svg, const Variables& variables, const Place& place,
                                 int depth) const {
    // The drawing itself has depth 0, so shapes may nest 16 deep. A shape that uses itself,
    // directly or through others, ends here instead of exhausting the stack.
    if (depth > kMaxDepth) throw PackError(place, "the shape uses itself");
    // Variables are filled in before the use elements are looked for, so a "$" value may stand in
    // an attribute of such an element. From here on svg is a view into this string, which must
    // live as long as the loop.
    const std::string filled = variables.Expand(svg, place);
    svg = filled;
    std::string result;
    for (std::size_t start; (start = svg.find(kUse)) != svg.npos;) {
        result += svg.substr(0, start);
        svg.remove_prefix(start + kUse.size());
        const std::size_t end = svg.find("/>");
        if (end == svg.npos) throw PackError(place, "<use must end in />");
        // The returned text goes straight to the result and is not searched again, as its own uses
        // were replaced in the deeper call.
        result += ExpandUse(svg.substr(0, end), variables, place, depth);
        svg.remove_prefix(end + 2);
    }
    return result += svg;
}

std::string ShapeLibrary::ExpandUse(std::string_view element, const Variables& variables, const Place& place,
                                    int depth) const {
    // A new scope for each use keeps its attributes from leaking into the drawing around it.
    Variables inner(&variables);
    std::string_view name;
    std::string group;
    // Between the quotes, names and values alternate.
    const std::vector<std::string_view> pieces = Split(element, '"');
    // For shape="leaf" size="4" the pieces at even positions are names and those after them
    // values. The bound skips a last piece that has no value behind it.
    for (std::size_t i = 0; i + 1 < pieces.size(); i += 2) {
        const std::string_view attribute = Trimmed(pieces[i].substr(0, pieces[i].find('=')));
        if (attribute == "shape") {
            name = pieces[i + 1];
        } else if (attribute == "transform" || attribute == "opacity") {
            // These two apply to the group around the shape and do not become variables.
            group += fmt::format(" {}=\"{}\"", attribute, pieces[i + 1]);
        } else {
            inner.Set(std::string(attribute), std::string(pieces[i + 1]));
        }
    }
    // "none" and "letters" are handled before the lookup, so a library shape with either name is
    // never reached. "none" lets a variable switch a part of a drawing off.
    if (name == "none") return {};
    if (name == "letters") {
        const float size = ParseFloat(inner.Expand("$font", place), place);
        return fmt::format("<g{}>{}</g>", group, LettersPath(inner.Expand("$text", place), size, place));
    }

    const auto found = m_Shapes.find(name);
    if (found == m_Shapes.end()) throw PackError(place, fmt::format("there is no shape \"{}\"", name));
    const Shape& shape = found->second;
    for (const auto& [key, value] : shape.defaults) {
        // Attributes were set first, so a value given on the element wins over the shape's
        // default.
        if (!inner.Find(key)) inner.Set(key, value);
    }
    // Passing the shape's own place makes errors in its SVG point to the library file, not to the
    // drawing that uses it.
    return fmt::format("<g{}>{}</g>", group, Expand(shape.svg, inner, shape.place, depth + 1));
}

}  // namespace pack
