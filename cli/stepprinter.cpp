// SPDX-License-Identifier: MIT
#include "stepprinter.h"

#include <string>

void printSteps(Output &out, square::ConstructionSteps &steps, Format format)
{
    if (format == Format::Csv)
        out.write("step,row,column,number,move\n");
    else if (format == Format::Json)
        out.write("[");
    std::string line;
    std::int64_t index = 0;
    for (square::Step step; steps.next(step);) {
        ++index;
        line.clear();
        const std::string number = std::to_string(index);
        const std::string_view move = square::moveName(step.move);
        if (format == Format::Text)
            line.append(number).append(" ").append(move);
        for (int i = 0; i < step.cellCount; ++i) {
            const square::CellWrite &cell = step.cells[i];
            const std::string row = std::to_string(cell.row);
            const std::string column = std::to_string(cell.column);
            const std::string value = std::to_string(cell.number);
            switch (format) {
            case Format::Text:
                line.append(" ").append(row).append(",").append(column).append("=").append(value);
                break;
            case Format::Csv:
                line.append(number).append(",").append(row).append(",").append(column).append(",");
                line.append(value).append(",").append(move).append("\n");
                break;
            case Format::Json:
                line.append(index == 1 && i == 0 ? "\n" : ",\n").append("{\"step\": ").append(number);
                line.append(", \"row\": ").append(row).append(", \"column\": ").append(column);
                line.append(", \"number\": ").append(value).append(", \"move\": \"").append(move).append("\"}");
                break;
            }
        }
        if (format == Format::Text)
            line.append("\n");
        out.write(line);
    }
    if (format == Format::Json)
        out.write("\n]\n");
}
