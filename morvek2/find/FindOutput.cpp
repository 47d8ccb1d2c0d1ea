/*
 * Writes results to a stream as plain lines or as JSON. Both printers use JsonPoints for the
 * coordinate arrays, and the catalogue form sends names and paths through JsonString, because a
 * file name may hold quotes or backslashes.
 */
#include "FindOutput.h"

#include <cstdio>

namespace morvek2 {

namespace {

void JsonPoints(std::ostream& out, const std::vector<Localization>& points)
{
    out << '[';
    for (std::size_t k = 0; k < points.size(); ++k)
        out << (k == 0 ? "" : ", ") << "{\"x\": " << points[k].x << ", \"y\": " << points[k].y << '}';
    out << ']';
}

}  // namespace

std::string JsonString(const std::string& text)
{
    std::string s = "\"";
    for (const char c : text) {
        // Where char is signed, a UTF-8 byte from 0x80 on is negative; without the cast it would
        // pass the test below 0x20 and be escaped instead of copied.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            s += '\\';
            s += c;
        } else if (byte < 0x20) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", byte);
            s += escape;
        } else {
            s += c;
        }
    }
    return s + '"';
}

void PrintOccurrences(std::ostream& out, const std::vector<Localization>& found, bool json)
{
    if (json) {
        out << "{\"occurrences\": ";
        JsonPoints(out, found);
        out << "}\n";
        return;
    }
    for (const Localization& p : found)
        out << p.x << ' ' << p.y << '\n';
}

void PrintCatalogue(std::ostream& out, const std::vector<ObjectFound>& objects, bool json)
{
    if (json) {
        out << "{\"objects\": [";
        for (std::size_t k = 0; k < objects.size(); ++k) {
            out << (k == 0 ? "\n  " : ",\n  ") << "{\"name\": " << JsonString(objects[k].name)
                << ", \"file\": " << JsonString(objects[k].path) << ", \"localizations\": ";
            JsonPoints(out, objects[k].localizations);
            out << '}';
        }
        // Without objects the brackets close on the same line, as {"objects": []}; otherwise the
        // closing one starts a new line.
        out << (objects.empty() ? "]}\n" : "\n]}\n");
        return;
    }
    for (const ObjectFound& object : objects) {
        out << object.name;
        for (const Localization& p : object.localizations)
            out << '\t' << p.x << ' ' << p.y;
        out << '\n';
    }
}

}  // namespace morvek2
