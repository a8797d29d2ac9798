#pragma once

#include <optional>
#include <string>
#include <string_view>

// A number as text: whole numbers in plain digits, others in the shortest decimal text that reads
// back as the same float ("2.5", "7.9").
std::string numberText(double value, bool whole);

// Fills a composite format with the number as argument 0: "{0}" anywhere in fixed text, with an
// optional width ("{0,6}", negative pads on the right) and number format ("{0:F2}", "{0:N0}",
// "{0:D3}", "{0:0.00}"); "{{" and "}}" stand for braces. Nothing for a format that cannot be
// read.
std::optional<std::string> formatComposite(std::string_view format, double value, bool whole);
