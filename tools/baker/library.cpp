/*
 * Makes pictures independent of the library by copying into them the elements they refer to. The
 * library's files are parsed once and their elements indexed by id; completing a picture collects
 * the ids it uses, in url(#id) or a link, and follows them through the copies until none is left.
 * An id that neither the picture nor the library defines is reported against the picture.
 * Completion only reads the library, which lets pictures on several threads share it.
 */
#include "library.h"

#include <fmt/core.h>

#include <algorithm>
#include <set>

namespace baker {
namespace {

template <class Visit>
void walk(pugi::xml_node node, const Visit& visit) {
    visit(node);
    for (const pugi::xml_node child : node.children())
        walk(child, visit);
}

/// Finds `url(#id)`, with or without quotes inside the brackets.
void addUrlTargets(std::string_view text, std::vector<std::string>& ids) {
    constexpr std::string_view opening = "url(";
    // For "url('#sky')" the id is "sky"; a target without # is skipped, and the search goes on to
    // later ones.
    for (auto at = text.find(opening); at != text.npos; at = text.find(opening, at + 1)) {
        const auto start = text.find_first_not_of(" '\"", at + opening.size());
        if (start != text.npos && text[start] == '#')
            ids.emplace_back(text.substr(start + 1, text.find_first_of(" '\")", start) - start - 1));
    }
}

void addUsedIds(pugi::xml_node tree, std::vector<std::string>& ids) {
    walk(tree, [&](pugi::xml_node node) {
        if (std::string_view(node.name()) == "style")
            addUrlTargets(node.text().get(), ids);
        for (const pugi::xml_attribute attribute : node.attributes()) {
            const std::string_view value = attribute.value();
            // The ending matches both href and xlink:href.
            if (std::string_view(attribute.name()).ends_with("href") && value.starts_with('#'))
                ids.emplace_back(value.substr(1));
            else
                addUrlTargets(value, ids);
        }
    });
}

} // namespace

pugi::xml_document readSvg(const Path& file) {
    const std::string text = readFile(file);
    pugi::xml_document document;
    // Blanks between the spans of a text are part of the picture.
    const auto parsed =
        document.load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_ws_pcdata);
    if (!parsed) {
        // The parser reports an offset into the text; the line is 1 plus the newlines before it.
        const auto line = 1 + std::ranges::count(std::string_view(text).substr(0, parsed.offset), '\n');
        throw Fault(fmt::format("{}:{}", file.string(), line), parsed.description());
    }
    if (!document.child("svg"))
        throw Fault(file, "the outermost element is not <svg>");
    return document;
}

Library::Library(const Path& folder) {
    for (const Path& file : svgFilesOf(folder)) {
        walk(documents.emplace_back(readSvg(file)), [&](pugi::xml_node element) {
            const pugi::xml_attribute id = element.attribute("id");
            if (!id)
                return;
            // The entries are handles into the parsed documents, which are therefore kept as well.
            const auto [entry, isNew] = definitions.try_emplace(id.value(), Definition{element, file});
            if (!isNew)
                throw Fault(file, fmt::format("#{} is already defined in {}", id.value(),
                                              entry->second.file.filename().string()));
        });
    }
}

void Library::complete(pugi::xml_node picture, const Path& file) const {
    std::set<std::string> defined;
    walk(picture, [&](pugi::xml_node element) { defined.insert(element.attribute("id").value()); });
    std::vector<std::string> wanted;
    addUsedIds(picture, wanted);

    // The copies go last: of two elements with one id the first counts, so the picture's own win.
    pugi::xml_node copies = picture.append_child("defs");
    while (!wanted.empty()) {
        const std::string id = std::move(wanted.back());
        wanted.pop_back();
        // Marking an id as defined here copies it at most once and ends circular references.
        if (!defined.insert(id).second)
            continue;
        const auto entry = definitions.find(id);
        if (entry == definitions.end())
            throw Fault(file, fmt::format("#{} is defined neither here nor in the library", id));
        // A copy may bring new references: a leaf filled with url(#green) makes green wanted in
        // its turn.
        addUsedIds(copies.append_copy(entry->second.element), wanted);
    }
}

} // namespace baker
