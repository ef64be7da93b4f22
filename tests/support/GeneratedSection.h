#pragma once

#include <fstream>
#include <optional>
#include <sstream>
#include <string>

// The text a committed file holds between the line that contains "<name>: begin" and the line
// that contains "<name>: end" (markers written as comments of the file's own kind), or nothing
// when either marker is missing. scripts/update-generated-docs.sh writes these sections.
inline std::optional<std::string> generatedSection(const std::string& path, const std::string& name)
{
    std::ifstream in(path);
    if (!in)
        return std::nullopt;
    std::string line, text;
    bool inside = false, closed = false;
    while (std::getline(in, line)) {
        if (!inside && line.find(name + ": begin") != std::string::npos) {
            inside = true;
        } else if (inside && line.find(name + ": end") != std::string::npos) {
            closed = true;
            break;
        } else if (inside) {
            text += line + "\n";
        }
    }
    if (!closed)
        return std::nullopt;
    return text;
}
