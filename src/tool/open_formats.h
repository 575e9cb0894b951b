// Rows of named fields written as CSV (RFC 4180) or as JSON, for
// spreadsheets and web pages. Texts are UTF-8.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace kelvaro::tool {

// One field: a text, a number, or nothing (an empty CSV field, JSON null).
struct Value {
  enum class Kind { Text, Number, Null };
  Kind kind = Kind::Null;
  std::string text;

  static Value Text(std::string t) { return {Kind::Text, std::move(t)}; }
  static Value Number(long long n) { return {Kind::Number, std::to_string(n)}; }
  static Value Null() { return {}; }
};

using Row = std::vector<Value>;

// The column names in the first line, then one line per row, CR LF after
// every line; a field is quoted when it holds a comma, a quote or a line end.
std::string CsvTable(const std::vector<std::string>& columns, const std::vector<Row>& rows);

// A JSON object: the `header` fields (name, value) and then, under
// `listName`, an array with one object per row keyed by the column names.
std::string JsonTable(const std::vector<std::pair<std::string, Value>>& header, const std::string& listName,
                      const std::vector<std::string>& columns, const std::vector<Row>& rows);

}  // namespace kelvaro::tool
