// SPDX-License-Identifier: MIT
#include "report.h"

#include <string>
#include <utility>
#include <vector>

namespace {

std::string missing(const square::Judgement::Lines &lines, const char *kind)
{
    const std::string sum = square::decimal(lines.missSum);
    if (std::string_view(kind) == "diagonal")
        return lines.firstMiss == 1 ? "the diagonal from the top left sums to " + sum
                                    : "the diagonal from the top right sums to " + sum;
    return std::string(kind) + " " + std::to_string(lines.firstMiss) + " sums to " + sum;
}

} // namespace

void printJudgement(Output &out, const square::Judgement &judgement, Format format, std::string_view method)
{
    const auto lineValue = [&](const square::Judgement::Lines &lines, const char *kind) {
        if (lines.allHitTheSum)
            return std::string("yes");
        return format == Format::Text ? "no (" + missing(lines, kind) + ")" : std::string("no");
    };
    const auto yesNo = [](bool value) { return std::string(value ? "yes" : "no"); };
    std::vector<std::pair<std::string, std::string>> fields = {
        {"order", std::to_string(judgement.order)},
        {"sum", square::decimal(judgement.sum)},
        {"rows", lineValue(judgement.rows, "row")},
        {"columns", lineValue(judgement.columns, "column")},
        {"diagonals", lineValue(judgement.diagonals, "diagonal")},
        {"magic", yesNo(judgement.magic())},
        {"normal", yesNo(judgement.normal)},
        {"pandiagonal", yesNo(judgement.pandiagonal)},
        {"associative", yesNo(judgement.associative)},
    };
    if (!method.empty())
        fields.emplace_back("method", std::string(method));

    std::string text;
    switch (format) {
    case Format::Text:
        for (const auto &[name, value] : fields)
            text.append(name).append(": ").append(value).append("\n");
        break;
    case Format::Csv: {
        std::string values;
        for (const auto &[name, value] : fields) {
            text.append(text.empty() ? "" : ",").append(name);
            values.append(values.empty() ? "" : ",");
            if (name == "method")
                values.append("\"").append(value).append("\"");
            else
                values.append(value);
        }
        text.append("\n").append(values).append("\n");
        break;
    }
    case Format::Json:
        for (const auto &[name, value] : fields) {
            text.append(text.empty() ? "{\"" : ", \"").append(name).append("\": ");
            if (name == "order" || name == "sum")
                text.append(value);
            else if (value == "yes" || value == "no")
                text.append(value == "yes" ? "true" : "false");
            else
                text.append("\"").append(value).append("\"");
        }
        text.append("}\n");
        break;
    }
    out.write(text);
}
