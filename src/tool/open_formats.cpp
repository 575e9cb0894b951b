#include "tool/open_formats.h"

namespace kelvaro::tool {
namespace {

std::string CsvField(const Value& v) {
  if (v.kind != Value::Kind::Text || v.text.find_first_of(",\"\r\n") == std::string::npos) return v.text;
  std::string quoted = "\"";
  for (char ch : v.text) {
    if (ch == '"') quoted += '"';
    quoted += ch;
  }
  return quoted + "\"";
}

std::string JsonString(const std::string& utf8) {
  static const char* const Hex = "0123456789abcdef";
  std::string out = "\"";
  for (char ch : utf8) {
    const auto byte = static_cast<unsigned char>(ch);
    if (ch == '"' || ch == '\\') {
      out += '\\';
      out += ch;
    } else if (byte < 0x20) {
      out += "\\u00";
      out += Hex[byte >> 4];
      out += Hex[byte & 15];
    } else {
      out += ch;
    }
  }
  return out + "\"";
}

std::string JsonValue(const Value& v) {
  switch (v.kind) {
    case Value::Kind::Text:
      return JsonString(v.text);
    case Value::Kind::Number:
      return v.text;
    case Value::Kind::Null:
      break;
  }
  return "null";
}

}  // namespace

std::string CsvTable(const std::vector<std::string>& columns, const std::vector<Row>& rows) {
  std::string out;
  for (size_t c = 0; c < columns.size(); ++c) out += (c ? "," : "") + CsvField(Value::Text(columns[c]));
  out += "\r\n";
  for (const Row& row : rows) {
    for (size_t c = 0; c < row.size(); ++c) out += (c ? "," : "") + CsvField(row[c]);
    out += "\r\n";
  }
  return out;
}

std::string JsonTable(const std::vector<std::pair<std::string, Value>>& header, const std::string& listName,
                      const std::vector<std::string>& columns, const std::vector<Row>& rows) {
  std::string out = "{\n";
  for (const auto& [name, value] : header) out += "  " + JsonString(name) + ": " + JsonValue(value) + ",\n";
  out += "  " + JsonString(listName) + ": [";
  for (size_t r = 0; r < rows.size(); ++r) {
    out += r ? ",\n    {" : "\n    {";
    for (size_t c = 0; c < columns.size() && c < rows[r].size(); ++c)
      out += (c ? ", " : "") + JsonString(columns[c]) + ": " + JsonValue(rows[r][c]);
    out += "}";
  }
  out += rows.empty() ? "]\n}\n" : "\n  ]\n}\n";
  return out;
}

}  // namespace kelvaro::tool
