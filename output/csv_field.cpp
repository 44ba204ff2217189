/*
 * Quotes a CSV field only when its content requires it: a"b becomes "a""b", while plain or empty
 * text stays bare.
 */
#include "output/csv_field.h"

namespace lexiquant {

std::string CsvField(std::string_view text) {
    if (text.find_first_of(",\"\r\n") == std::string_view::npos)
        return std::string(text);
    std::string field = "\"";
    for (const char c : text) {
        if (c == '"')
            field += '"';
        field += c;
    }
    field += '"';
    return field;
}

} // namespace lexiquant
