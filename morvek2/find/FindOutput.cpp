/*
 * Writes the results of a run as plain lines or as JSON. The two printers share one writer for
 * JSON points, and names and paths pass through JsonString, with their raw bytes added in
 * hexadecimal when the path is not UTF-8.
 */
#include "FindOutput.h"

#include <cstdio>
#include <string_view>

#include "morvek2/io/TextEncoding.h"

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
    std::string_view rest = text;
    while (!rest.empty()) {
        char32_t cp = 0;
        const std::size_t len = DecodeUtf8(rest, cp);
        // Length 0 means that no valid sequence starts here. Only one byte is given up before
        // decoding tries again, so the bytes ff c3 before a slash become two replacement
        // characters.
        if (len == 0) {
            s += "\\ufffd";
            rest.remove_prefix(1);
            continue;
        }
        if (cp == '"' || cp == '\\') {
            s += '\\';
            s += static_cast<char>(cp);
        } else if (cp < 0x20) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(cp));
            s += escape;
        } else {
            s.append(rest.substr(0, len));
        }
        rest.remove_prefix(len);
    }
    return s + '"';
}

std::string HexBytes(const std::string& text)
{
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string hex;
    for (const char c : text) {
        // A plain char may be negative above 0x7f, and the shift would then index before the
        // table. The high half goes first: 'o' is 0x6f and gives "6f".
        const auto byte = static_cast<unsigned char>(c);
        hex += kDigits[byte >> 4];
        hex += kDigits[byte & 15];
    }
    return hex;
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
                << ", \"file\": " << JsonString(objects[k].path);
            // What the replacement characters stand for, byte for byte.
            if (!IsValidUtf8(objects[k].path))
                out << ", \"name_hex\": \"" << HexBytes(objects[k].name) << "\", \"file_hex\": \""
                    << HexBytes(objects[k].path) << '"';
            out << ", \"localizations\": ";
            JsonPoints(out, objects[k].localizations);
            out << '}';
        }
        // Each separator is written before its object, so none trails; an empty vector closes on
        // the same line as {"objects": []}.
        out << (objects.empty() ? "]}\n" : "\n]}\n");
        return;
    }
    // An object found nowhere still gets a line with its name alone, which keeps the lines in step
    // with the list.
    for (const ObjectFound& object : objects) {
        out << object.name;
        for (const Localization& p : object.localizations)
            out << '\t' << p.x << ' ' << p.y;
        out << '\n';
    }
}

}  // namespace morvek2
