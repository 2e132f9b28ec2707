#include "arguments.h"

#include <order.h>

#include <charconv>

const char usageText[] =
    "Usage: quorb-cli [--format text|csv|json] [--check] ORDER\n"
    "Prints the magic square of order ORDER (1 or 3..46340), top row first.\n"
    "\n"
    "  --format FORMAT  text: numbers right-aligned, one row per line (default)\n"
    "                   csv:  numbers separated by commas, one row per line\n"
    "                   json: an object with the order, the constant and the rows\n"
    "  --check          instead of the square, print the order, the magic constant,\n"
    "                   the method and whether the square is magic; exit 1 if not\n"
    "  --help           show this text\n";

namespace {

std::string quoted(std::string_view text)
{
    std::string result(1, '\'');
    result.append(text);
    result.push_back('\'');
    return result;
}

const std::string validOrders = "valid orders are 1 and 3.." + std::to_string(square::largestOrder);

int parseOrder(std::string_view text)
{
    if (text.empty())
        throw UsageError("the order is empty; " + validOrders);
    if (text.front() == '-' || text.front() == '+') {
        const bool digitsFollow = text.size() > 1 && text.find_first_not_of("0123456789", 1) == std::string_view::npos;
        if (digitsFollow && text.front() == '-' && text.find_first_not_of('0', 1) != std::string_view::npos)
            throw UsageError("the order " + quoted(text) + " is negative; " + validOrders);
        throw UsageError("the order " + quoted(text) + " must be written without a sign; " + validOrders);
    }
    if (text.find_first_not_of("0123456789") != std::string_view::npos)
        throw UsageError(quoted(text) + " is not an order: write it in decimal digits only; " + validOrders);

    int order = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), order);
    if (error == std::errc::result_out_of_range || order > square::largestOrder)
        throw UsageError("the order " + quoted(text) + " is too large; " + validOrders);
    if (order == 2)
        throw UsageError("no magic square of order 2 exists; " + validOrders);
    if (order == 0)
        throw UsageError("the order 0 has no square; " + validOrders);
    return order;
}

Format parseFormat(std::string_view text)
{
    if (text == "text")
        return Format::Text;
    if (text == "csv")
        return Format::Csv;
    if (text == "json")
        return Format::Json;
    throw UsageError("unknown format " + quoted(text) + "; choose text, csv or json");
}

} // namespace

Arguments parseArguments(std::span<const std::string_view> arguments)
{
    Arguments result;
    std::optional<std::string_view> order;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        if (argument == "--help" || argument == "-h") {
            result.help = true;
        } else if (argument == "--check") {
            result.check = true;
        } else if (argument == "--format") {
            if (i + 1 == arguments.size())
                throw UsageError("--format needs a value: text, csv or json");
            result.format = parseFormat(arguments[++i]);
        } else if (argument.starts_with("--format=")) {
            result.format = parseFormat(argument.substr(9));
        } else if (argument.starts_with("-") && argument.size() > 1
                   && argument.find_first_not_of("0123456789", 1) != std::string_view::npos) {
            throw UsageError("unknown option " + quoted(argument) + "; see --help");
        } else if (order) {
            throw UsageError("one order only, but " + quoted(*order) + " and " + quoted(argument) + " were given");
        } else {
            order = argument;
        }
    }
    if (result.help)
        return result;
    if (!order)
        throw UsageError("the order is missing; " + validOrders);
    result.order = parseOrder(*order);
    return result;
}
