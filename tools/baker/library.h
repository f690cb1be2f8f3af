#pragma once

#include "files.h"

#include <pugixml.hpp>

#include <list>
#include <map>

namespace baker {

/// Throws a `Fault` with the line when the file is not well-formed or not an SVG picture.
pugi::xml_document readSvg(const Path& file);

/// The gradients and shapes that every picture may use by id.
class Library {
public:
    explicit Library(const Path& folder);

    /// Copies into `picture` whatever it uses and does not define, and whatever that uses in turn.
    void complete(pugi::xml_node picture, const Path& file) const;

private:
    struct Definition {
        pugi::xml_node element;
        Path file;
    };

    std::list<pugi::xml_document> documents;
    std::map<std::string, Definition> definitions;
};

} // namespace baker
