/*
 * Parses a resource with pugixml and copies the result into a tree of elements, each marked with
 * its file and line. The copy is made in document order, parents before children, which lets one
 * running line count serve the whole file.
 */
#include "engine/templates/Xml.h"

#include "engine/core/Failure.h"
#include "engine/io/Resources.h"

#include <pugixml.hpp>

namespace jade {
namespace {

constexpr int deepestNesting = 64;

// Holds only views, so the file name and the text must outlive it.
class Reader {
public:
    Reader(std::string_view file, std::string_view text) : file_(file), text_(text) {}

    /// Offsets must come in rising order.
    std::string placeOf(std::ptrdiff_t offset) {
        const std::size_t end = std::clamp<std::ptrdiff_t>(offset, 0, std::ssize(text_));
        // Counting resumes where the last call stopped, so the text is scanned once in all.
        for (; counted_ < end; ++counted_) line_ += text_[counted_] == '\n';
        return fmt::format("{}:{}", file_, line_);
    }

    Element read(pugi::xml_node node, int depth) {
        Element element{node.name(), placeOf(node.offset_debug())};
        // The default parse options drop comments and blank text between elements, so what fails
        // here is real text or a CDATA section.
        ensure(node.type() == pugi::node_element, "{}: stray text", element.place);
        ensure(depth < deepestNesting, "{}: nested too deeply", element.place);
        for (const pugi::xml_attribute attribute : node.attributes()) {
            ensure(!element.find(attribute.name()), "{}: {} is given twice", element.place, attribute.name());
            element.set({attribute.name(), attribute.value(), element.place});
        }
        for (const pugi::xml_node child : node.children()) element.children.push_back(read(child, depth + 1));
        return element;
    }

private:
    std::string_view file_;
    std::string_view text_;
    std::size_t counted_ = 0;
    int line_ = 1;
};

} // namespace

Element readXml(const std::string& file) {
    const std::optional<std::string> text = Resources::instance().read(file);
    ensure(text, "missing template {}", file);
    Reader reader(file, *text);
    pugi::xml_document document;
    const pugi::xml_parse_result result =
        document.load_buffer(text->data(), text->size(), pugi::parse_default, pugi::encoding_utf8);
    if (!result) fail("{}: {}", reader.placeOf(result.offset), result.description());
    return reader.read(document.document_element(), 0);
}

} // namespace jade
